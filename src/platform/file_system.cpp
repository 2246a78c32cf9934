/*
 * Carries out file operations on bare names in one directory: Resolve turns a name into a path,
 * POSIX calls do the work, and CodeFor turns errno into a DOS-style code. Replace runs Stage and
 * then Land, and the staged file's bare name is all that passes between them. Writes also consult
 * two kinds of planned fault kept in the object: one by file name, used up by TakeFault, and one
 * by step number, met in WriteStep. WriteStep must therefore run just before each change it stands
 * for, or the step numbers that tests rely on shift.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <span>

namespace qv {

namespace {

// Temporary files are named "<target>.qvtmp-<pid>-<random>".
constexpr std::string_view kTempMarker = ".qvtmp";
constexpr auto kStaleAge = std::chrono::hours(24);
// Bounds the retries when names collide; after the last, CreateTemporary reports EEXIST, which
// becomes kAccessDenied.
constexpr int kTempAttempts = 100;

// Folds A to Z only, whatever the locale, so other bytes of a name pass unchanged: 'Q' (81)
// becomes 81 + 32 = 113, 'q'.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  });
  return lower;
}

// Closes on every way out, so an early return never leaks a descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // Two owners would close one descriptor twice, and the second close could hit a file opened
  // since under the same number.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports the close's own errno (0 when it succeeded).
  int Close() {
    int result = ::close(fd_);
    // Cleared even when close fails, so the destructor does not close the number again.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes every byte, resuming after partial writes and interruptions; 0 or errno.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked: of 10 bytes it takes 4, done becomes 4, and the
    // next call offers the other 6.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A temporary file beside target that no other process can be using: created exclusively
// under a name of its own. fd is -1 with error set when none could be created.
struct Temporary {
  std::string path;
  int fd = -1;
  int error = 0;
};

Temporary CreateTemporary(const std::string& target, mode_t mode) {
  std::random_device entropy;
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    char tail[32];
    // The process id keeps processes apart and the random number keeps writes of one process
    // apart. The longest tail is 1 + 20 + 1 + 8 characters and the closing zero, 31 in all, so it
    // fits in 32.
    std::snprintf(tail, sizeof tail, "-%ld-%08x", static_cast<long>(::getpid()), entropy());
    Temporary temp{target + std::string(kTempMarker) + tail};
    // With O_EXCL an existing name, even a symbolic link, gives EEXIST instead of being opened.
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (temp.fd >= 0) return temp;
    if (errno != EEXIST) return {{}, -1, errno};
  }
  return {{}, -1, EEXIST};
}

// Removes the temporary files of target that a crash left a day or more ago; younger ones
// may belong to a process still writing them.
void RemoveStaleTemporaries(const std::string& directory, const std::string& targetName) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  // The target's name is part of the prefix, so temporaries of other targets are left alone.
  const std::string prefix = targetName + std::string(kTempMarker);
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string path = directory + "/" + std::string(name);
    struct stat info {};
    // lstat judges the entry itself: a link with a matching name is skipped, whatever it points
    // to.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - std::chrono::system_clock::from_time_t(info.st_mtime) >= kStaleAge) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

// Opens an existing regular file without waiting: a named pipe or a device is refused
// before it is opened (opening one may block or act), and again after, in case the name
// was swapped in between. errno-style result in error.
int OpenRegular(const std::string& path, int flags, int& error) {
  struct stat info {};
  // A failing stat is not an error yet: a missing file goes on to open, which creates it under
  // O_CREAT or supplies the errno.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    error = EISDIR;  // what DOS said of anything that is no file: access denied
    return -1;
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  // Examines the descriptor, not the name, so a later swap of the name cannot change the answer.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return -1;
  }
  error = 0;
  return fd;
}

}  // namespace

// Reads until maxBytes or the end of the file without asking for its size. With maxBytes 100000
// and full reads, the requests are 65536 and then 34464 bytes. With 0 the file is still opened and
// checked, but nothing is read.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  int error = 0;
  Descriptor fd(OpenRegular(path, O_RDONLY, error));
  if (!fd.valid()) {
    result.code = DosCodeFromErrno(error, false);
    return result;
  }
  constexpr std::size_t kChunk = 65536;
  while (result.bytes.size() < maxBytes) {
    std::size_t before = result.bytes.size();
    std::size_t want = std::min(kChunk, maxBytes - before);
    result.bytes.resize(before + want);
    ssize_t n = ::read(fd.get(), result.bytes.data() + before, want);
    if (n < 0 && errno == EINTR) {
      // Takes back the space added for this read; otherwise its zero bytes would count as file
      // data on the next round.
      result.bytes.resize(before);
      continue;
    }
    // Keeps only what arrived. A failed read returns -1, which would become a huge size if cast
    // without the max.
    result.bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0) {
      result.code = DosCodeFromErrno(errno, false);
      return result;
    }
    if (n == 0) break;
  }
  return result;
}

int OpenRegularForReading(const std::string& path) {
  int error = 0;
  const int fd = OpenRegular(path, O_RDONLY, error);
  // Set last, because EISDIR is OpenRegular's own choice and its close may have changed errno.
  if (fd < 0) errno = error;
  return fd;
}

int DosCodeFromErrno(int error, bool writing) {
  switch (error) {
    case 0:
      return io::kOk;
    case ENOENT:
      return io::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return io::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return io::kTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case EBUSY:
    case ETXTBSY:
      return io::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return io::kDiskFull;
    default:
      return writing ? io::kWriteFault : io::kReadFault;
  }
}

FileSystem::FileSystem(std::string directory) : directory_(std::move(directory)) {}

// ENOENT alone does not say what is missing, so the directory is examined too: the code is 2 when
// it is there and 3 when it is not.
int FileSystem::CodeFor(int error, bool writing) const {
  struct stat info {};
  if (error == ENOENT && ::stat(directory_.c_str(), &info) != 0) return io::kPathNotFound;
  return DosCodeFromErrno(error, writing);
}

// Reads the directory afresh on each call, so entries made by other processes are seen. Asked for
// "Data.bin" where "DATA.BIN" and "data.bin" exist, it finds no exact match and takes "DATA.BIN",
// since 'D' (68) sorts before 'd' (100).
std::string FileSystem::Resolve(std::string_view name) const {
  const std::string lower = LowerCase(name);
  std::string match;
  if (DIR* dir = ::opendir(directory_.c_str())) {
    // An exact spelling wins; among other spellings the smallest, so the choice never
    // depends on the order of the directory.
    while (const dirent* entry = ::readdir(dir)) {
      std::string_view candidate = entry->d_name;
      if (LowerCase(candidate) != lower) continue;
      if (candidate == name) {
        match = candidate;
        break;
      }
      if (match.empty() || candidate < match) match = candidate;
    }
    ::closedir(dir);
  }
  return directory_ + "/" + (match.empty() ? lower : match);
}

bool FileSystem::Exists(std::string_view name) const {
  struct stat info {};
  // True for a directory as well; a link whose target is gone counts as missing.
  return ::stat(Resolve(name).c_str(), &info) == 0;
}

std::optional<std::uint64_t> FileSystem::Size(std::string_view name, int* code) const {
  struct stat info {};
  int result = io::kOk;
  if (::stat(Resolve(name).c_str(), &info) != 0) {
    result = CodeFor(errno, false);
  } else if (!S_ISREG(info.st_mode)) {
    result = io::kAccessDenied;  // DOS opens no directory as a file
  }
  if (code) *code = result;
  if (result != io::kOk) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

ReadResult FileSystem::Read(std::string_view name, std::size_t maxBytes) const {
  std::optional<ReadFault> fault;
  const std::string lower = LowerCase(name);
  auto hook = std::find_if(readFaults_.begin(), readFaults_.end(),
                           [&](const ReadFault& f) { return f.name == lower; });
  if (hook != readFaults_.end()) {
    fault = *hook;
    // Erased before the read, so one planned fault spoils one read.
    readFaults_.erase(hook);
    maxBytes = std::min(maxBytes, fault->bytesBefore);
  }

  ReadResult result = ReadRegularFile(Resolve(name), maxBytes);
  // A missing directory is "path not found", as DOS said.
  if (result.code == io::kFileNotFound) result.code = CodeFor(ENOENT, false);
  // The planned code replaces the real outcome, even when the file could not be opened.
  if (fault) result.code = fault->code;
  return result;
}

WriteResult FileSystem::Replace(std::string_view name, const std::vector<std::uint8_t>& bytes) {
  std::string staged;
  if (WriteResult result = Stage(name, bytes, staged); !result.ok()) return result;
  const WriteResult landed = Land(staged, name);
  // Land can also fail after its rename. The target then already holds the new bytes, and the
  // staged name no longer exists for Discard to remove.
  if (!landed.ok()) Discard(staged);  // nothing left when the rename itself failed
  return landed;
}

WriteResult FileSystem::Stage(std::string_view name, const std::vector<std::uint8_t>& bytes,
                              std::string& stagedName) {
  // Taken once at the start: the fault is used up even if an earlier step fails first.
  const std::optional<WriteResult> fault = TakeFault(name);
  auto faultAt = [&](WriteStage stage) { return fault && fault->stage == stage; };
  if (faultAt(WriteStage::kCreate)) return *fault;
  const std::string target = Resolve(name);

  // A new file gets the usual permissions; a replaced one keeps its own.
  mode_t mode = 0666;
  struct stat info {};
  const bool replacing = ::stat(target.c_str(), &info) == 0;
  // Keeps the permission, set-id and sticky bits and drops the file type.
  if (replacing) mode = info.st_mode & 07777;

  if (int code = WriteStep()) return {WriteStage::kCreate, code};
  Temporary temp = CreateTemporary(target, mode);
  if (temp.fd < 0) return {WriteStage::kCreate, CodeFor(temp.error, true)};
  Descriptor fd(temp.fd);
  // Only this write's own temporary file is ever removed.
  auto fail = [&](WriteStage stage, int code) {
    ::unlink(temp.path.c_str());
    return WriteResult{stage, code};
  };
  // The umask has cut the mode given to open, for example 0666 to 0644 under 022; fchmod restores
  // the replaced file's exact bits.
  if (replacing && ::fchmod(fd.get(), mode) != 0) {
    return fail(WriteStage::kCreate, CodeFor(errno, true));
  }
  if (faultAt(WriteStage::kWrite)) return fail(WriteStage::kWrite, fault->code);
  if (int code = WriteBytesStep(fd.get(), bytes)) return fail(WriteStage::kWrite, code);
  if (int error = WriteAll(fd.get(), bytes)) return fail(WriteStage::kWrite, CodeFor(error, true));
  if (faultAt(WriteStage::kClose)) return fail(WriteStage::kClose, fault->code);
  if (int code = WriteStep()) return fail(WriteStage::kClose, code);
  // Must precede the rename in Land, or a crash could leave the target's name on a file whose
  // bytes never reached the disk.
  if (::fsync(fd.get()) != 0) return fail(WriteStage::kClose, CodeFor(errno, true));
  if (int error = fd.Close()) return fail(WriteStage::kClose, CodeFor(error, true));
  // Cuts off the directory and the slash: with directory "data" the bare name starts at index 5.
  stagedName = temp.path.substr(directory_.size() + 1);
  return {};
}

WriteResult FileSystem::Land(std::string_view stagedName, std::string_view name) {
  const std::string staged = directory_ + "/" + std::string(stagedName);
  const std::string target = Resolve(name);
  if (int code = WriteStep()) return {WriteStage::kClose, code};
  // Both names lie in one directory, so the rename swaps the file in one step and a reader opens
  // either the old or the new one.
  if (::rename(staged.c_str(), target.c_str()) != 0) {
    return {WriteStage::kClose, CodeFor(errno, true)};
  }

  RemoveStaleTemporaries(directory_, target.substr(directory_.size() + 1));
  if (int code = WriteStep()) return {WriteStage::kClose, code};
  // The rename is a change to the directory, so the directory needs its own fsync to survive a
  // crash.
  Descriptor dir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a directory (EINVAL); the rename then stands as it is.
  if (dir.valid() && ::fsync(dir.get()) != 0 && errno != EINVAL) {
    return {WriteStage::kClose, CodeFor(errno, true)};
  }
  return {};
}

void FileSystem::Discard(std::string_view stagedName) {
  ::unlink((directory_ + "/" + std::string(stagedName)).c_str());
}

// Works on the file in place, unlike Replace: a failure part-way leaves the bytes already added.
WriteResult FileSystem::Append(std::string_view name, const std::vector<std::uint8_t>& bytes) {
  std::optional<WriteResult> fault = TakeFault(name);
  if (fault && fault->stage == WriteStage::kCreate) return *fault;
  if (int code = WriteStep()) return {WriteStage::kCreate, code};
  int openError = 0;
  // O_APPEND places each write at the current end, even when another process has lengthened the
  // file since the open.
  Descriptor fd(OpenRegular(Resolve(name), O_WRONLY | O_APPEND | O_CREAT, openError));
  if (!fd.valid()) return {WriteStage::kCreate, CodeFor(openError, true)};
  if (fault && fault->stage == WriteStage::kWrite) return *fault;
  if (int code = WriteBytesStep(fd.get(), bytes)) return {WriteStage::kWrite, code};
  if (int error = WriteAll(fd.get(), bytes)) return {WriteStage::kWrite, CodeFor(error, true)};
  // A fault still held here was planned for neither earlier stage; the bytes are already in the
  // file when it is reported.
  if (fault) return *fault;
  if (int error = fd.Close()) return {WriteStage::kClose, CodeFor(error, true)};
  return {};
}

WriteResult FileSystem::CreateIfMissing(std::string_view name) {
  const std::string path = Resolve(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) return {};
    return {WriteStage::kCreate, io::kAccessDenied};
  }
  // Reached only when the file is missing, so a call that finds it uses up no fault and counts no
  // step.
  if (std::optional<WriteResult> fault = TakeFault(name)) return *fault;
  if (int code = WriteStep()) return {WriteStage::kCreate, code};
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.valid()) return {WriteStage::kCreate, CodeFor(errno, true)};
  if (int error = fd.Close()) return {WriteStage::kClose, CodeFor(error, true)};
  return {};
}

int FileSystem::Erase(std::string_view name) {
  const std::string path = Resolve(name);
  struct stat info {};
  // lstat finds a link even when its target is gone, and unlink then removes the link itself. A
  // missing file returns here and counts no step.
  if (::lstat(path.c_str(), &info) != 0) return CodeFor(errno, true);
  if (int code = WriteStep()) return code;
  if (::unlink(path.c_str()) != 0) return CodeFor(errno, true);
  return io::kOk;
}

void FileSystem::InjectWriteFault(std::string_view name, WriteStage stage, int code) {
  faults_.push_back({LowerCase(name), stage, code});
}

void FileSystem::InjectReadFault(std::string_view name, int code, std::size_t bytesBefore) {
  readFaults_.push_back({LowerCase(name), code, bytesBefore});
}

// n counts from the object's construction, not from this call, and a new plan replaces the last. A
// successful Replace takes five steps, so on a fresh object n = 4 strikes the first Replace just
// before its rename.
void FileSystem::FailWriteStep(int n, FaultEffect effect, int code) {
  stepFault_ = {n, effect, code};
}

int FileSystem::WriteStep(const std::function<void()>& beforeEnd) {
  // Counts before comparing, so the first step is 1 and a plan of 0 never matches. The count then
  // moves on, so a planned failure strikes once.
  if (++writeSteps_ != stepFault_.step) return io::kOk;
  if (stepFault_.effect == FaultEffect::kEndProcess) {
    if (beforeEnd) beforeEnd();
    ::_exit(kEndedAtFault);
  }
  return stepFault_.code;
}

// For 5 bytes a planned end writes 5 / 2 = 2 of them; a planned failure writes none.
int FileSystem::WriteBytesStep(int fd, const std::vector<std::uint8_t>& bytes) {
  // A crash in the middle of the write leaves the bytes before it.
  return WriteStep([&] { WriteAll(fd, std::span(bytes).first(bytes.size() / 2)); });
}

// Faults for one name are used in the order they were injected, one per call.
std::optional<WriteResult> FileSystem::TakeFault(std::string_view name) {
  const std::string lower = LowerCase(name);
  auto it =
      std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.name == lower; });
  if (it == faults_.end()) return std::nullopt;
  WriteResult result{it->stage, it->code};
  faults_.erase(it);
  return result;
}

}  // namespace qv
