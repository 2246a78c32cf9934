#include "platform/file_set.h"

#include <sstream>

namespace qv {

namespace {

constexpr std::string_view kRecordHeader = "qvdir file set 1";
// A record names a few files; anything longer is no record of ours.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
// The largest file a set holds (a data file is well under this); a target larger than it
// is read no further to compare it with the staged file.
constexpr std::size_t kMaxComparedBytes = 64 * 1024 * 1024;

// FNV-1a, 64 bits: tells a landed file from the old one it replaced.
std::uint64_t Fingerprint(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

std::string HexOf(std::uint64_t value) {
  std::ostringstream text;
  text << std::hex << value;
  return text.str();
}

// One line of the record: "put <staged> <fingerprint> <target>" or "erase <target>". The
// fingerprint "-" (written by the installer, which has no FNV) skips the comparison.
struct RecordEntry {
  std::string staged;  // empty for an erasure
  std::string fingerprint;
  std::string target;
};

std::vector<std::uint8_t> RecordText(const std::vector<RecordEntry>& entries) {
  std::string text = std::string(kRecordHeader) + '\n';
  for (const RecordEntry& entry : entries) {
    text += entry.staged.empty()
                ? "erase " + entry.target
                : "put " + entry.staged + ' ' + entry.fingerprint + ' ' + entry.target;
    text += '\n';
  }
  return {text.begin(), text.end()};
}

// nullopt for anything but a well-formed record.
std::optional<std::vector<RecordEntry>> ParseRecord(const std::vector<std::uint8_t>& bytes) {
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  std::string line;
  if (!std::getline(text, line) || line != kRecordHeader) return std::nullopt;
  std::vector<RecordEntry> entries;
  while (std::getline(text, line)) {
    std::istringstream words(line);
    std::string kind;
    RecordEntry entry;
    words >> kind;
    if (kind == "put") {
      words >> entry.staged >> entry.fingerprint >> entry.target;
      if (entry.staged.empty() || entry.fingerprint.empty()) return std::nullopt;
    } else if (kind == "erase") {
      words >> entry.target;
    } else {
      return std::nullopt;
    }
    if (entry.target.empty()) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool StagedPresent(const FileSystem& files, const RecordEntry& entry) {
  return files.Size(entry.staged).has_value();
}

// Whether the target already holds the staged file's bytes.
bool Landed(const FileSystem& files, const RecordEntry& entry) {
  if (entry.fingerprint == "-") return true;
  const ReadResult read = files.Read(entry.target, kMaxComparedBytes);
  return read.ok() && HexOf(Fingerprint(read.bytes)) == entry.fingerprint;
}

// Lands what the record names, in its order; the first failure stops it.
int LandRecorded(FileSystem& files, const std::vector<RecordEntry>& entries,
                 std::string* failedName = nullptr) {
  for (const RecordEntry& entry : entries) {
    int code = io::kOk;
    if (entry.staged.empty()) {
      code = files.Erase(entry.target);
      if (code == io::kFileNotFound) code = io::kOk;
    } else if (StagedPresent(files, entry)) {
      code = files.Land(entry.staged, entry.target).code;
    }
    if (code != io::kOk) {
      if (failedName) *failedName = entry.target;
      return code;
    }
  }
  return io::kOk;
}

// Pre: the set lock is held exclusively (or cannot be had at all).
int CompleteLocked(FileSystem& files) {
  const ReadResult read = files.Read(kFileSetRecordName, kMaxRecordBytes);
  if (read.code == io::kFileNotFound) return io::kOk;
  if (!read.ok()) return read.code;
  const std::optional<std::vector<RecordEntry>> entries = ParseRecord(read.bytes);
  if (!entries) return files.Erase(kFileSetRecordName);  // no set can be known from it

  bool anyLost = false;
  bool anyLanded = false;
  for (const RecordEntry& entry : *entries) {
    if (entry.staged.empty() || StagedPresent(files, entry)) continue;
    (Landed(files, entry) ? anyLanded : anyLost) = true;
  }
  if (anyLost && !anyLanded) {
    for (const RecordEntry& entry : *entries) {
      if (!entry.staged.empty()) files.Discard(entry.staged);
    }
  } else if (int code = LandRecorded(files, *entries)) {
    return code;
  }
  return files.Erase(kFileSetRecordName);
}

}  // namespace

FileSetResult ReplaceFileSet(FileSystem& files, const std::vector<FileChange>& changes) {
  std::vector<RecordEntry> entries;
  auto discardStaged = [&] {
    for (const RecordEntry& entry : entries) {
      if (!entry.staged.empty()) files.Discard(entry.staged);
    }
  };
  for (const FileChange& change : changes) {
    // A target that is there but no regular file (a directory, a pipe) could never be
    // renamed over or erased: the set would stay half landed. It fails before anything.
    int code = io::kOk;
    if (!files.Size(change.name, &code) && code == io::kAccessDenied) {
      discardStaged();
      return {{WriteStage::kCreate, code}, change.name, false};
    }
    RecordEntry entry{{}, {}, change.name};
    if (change.bytes) {
      if (WriteResult staged = files.Stage(change.name, *change.bytes, entry.staged);
          !staged.ok()) {
        discardStaged();
        return {staged, change.name, false};
      }
      entry.fingerprint = HexOf(Fingerprint(*change.bytes));
    }
    entries.push_back(std::move(entry));
  }

  // Without a lock file (no right to create one) the set still lands in order.
  FileLock lock;
  lock.Wait(files, kFileSetLockName, false);
  // An earlier writer's set lands first, so this one is never mixed with it.
  if (int code = CompleteLocked(files)) {
    discardStaged();
    return {{WriteStage::kCreate, code}, std::string(kFileSetRecordName), false};
  }
  if (WriteResult recorded = files.Replace(kFileSetRecordName, RecordText(entries));
      !recorded.ok()) {
    // The rename may have happened before the failure: a record without its files is
    // dropped by the next reader, but none is left where it can be helped.
    files.Erase(kFileSetRecordName);
    discardStaged();
    return {recorded, std::string(kFileSetRecordName), false};
  }
  std::string failedName;
  if (int code = LandRecorded(files, entries, &failedName)) {
    return {{WriteStage::kClose, code}, failedName, true};
  }
  // A record that stays after its set landed is removed by the next reader.
  files.Erase(kFileSetRecordName);
  return {};
}

int CompleteInterruptedSet(FileSystem& files) {
  if (!files.Exists(kFileSetRecordName)) return io::kOk;
  FileLock lock;
  lock.Wait(files, kFileSetLockName, false);
  return CompleteLocked(files);
}

FileSetReading::FileSetReading(const FileSystem& files) {
  if (files.Exists(kFileSetRecordName)) {
    // The reader's own view of the directory: completing writes, and its hooks stay its own.
    FileSystem writable(files.directory());
    lock_.Wait(files, kFileSetLockName, false);
    CompleteLocked(writable);
  }
  // Readers create nothing: before the first set there is no lock file and nothing to wait for.
  if (files.Exists(kFileSetLockName)) lock_.Wait(files, kFileSetLockName, true);
}

}  // namespace qv
