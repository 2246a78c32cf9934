/*
 * Restores the built-in city's working files from the pristine ones in two phases. Every source is
 * first read into memory, then the whole set is handed to ReplaceFileSet. Nothing is written
 * before that call, so a failed read can return at once with nothing to undo.
 */
#include "database/system_refresh.h"

#include <array>
#include <string>

#include "database/file_names.h"
#include "database/system_slot.h"
#include "platform/file_identity.h"
#include "platform/file_set.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

constexpr std::array<std::string_view, 8> kRefreshOrder = {kAliceFile,  kRalphFile,  kGeneralFile,
                                                           kSubwayFile, kDirectFile, kNortonFile,
                                                           kThreeFile,  kCramdonFile};

}  // namespace

bool RefreshBuiltInCity(FileSystem& files, DatabaseMessages& messages) {
  const std::string builtIn = SystemSlot::BuiltIn().Extension();
  std::vector<FileChange> copies;
  for (std::string_view base : kRefreshOrder) {
    const std::string source = DataFileName(base, kPristineExtension);
    const std::string destination = DataFileName(base, builtIn);
    // Two names for one file need no copy, so the pair stays out of the set.
    if (SameFile(files, source, destination)) continue;
    ReadResult read = files.Read(source);
    if (read.code == io::kFileNotFound) {
      messages.ShowMessage("refresh failed: no drv file");
      return false;
    }
    if (!read.ok()) {
      messages.ShowMessage("refresh failed: " + destination);
      return false;
    }
    // Moving the bytes keeps a single copy of each file in memory until the set is written.
    copies.push_back({destination, std::move(read.bytes)});
  }
  const FileSetResult result = ReplaceFileSet(files, copies);
  if (!result.ok()) {
    if (result.write.code == io::kDiskFull) {
      messages.ShowFatalMessage("Out of disk space");
      StopProgram(kExitFatal);
    }
    messages.ShowMessage("refresh failed: " + result.failedName);
    return false;
  }
  messages.ShowNotice("MBTA data refreshed");
  return true;
}

}  // namespace qv
