#pragma once
// What the server knows of a system's data files on disk, to notice that the manager saved
// them or a city was compiled again: each file's identity, size and modification time.

#include <array>
#include <cstdint>
#include <string>

#include "database/system_slot.h"
#include "platform/file_system.h"

namespace qv {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Every data file of a system but the transfer cache, which the server writes itself.
using SystemStamps = std::array<FileStamp, 7>;

SystemStamps StampSystemFiles(const FileSystem& files, SystemSlot slot);

// True when no data file of the system exists.
bool NoFiles(const SystemStamps& stamps);

}  // namespace qv
