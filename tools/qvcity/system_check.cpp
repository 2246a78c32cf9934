/*
 * Reads one system's data files into a CheckedSystem, then runs each check over that shared copy,
 * all adding to one list of problems.
 */
#include "system_check.h"

#include "check_context.h"

namespace qv::city {

std::vector<std::string> CheckSystem(FileSystem& directory, const std::string& extension) {
  CheckedSystem system;
  system.extension = extension;
  Problems problems(extension);
  ReadCheckedSystem(directory, system, problems);
  CheckGeneral(system, problems);
  CheckLines(system, problems);
  CheckRouteStops(system, problems);
  CheckRoutesAndNames(system, problems);
  return problems.all();
}

}  // namespace qv::city
