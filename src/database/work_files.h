#pragma once
// The manager's work files: every edit is written to the work file of its table, and only
// leaving the manager with a save copies them over the data files. Each writer replaces
// its work file whole. On a failure it shows its message, and ends the program where the
// edits could otherwise be lost unseen; the work file is then removed, so a failed one is
// never copied into the data files. Each returns true when its file was written.

#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// Recomputes hasExpress of every line, then writes "subway.out" and, when that worked,
// "direct.out".
bool WriteCoreLinesWork(CityModel& model, FileSystem& files, DatabaseMessages& messages);

bool WriteGeneralWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages);

// "ralph.out" with all route stops.
bool WriteRouteStopsWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages);

// "direct.out" alone (after a route colour is chosen).
bool WriteLineOptionsWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages);

// "norton.out" with the first count aliases.
bool WriteAliasesWork(const CityModel& model, FileSystem& files, int count,
                      DatabaseMessages& messages);

// "alice.out" with all routes.
bool WriteRoutesWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages);

// Drops the route stops marked deleted and writes "ralph.out" (a failure is a run-time stop).
void PurgeRouteStops(CityModel& model, FileSystem& files, DatabaseMessages& messages);

// Drops the route stops marked deleted, brings the rest into stop-name order, rebuilds the
// rings and writes "ralph.out" (a failure is a run-time stop).
void SaveOtherNetwork(CityModel& model, FileSystem& files, DatabaseMessages& messages);

// Writes "three" + extension whole and atomically. A file that cannot be created is left
// alone; a failure while writing is a run-time stop.
void SaveTransferCache(const TransferCache& cache, FileSystem& files, const std::string& extension);

// Writes a work file; a failure is a run-time stop.
void WriteWorkFileOrStop(FileSystem& files, std::string_view base,
                         const std::vector<std::uint8_t>& bytes);

}  // namespace qv
