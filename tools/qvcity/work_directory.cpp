/*
 * Ties a temporary directory to an object's lifetime: the constructor makes it, the destructor
 * deletes it.
 */
#include "work_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace qv::city {

WorkDirectory::WorkDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qvcity-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a work directory in " +
                             std::filesystem::temp_directory_path().string());
  }
  path_ = pattern;
}

WorkDirectory::~WorkDirectory() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv::city
