#pragma once
// Whether two names of the data directory reach one file, as a copy must never read and
// truncate the same file.

#include <string_view>

#include "platform/file_system.h"

namespace qv {

// True when both names resolve to existing entries with the same device and inode.
bool SameFile(const FileSystem& files, std::string_view first, std::string_view second);

}  // namespace qv
