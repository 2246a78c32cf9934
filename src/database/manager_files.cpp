#include "database/manager_files.h"

#include "database/file_names.h"
#include "database/table_images.h"
#include "database/work_files.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

void EraseWorkFiles(FileSystem& files) {
  for (std::string_view base : kWorkFileBases) files.Erase(WorkFileName(base));
}

void EraseIfEmpty(FileSystem& files, const std::string& name) {
  if (files.Size(name) == std::uint64_t{0}) files.Erase(name);
}

// Copies one work file over its data file; false (with the message shown) on a failure.
bool SaveWorkFile(FileSystem& files, std::string_view base, const std::string& extension,
                  DatabaseMessages& messages) {
  const std::string work = WorkFileName(base);
  if (!files.Exists(work)) return true;
  const std::string data = DataFileName(base, extension);
  ReadResult read = files.Read(work);
  // Another user's manager, leaving at the same moment, may have copied and removed it.
  if (read.code == io::kFileNotFound) return true;
  WriteResult written;
  if (!read.ok()) {
    written = {WriteStage::kCreate, read.code};
  } else if (read.bytes.empty()) {
    // An empty work file (a removal, a table emptied) leaves no data file behind.
    const int code = files.Erase(data);
    if (code != io::kOk && code != io::kFileNotFound) written = {WriteStage::kCreate, code};
  } else {
    written = files.Replace(data, read.bytes);
  }
  if (written.ok()) return true;
  messages.ShowMessage(written.code == io::kDiskFull ? "Out of disk space"
                                                     : "Could not update disk");
  return false;
}

}  // namespace

void PrepareManagerFiles(FileSystem& files, const std::string& extension,
                         DatabaseMessages& messages) {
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
  files.Erase(DataFileName(kThreeFile, extension));
  bool saved = true;
  if (save) {
    // After a removal the names go too, unless routes rebuilt in the same visit point into
    // them: names no route uses are harmless, route stops naming nothing are not.
    if (databaseRemoved && files.Size(WorkFileName(kRalphFile)).value_or(0) == 0) {
      files.Erase(DataFileName(kCramdonFile, extension));
    }
    for (std::string_view base : kWorkFileBases) {
      saved = SaveWorkFile(files, base, extension, messages);
      if (!saved) break;
    }
    if (saved) EraseWorkFiles(files);
  } else {
    EraseWorkFiles(files);
    for (std::string_view base : kWorkFileBases) EraseIfEmpty(files, DataFileName(base, extension));
  }
  EraseIfEmpty(files, DataFileName(kCramdonFile, extension));
  return saved;
}

}  // namespace qv
