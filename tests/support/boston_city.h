#pragma once
// The built-in Boston city for tests: the build's pristine copies (".trn", written anew by
// every build, unlike ".tr1") copied into a test's own directory under another extension.
// Pre: the including test has QV_RUN_DIR.

#include <array>
#include <filesystem>
#include <string>

namespace qv {

inline void CopyBostonCity(const std::string& directory, const std::string& extension = ".tr1") {
  constexpr std::array<const char*, 8> kFiles = {"general", "subway", "direct", "three",
                                                 "norton",  "ralph",  "alice",  "cramdon"};
  std::filesystem::create_directories(directory);
  for (const char* base : kFiles) {
    std::filesystem::copy_file(std::string(QV_RUN_DIR "/") + base + ".trn",
                               directory + "/" + base + extension);
  }
}

}  // namespace qv
