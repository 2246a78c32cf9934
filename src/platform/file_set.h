#pragma once
// Files of one directory that change together or not at all, as a system's data files must:
// a system of some new files and some old ones answers wrongly without a word.
//
// The writer stages every new file beside its target (written, flushed and fsynced), then
// writes one small commit record naming the set (itself replaced atomically), then renames
// the staged files over their targets and erases what the set erases, then removes the
// record. Whoever finds a record completes the set before reading: a stop at any point
// leaves the old files or the new ones. Writers of one directory commit one at a time
// (an exclusive lock on kFileSetLockName); a FileSetReading holds the same lock shared,
// so a reader never sees a set half landed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"
#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view kFileSetRecordName = "qvfiles.set";
inline constexpr std::string_view kFileSetLockName = "qvfiles.lck";

// One file of a set: its new bytes, or nullopt when the set erases it. Pre: name is a bare
// file name chosen by the program (no blank, no line break).
struct FileChange {
  std::string name;
  std::optional<std::vector<std::uint8_t>> bytes;
};

struct FileSetResult {
  WriteResult write;       // the first failure; ok() when the whole set landed
  std::string failedName;  // the file that failure concerned
  // The commit record stood when the failure came: the set is decided and lands whole at
  // the next reader (or writer) of the directory. Otherwise every old file is untouched.
  bool recorded = false;
  bool ok() const { return write.ok(); }
};

// Replaces and erases the files of changes together. Pre: no name twice.
FileSetResult ReplaceFileSet(FileSystem& files, const std::vector<FileChange>& changes);

// Completes the set of a writer that stopped part-way: every staged file lands and the
// erasures are made. When a staged file is gone and none of the set has landed yet (the
// record outlived its files), the set is dropped and the old files stay. Nothing to do
// without a record. Returns io::kOk, or the code of the step that failed (the record then
// stays for the next reader).
int CompleteInterruptedSet(FileSystem& files);

// While it lives, the directory's files are not changed by a set: completes an interrupted
// set first, then holds the set lock shared. Where there is no lock file (no set was ever
// written there) the files are read without it.
class FileSetReading {
 public:
  explicit FileSetReading(const FileSystem& files);

 private:
  FileLock lock_;
};

}  // namespace qv
