/*
 * Writes the edited tables of the model to their work files and decides what a failed write means.
 * The ordinary writers build an image and pass it to WriteWorkFile with a table of outcomes, which
 * picks the message and whether the program ends. The route stop purge and the full save use
 * WriteWorkFileOrStop instead, where any failure is a run-time stop. The transfer cache goes
 * straight to its data file, past the work files.
 */
#include "database/work_files.h"

#include "database/express_flags.h"
#include "database/file_names.h"
#include "database/route_order.h"
#include "database/table_images.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

constexpr std::string_view kOutOfDiskSpace = "Out of disk space";
constexpr std::string_view kCouldNotUpdateDisk = "Could not update disk";
constexpr std::string_view kCouldNotAccessDisk = "could not access disk";
constexpr std::string_view kCouldNotUpdate = "could not update";

// ends separates a failure that stops the program from one that is only shown, after which the
// writer returns false and the manager goes on.
struct WriteOutcome {
  std::string_view message;
  bool ends = false;
};

// What each writer does when its file cannot be created, when a write fails on a full disk,
// when a write fails otherwise, and when the close fails.
struct WriterOutcomes {
  WriteOutcome cannotCreate;
  WriteOutcome diskFull;
  WriteOutcome writeFails;
  WriteOutcome closeFails;
};

// Shared by the writers of the core names and the line options. A failure while writing ends the
// program; a failed create or close does not.
constexpr WriterOutcomes kCoreLinesOutcomes{{kCouldNotUpdateDisk, false},
                                            {kOutOfDiskSpace, true},
                                            {kCouldNotUpdateDisk, true},
                                            {kCouldNotUpdateDisk, false}};
constexpr WriterOutcomes kGeneralOutcomes{{kCouldNotAccessDisk, false},
                                          {kOutOfDiskSpace, true},
                                          {kCouldNotAccessDisk, true},
                                          {kCouldNotUpdateDisk, false}};
// Every failure ends the program here, whatever the stage.
constexpr WriterOutcomes kRouteStopsOutcomes{{kCouldNotUpdateDisk, true},
                                             {kOutOfDiskSpace, true},
                                             {kCouldNotUpdateDisk, true},
                                             {kCouldNotUpdateDisk, true}};
// No failure ends the program here, not even a full disk.
constexpr WriterOutcomes kAliasesOutcomes{{kCouldNotUpdateDisk, false},
                                          {kCouldNotUpdateDisk, false},
                                          {kCouldNotUpdateDisk, false},
                                          {kCouldNotUpdateDisk, false}};
// Only a failed close lets the manager go on.
constexpr WriterOutcomes kRoutesOutcomes{{kCouldNotUpdate, true},
                                         {kOutOfDiskSpace, true},
                                         {kCouldNotUpdate, true},
                                         {kCouldNotUpdateDisk, false}};

const WriteOutcome& OutcomeOf(const WriterOutcomes& outcomes, const WriteResult& result) {
  switch (result.stage) {
    case WriteStage::kCreate:
      return outcomes.cannotCreate;
    case WriteStage::kWrite:
      // A full disk is told apart only while writing; the same code from a create or a close gets
      // that stage's outcome.
      return result.code == io::kDiskFull ? outcomes.diskFull : outcomes.writeFails;
    default:
      return outcomes.closeFails;
  }
}

bool WriteWorkFile(FileSystem& files, std::string_view base, const std::vector<std::uint8_t>& bytes,
                   const WriterOutcomes& outcomes, DatabaseMessages& messages) {
  const std::string name = WorkFileName(base);
  const WriteResult result = files.Replace(name, bytes);
  if (result.ok()) return true;
  // The erase comes before the message because an outcome that ends the program does not come back
  // here, and a partial work file must not be left for a later save.
  files.Erase(name);
  const WriteOutcome& outcome = OutcomeOf(outcomes, result);
  if (outcome.ends) {
    messages.ShowFatalMessage(outcome.message);
    StopProgram(kExitFatal);
  }
  messages.ShowMessage(outcome.message);
  return false;
}

}  // namespace

void WriteWorkFileOrStop(FileSystem& files, std::string_view base,
                         const std::vector<std::uint8_t>& bytes) {
  const std::string name = WorkFileName(base);
  const WriteResult result = files.Replace(name, bytes);
  if (result.ok()) return;
  // Erased first, since the run-time stop below ends the program.
  files.Erase(name);
  RunTimeStop(result.code, name);
}

bool WriteCoreLinesWork(CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  // The flags are recomputed before either image is built, so both files show the model after the
  // change. The && below skips "direct" when "subway" failed, so the user sees one message, not
  // two.
  RecomputeExpressFlags(model);
  return WriteWorkFile(files, kSubwayFile, CoreStopNamesImage(model), kCoreLinesOutcomes,
                       messages) &&
         WriteWorkFile(files, kDirectFile, LineOptionsImage(model), kCoreLinesOutcomes, messages);
}

bool WriteGeneralWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  return WriteWorkFile(files, kGeneralFile, GeneralImage(model), kGeneralOutcomes, messages);
}

bool WriteRouteStopsWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  return WriteWorkFile(files, kRalphFile, RouteStopsImage(model), kRouteStopsOutcomes, messages);
}

bool WriteLineOptionsWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  return WriteWorkFile(files, kDirectFile, LineOptionsImage(model), kCoreLinesOutcomes, messages);
}

bool WriteAliasesWork(const CityModel& model, FileSystem& files, int count,
                      DatabaseMessages& messages) {
  return WriteWorkFile(files, kNortonFile, AliasesImage(model, count), kAliasesOutcomes, messages);
}

bool WriteRoutesWork(const CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  return WriteWorkFile(files, kAliceFile, OtherRoutesImage(model), kRoutesOutcomes, messages);
}

void PurgeRouteStops(CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  messages.ShowStatusWithBlink("   Updating internal files please wait..", "..");
  PurgeDeletedRecords(model);
  // Purging moves the records that remain, so the group starts are computed again before anything
  // uses them.
  ComputeStopGroupFirst(model);
  WriteWorkFileOrStop(files, kRalphFile, RouteStopsImage(model));
  messages.ShowStatus("");
}

void SaveOtherNetwork(CityModel& model, FileSystem& files, DatabaseMessages& messages) {
  messages.ShowStatus("   Updating files. Please wait...");
  // Deleted records go first: rings built over them would point at records the file
  // no longer holds.
  PurgeDeletedRecords(model);
  // The rings link records by position, so they are rebuilt only after the sort has given every
  // record its final place; the group starts follow for the same reason.
  SortRouteStops(model);
  RebuildRouteRings(model);
  ComputeStopGroupFirst(model);
  WriteWorkFileOrStop(files, kRalphFile, RouteStopsImage(model));
}

void SaveTransferCache(const TransferCache& cache, FileSystem& files,
                       const std::string& extension) {
  const std::string name = DataFileName(kThreeFile, extension);
  const WriteResult result = files.Replace(name, TransferCacheImage(cache));
  // The cache only remembers routes found by a search, so a file that cannot be created costs no
  // edits and is passed over in silence. Later failures stop the program.
  if (result.ok() || result.stage == WriteStage::kCreate) return;
  RunTimeStop(result.code, name);
}

}  // namespace qv
