#pragma once
// The file steps of entering and leaving the database manager.

#include <string>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// Before the manager's reload: completes a save that stopped part-way (platform/file_set.h),
// then removes work files left from an earlier visit (they may belong to another system) and
// creates the route-stop, route and name files when missing
// ("Disk write error" and the end of the program when that fails).
void PrepareManagerFiles(FileSystem& files, const std::string& extension,
                         DatabaseMessages& messages);

// After the manager's reload: "ralph.out" and "alice.out" become the manager's working
// copies (a failure is a run-time stop).
void WriteManagerWorkFiles(const CityModel& model, FileSystem& files);

// Leaving the manager. The transfer cache is erased (it may no longer match the lines).
// With save, the work files replace their data files all together or not at all (an empty
// one erases its data file; after a removal the name file is erased too unless the saved
// route stops use it), and the work files are removed once the set has landed; a failure
// says so and leaves them. Without save the work files are removed and empty data files
// erased. An empty name file is erased in both cases. Returns false when a save failed.
bool LeaveManager(bool save, bool databaseRemoved, FileSystem& files, const std::string& extension,
                  DatabaseMessages& messages);

}  // namespace qv
