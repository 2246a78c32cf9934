/*
 * Prints the problems found in the systems of the given extensions, one to a line, then their
 * total, and returns an exit code telling whether there were any.
 */
#include "commands.h"
#include "system_check.h"

namespace qv::city {

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream&) {
  FileSystem directory(options.directory);
  std::size_t found = 0;
  for (const std::string& extension : options.extensions) {
    for (const std::string& problem : CheckSystem(directory, extension)) {
      out << problem << '\n';
      ++found;
    }
  }
  if (found == 0) return kExitDone;
  out << found << (found == 1 ? " problem\n" : " problems\n");
  return kExitProblems;
}

}  // namespace qv::city
