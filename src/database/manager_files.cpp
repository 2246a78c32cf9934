#include "database/manager_files.h"

#include <optional>

#include "database/file_names.h"
#include "database/table_images.h"
#include "database/work_files.h"
#include "platform/file_set.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

void EraseWorkFiles(FileSystem& files) {
  for (std::string_view base : kWorkFileBases) files.Erase(WorkFileName(base));
}

void EraseIfEmpty(FileSystem& files, const std::string& name) {
  if (files.Size(name) == std::uint64_t{0}) files.Erase(name);
}

// The data file change one work file makes (an empty work file leaves no data file behind:
// a removal, a table emptied); nullopt when there is none. A read failure sets code.
std::optional<FileChange> ChangeOf(FileSystem& files, std::string_view base,
                                   const std::string& extension, int& code) {
  const std::string work = WorkFileName(base);
  if (!files.Exists(work)) return std::nullopt;
  ReadResult read = files.Read(work);
  // Another user's manager, leaving at the same moment, may have copied and removed it.
  if (read.code == io::kFileNotFound) return std::nullopt;
  if (!read.ok()) {
    code = read.code;
    return std::nullopt;
  }
  FileChange change{DataFileName(base, extension), std::move(read.bytes)};
  if (change.bytes->empty()) change.bytes.reset();
  return change;
}

void ShowSaveFailure(int code, DatabaseMessages& messages) {
  messages.ShowMessage(code == io::kDiskFull ? "Out of disk space" : "Could not update disk");
}

// Every work file over its data file, the transfer cache erased (it may no longer match
// the lines), all in one set; false (with the message shown) on a failure.
bool SaveWorkFiles(bool databaseRemoved, FileSystem& files, const std::string& extension,
                   DatabaseMessages& messages) {
  std::vector<FileChange> changes = {{DataFileName(kThreeFile, extension), std::nullopt}};
  // After a removal the names go too, unless routes rebuilt in the same visit point into
  // them: names no route uses are harmless, route stops naming nothing are not.
  if (databaseRemoved && files.Size(WorkFileName(kRalphFile)).value_or(0) == 0) {
    changes.push_back({DataFileName(kCramdonFile, extension), std::nullopt});
  }
  for (std::string_view base : kWorkFileBases) {
    int code = io::kOk;
    if (std::optional<FileChange> change = ChangeOf(files, base, extension, code)) {
      changes.push_back(std::move(*change));
    }
    if (code != io::kOk) {
      ShowSaveFailure(code, messages);
      return false;
    }
  }
  const FileSetResult result = ReplaceFileSet(files, changes);
  if (result.ok()) return true;
  ShowSaveFailure(result.write.code, messages);
  return false;
}

}  // namespace

void PrepareManagerFiles(FileSystem& files, const std::string& extension,
                         DatabaseMessages& messages) {
  // An earlier save that stopped part-way lands before its work files go.
  if (CompleteInterruptedSet(files) != io::kOk) {
    messages.ShowFatalMessage("Disk write error");
    StopProgram(kExitFatal);
  }
  EraseWorkFiles(files);
  for (std::string_view base : {kRalphFile, kCramdonFile, kAliceFile}) {
    const std::string name = DataFileName(base, extension);
    if (files.Size(name)) continue;
    if (!files.CreateIfMissing(name).ok()) {
      messages.ShowFatalMessage("Disk write error");
      StopProgram(kExitFatal);
    }
  }
}

void WriteManagerWorkFiles(const CityModel& model, FileSystem& files) {
  WriteWorkFileOrStop(files, kRalphFile, RouteStopsImage(model));
  WriteWorkFileOrStop(files, kAliceFile, OtherRoutesImage(model));
}

bool LeaveManager(bool save, bool databaseRemoved, FileSystem& files, const std::string& extension,
                  DatabaseMessages& messages) {
  bool saved = true;
  if (save) {
    saved = SaveWorkFiles(databaseRemoved, files, extension, messages);
    if (saved) EraseWorkFiles(files);
  } else {
    files.Erase(DataFileName(kThreeFile, extension));
    EraseWorkFiles(files);
    for (std::string_view base : kWorkFileBases) EraseIfEmpty(files, DataFileName(base, extension));
  }
  EraseIfEmpty(files, DataFileName(kCramdonFile, extension));
  return saved;
}

}  // namespace qv
