#include "system_check.h"

#include "check_context.h"
#include "platform/file_set.h"

namespace qv::city {

std::vector<std::string> CheckSystem(FileSystem& directory, const std::string& extension) {
  // What a writer left part-way lands first, as the program's own load does.
  const FileSetReading reading(directory);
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
