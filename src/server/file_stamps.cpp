/*
 * Takes one stamp for each data file of a system with stat, without opening the files, so that two
 * snapshots can be compared with ==.
 */
#include "server/file_stamps.h"

#include <sys/stat.h>

#include <algorithm>

#include "database/file_names.h"

namespace qv {

SystemStamps StampSystemFiles(const FileSystem& files, SystemSlot slot) {
  constexpr std::array<std::string_view, 7> kBases = {
      kGeneralFile, kSubwayFile, kDirectFile, kNortonFile, kRalphFile, kAliceFile, kCramdonFile};
  SystemStamps stamps;
  for (std::size_t i = 0; i < kBases.size(); ++i) {
    struct stat status {};
    const std::string path = files.Resolve(DataFileName(kBases[i], slot.Extension()));
    // A file that stat cannot reach keeps its default stamp, exists false and zeros, so two
    // snapshots that both lack it compare equal.
    if (stat(path.c_str(), &status) != 0) continue;
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
    stamps[i] =
        FileStamp{.exists = true,
                  .device = status.st_dev,
                  .inode = status.st_ino,
                  .size = static_cast<std::uint64_t>(status.st_size),
                  .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
  }
  return stamps;
}

bool NoFiles(const SystemStamps& stamps) {
  return std::none_of(stamps.begin(), stamps.end(), [](const FileStamp& s) { return s.exists; });
}

}  // namespace qv
