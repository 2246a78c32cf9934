#pragma once
// The program-directory check: the running executable must be "qvdir" in the data directory.

#include <string>

namespace qv {

// True when the real path of the running executable is the real path of
// directory + "/qvdir".
bool RunsFromDirectory(const std::string& directory);

}  // namespace qv
