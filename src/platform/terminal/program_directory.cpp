/*
 * Resolves symbolic links in both paths before comparing them, so a linked or relative data
 * directory still matches.
 */
#include "platform/terminal/program_directory.h"

#include <climits>
#include <cstdlib>
#include <optional>

namespace qv {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

}  // namespace

bool RunsFromDirectory(const std::string& directory) {
  const std::optional<std::string> running = RealPath("/proc/self/exe");
  const std::optional<std::string> expected = RealPath(directory + "/qvdir");
  // A path that cannot be resolved makes the answer false, even when both fail.
  return running && expected && *running == *expected;
}

}  // namespace qv
