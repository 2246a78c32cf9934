#pragma once
// The data directory in place of DOS file services: bare names resolved case-insensitively,
// DOS-style result codes, and atomic replacement of whole files.

#include <cstdint>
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
  // on a failure part-way, bytes holds what was read before it.
  ReadResult Read(std::string_view name, std::size_t maxBytes = SIZE_MAX) const;

  // Replaces (or creates) the whole file atomically: a temporary file beside it, flush and
  // fsync, rename over the target, fsync of the directory. Either the old or the new file
  // survives any failure.
  WriteResult Replace(std::string_view name, const std::vector<std::uint8_t>& bytes);

  // Appends to the end of the file, creating it when missing.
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

 private:
  std::optional<WriteResult> TakeFault(std::string_view name);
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
};

// errno to a DOS-style result code; `writing` picks the fault code for EIO.
int DosCodeFromErrno(int error, bool writing);

}  // namespace qv
