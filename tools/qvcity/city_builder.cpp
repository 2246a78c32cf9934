#include "city_builder.h"

#include "builder_steps.h"
#include "database/work_files.h"
#include "platform/file_system.h"
#include "work_directory.h"

namespace qv::city {

bool BuildCityModel(const CitySource& source, CityModel& model, SourceErrors& errors,
                    DatabaseMessages& messages) {
  const WorkDirectory directory;
  FileSystem work(directory.path());
  model = CityModel();
  BuildCore(source, model, errors);
  if (!errors.empty()) return false;
  BuildNetwork(source, work, model, errors, messages);
  if (!errors.empty()) return false;
  // The manager's writer of the core lines recomputes hasExpress of every line; its work
  // files stay in the work directory.
  return WriteCoreLinesWork(model, work, messages);
}

}  // namespace qv::city
