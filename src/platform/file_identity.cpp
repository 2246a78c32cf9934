/*
 * Compares files by identity, not by spelling; stat follows symbolic links, so a link and its
 * target count as one file.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace qv {

bool SameFile(const FileSystem& files, std::string_view first, std::string_view second) {
  struct stat a {};
  struct stat b {};
  if (::stat(files.Resolve(first).c_str(), &a) != 0) return false;
  if (::stat(files.Resolve(second).c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace qv
