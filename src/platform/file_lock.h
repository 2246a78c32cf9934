#pragma once
// An advisory lock on a file of the data directory, so that two operators sharing one
// program directory do not edit the same system at once. The lock lives as long as the
// object; the kernel drops it when the process ends in any way, so a crashed visit never
// leaves a system locked. Readers of the data files take no lock and are never blocked.

#include <string_view>

#include "platform/file_system.h"

namespace qv {

enum class LockOutcome { kTaken, kHeldElsewhere, kFailed };

class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

  // Creates the lock file when missing and takes an exclusive lock on it without waiting.
  // kHeldElsewhere: another open file (another process) holds it.
  LockOutcome TryTake(const FileSystem& files, std::string_view name);
  // Waits for the lock: shared (several holders at once) or exclusive. Holding it already,
  // changes its kind. Opens the file read-only when it cannot be created or written.
  LockOutcome Wait(const FileSystem& files, std::string_view name, bool shared);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace qv
