#include "database/system_removal.h"

#include <utility>

#include "database/file_names.h"

namespace qv {

void RemoveSystem(CityModel& model, FileSystem& files, const std::string& extension) {
  files.Erase(DataFileName(kThreeFile, extension));
  // Errors are left to the save: a work file that is missing keeps its data file.
  for (std::string_view base : kWorkFileBases) files.Replace(WorkFileName(base), {});

  OtherStopNames names = std::move(model.otherStopNames);
  model = CityModel();
  model.otherStopNames = std::move(names);
  ComputeGeneralDerivedValues(model);
}

}  // namespace qv
