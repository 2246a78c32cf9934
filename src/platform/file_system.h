#pragma once
// The data directory in place of DOS file services: bare names resolved case-insensitively,
// DOS-style result codes, and atomic replacement of whole files. The directory may be shared
// by several users running the program at once: no operation depends on a name that another
// process could be using at the same moment.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// DOS-style result codes.
namespace io {
inline constexpr int kOk = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kWriteFault = 29;
inline constexpr int kReadFault = 30;
inline constexpr int kReadError = 100;  // short read
inline constexpr int kDiskFull = 101;   // ENOSPC, EDQUOT
}  // namespace io

// Where a write failed: creating the file, writing its bytes, or flushing and closing it
// (for a replacement: fsync, rename and the directory's fsync).
enum class WriteStage { kNone, kCreate, kWrite, kClose };

struct WriteResult {
  WriteStage stage = WriteStage::kNone;  // kNone when the write succeeded
  int code = io::kOk;
  bool ok() const { return stage == WriteStage::kNone; }
};

// What a planned fault at a write step does (see FileSystem::FailWriteStep).
enum class FaultEffect {
  kFail,        // the step fails with the planned code, as a failing disk would
  kEndProcess,  // the process ends there at once (_exit), as a crash or a kill would
};

// The exit status of a process ended by a planned fault.
inline constexpr int kEndedAtFault = 99;

struct ReadResult {
  int code = io::kOk;
  std::vector<std::uint8_t> bytes;
  bool ok() const { return code == io::kOk; }
};

class FileSystem {
 public:
  explicit FileSystem(std::string directory = ".");

  const std::string& directory() const { return directory_; }

  // The path of an existing entry whose name matches case-insensitively, else the
  // lower-case name in the directory. Pre: name is a bare file name chosen by the program.
  std::string Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // Size in bytes, or nullopt with code set when the file cannot be examined.
  std::optional<std::uint64_t> Size(std::string_view name, int* code = nullptr) const;

  // Reads at most maxBytes from the start of the file. A file shorter than that is no error;
  // on a failure part-way, bytes holds what was read before it. Only a regular file is read:
  // a named pipe or a device (which could block for ever or never end) is refused with
  // kAccessDenied, as DOS refused to open a directory.
  ReadResult Read(std::string_view name, std::size_t maxBytes = SIZE_MAX) const;

  // Replaces (or creates) the whole file atomically: a temporary file of this write alone
  // beside it (created exclusively), flush and fsync, rename over the target, fsync of the
  // directory. Either the old or the new file survives any failure, and writers running at
  // once each leave one whole version. Temporary files of other processes are left alone
  // unless a day old (left by a crash).
  WriteResult Replace(std::string_view name, const std::vector<std::uint8_t>& bytes);

  // The two halves of Replace, for files that must change together (platform/file_set.h).
  // Stage writes a temporary file beside the target, flushed and fsynced, and returns its
  // bare name in stagedName; on a failure nothing stays. Land renames a staged file over its
  // target and fsyncs the directory; when the rename fails the staged file stays. Discard
  // removes a staged file that will not land.
  WriteResult Stage(std::string_view name, const std::vector<std::uint8_t>& bytes,
                    std::string& stagedName);
  WriteResult Land(std::string_view stagedName, std::string_view name);
  void Discard(std::string_view stagedName);

  // Appends to the end of the file, creating it when missing; refuses anything but a
  // regular file.
  WriteResult Append(std::string_view name, const std::vector<std::uint8_t>& bytes);

  // Creates an empty file when none exists.
  WriteResult CreateIfMissing(std::string_view name);

  // Removes the file; kFileNotFound when there was none.
  int Erase(std::string_view name);

  // Test hook at the platform boundary: the next write to `name` (any letter case) fails at
  // `stage` with `code`, as a full or failing disk would.
  void InjectWriteFault(std::string_view name, WriteStage stage, int code);

  // Test hook: the next read of `name` (any letter case) fails with `code` after delivering
  // at most `bytesBefore` bytes, as a failing disk would part-way through a file.
  void InjectReadFault(std::string_view name, int code, std::size_t bytesBefore = 0);

  // Test hook: every step that changes the disk (creating a file, writing its bytes, the
  // fsync, the rename, the directory's fsync, an erase) is counted from 1; step n then
  // fails with `code`, or ends the process there (after writing half the bytes, when the
  // step is a write). n = 0 plans nothing.
  void FailWriteStep(int n, FaultEffect effect, int code = io::kWriteFault);
  // The write steps counted so far.
  int writeSteps() const { return writeSteps_; }

 private:
  std::optional<WriteResult> TakeFault(std::string_view name);
  // Pre: the disk is about to change. 0 to go on, or the planned fault's code when this step
  // fails; a planned end of the process runs beforeEnd (what a crash would have done of the
  // step) and ends it.
  int WriteStep(const std::function<void()>& beforeEnd = {});
  // The write step of writing bytes to fd; a planned end writes half of them first.
  int WriteBytesStep(int fd, const std::vector<std::uint8_t>& bytes);
  // A DOS code for errno after an operation on a bare name: a missing directory is
  // "path not found", not "file not found".
  int CodeFor(int error, bool writing) const;

  struct Fault {
    std::string name;  // lower case
    WriteStage stage;
    int code;
  };
  struct ReadFault {
    std::string name;  // lower case
    int code;
    std::size_t bytesBefore;
  };
  std::string directory_;
  std::vector<Fault> faults_;
  mutable std::vector<ReadFault> readFaults_;  // a hook of the tests; reads stay const
  struct StepFault {
    int step = 0;
    FaultEffect effect = FaultEffect::kFail;
    int code = io::kOk;
  };
  StepFault stepFault_;
  int writeSteps_ = 0;
};

// Reads at most maxBytes of the file at path (no letter-case matching), only when it is a
// regular file, opened without blocking: a named pipe, a device or a directory is refused
// with kAccessDenied. On a failure part-way, bytes holds what was read before it.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Opens path for reading when it is a regular file, without blocking; -1 with errno set
// otherwise (EISDIR for anything that is no regular file). The caller closes it.
int OpenRegularForReading(const std::string& path);

// errno to a DOS-style result code; `writing` picks the fault code for EIO.
int DosCodeFromErrno(int error, bool writing);

}  // namespace qv
