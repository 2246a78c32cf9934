#pragma once
// The program-directory check: the running executable must be "qvdir" in the data directory.

#include <optional>
#include <string>

namespace qv {

// True when the real path of the running executable is the real path of
// directory + "/qvdir".
bool RunsFromDirectory(const std::string& directory);

// The real path of the directory that holds the running executable; none where it cannot be
// found.
std::optional<std::string> RunningProgramDirectory();

}  // namespace qv
