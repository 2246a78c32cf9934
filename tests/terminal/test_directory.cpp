/*
 * Makes a uniquely named directory under the system's temporary path and keeps its name in path_,
 * from which File() builds the paths that are checked and read.
 */
#include "terminal/test_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv::term {

namespace fs = std::filesystem;

TestDirectory::TestDirectory() {
  std::string pattern = (fs::temp_directory_path() / "qvdir-terminal-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so pattern must be writable and afterwards holds the
  // real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TestDirectory::~TestDirectory() {
  // With an error code remove_all reports a failed removal here; an exception leaving the
  // destructor would end the whole test run.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TestDirectory::CopyProgram() const {
  const fs::path run = QV_RUN_DIR;
  if (!fs::is_regular_file(run / "qvdir"))
    throw std::runtime_error("no qvdir in " + run.string() + ": build the test_program target");
  for (const fs::directory_entry& entry : fs::directory_iterator(run)) {
    // Follows symbolic links, so a linked file arrives as a real one; subdirectories are skipped.
    // copy_file throws if the target exists, so a second call fails.
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
  }
}

bool TestDirectory::Exists(std::string_view name) const {
  return fs::exists(File(name));
}

std::string TestDirectory::ReadFile(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + File(name));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qv::term
