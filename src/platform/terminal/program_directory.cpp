/*
 * Resolves the running executable through Linux's /proc/self/exe, links followed, to give its
 * directory or compare it with an expected file.
 */
#include "platform/terminal/program_directory.h"

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace qv {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

}  // namespace

std::optional<std::string> RunningProgramDirectory() {
  const std::optional<std::string> running = RealPath("/proc/self/exe");
  if (!running) return std::nullopt;
  // The resolved path is absolute, so a slash is found: /opt/qv/qvdir gives /opt/qv.
  return running->substr(0, running->rfind('/'));
}

bool RunsFromDirectory(const std::string& directory) {
  const std::optional<std::string> running = RealPath("/proc/self/exe");
  const std::optional<std::string> expected = RealPath(directory + "/qvdir");
  // Without the first two tests, a failed lookup would be dereferenced.
  return running && expected && *running == *expected;
}

}  // namespace qv
