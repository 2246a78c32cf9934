#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qv {

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

LockOutcome FileLock::TryTake(const FileSystem& files, std::string_view name) {
  Release();
  // flock belongs to the open file, not the process: a second open in this process
  // conflicts as another process does. Close-on-exec: a program started from here (the
  // printer's command) does not keep the lock after this program ends.
  const int fd = ::open(files.Resolve(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return LockOutcome::kFailed;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? LockOutcome::kHeldElsewhere : LockOutcome::kFailed;
  }
  fd_ = fd;
  return LockOutcome::kTaken;
}

LockOutcome FileLock::Wait(const FileSystem& files, std::string_view name, bool shared) {
  if (fd_ < 0) {
    const std::string path = files.Resolve(name);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return LockOutcome::kFailed;
  }
  int result;
  do {
    result = ::flock(fd_, shared ? LOCK_SH : LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return LockOutcome::kTaken;
  Release();
  return LockOutcome::kFailed;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the file drops its lock
  fd_ = -1;
}

}  // namespace qv
