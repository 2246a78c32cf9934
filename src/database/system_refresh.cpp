/*
 * Restores the built-in city file by file through CopyFile, whose result decides whether the loop
 * goes on, reports a failure or ends the program.
 */
#include "database/system_refresh.h"

#include <array>
#include <string>

#include "database/file_names.h"
#include "database/system_slot.h"
#include "platform/file_identity.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

constexpr std::array<std::string_view, 8> kRefreshOrder = {kAliceFile,  kRalphFile,  kGeneralFile,
                                                           kSubwayFile, kDirectFile, kNortonFile,
                                                           kThreeFile,  kCramdonFile};

}  // namespace

int CopyFile(FileSystem& files, std::string_view source, std::string_view destination) {
  if (SameFile(files, source, destination)) return kSameFile;
  // The whole source is held in memory before the destination is touched, so a failed read changes
  // nothing.
  const ReadResult read = files.Read(source);
  if (!read.ok()) return read.code;
  return files.Replace(destination, read.bytes).code;
}

bool RefreshBuiltInCity(FileSystem& files, DatabaseMessages& messages) {
  const std::string builtIn = SystemSlot::BuiltIn().Extension();
  for (std::string_view base : kRefreshOrder) {
    const std::string destination = DataFileName(base, builtIn);
    const int code = CopyFile(files, DataFileName(base, kPristineExtension), destination);
    // A working file that is itself the pristine file counts as refreshed.
    if (code == io::kOk || code == kSameFile) continue;
    if (code == io::kFileNotFound) {
      messages.ShowMessage("refresh failed: no drv file");
    } else if (code == io::kDiskFull) {
      messages.ShowFatalMessage("Out of disk space");
      StopProgram(kExitFatal);
    } else {
      messages.ShowMessage("refresh failed: " + destination);
    }
    // Files copied before the failure stay refreshed: when direct, the fifth, fails, the first
    // four already hold the pristine data.
    return false;
  }
  messages.ShowNotice("MBTA data refreshed");
  return true;
}

}  // namespace qv
