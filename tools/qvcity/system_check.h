#pragma once
// Every problem of one system's data files, read as they are on disk (no repair): sizes and
// limits, references out of range, broken rings, wrong order or markers, route stops
// without a route record and routes without stops, names not as stored, duplicate stop
// names on a line, and aliases, near and no-turn stops that name no stop. Each problem
// names the file and the record.

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qv::city {

std::vector<std::string> CheckSystem(FileSystem& directory, const std::string& extension);

}  // namespace qv::city
