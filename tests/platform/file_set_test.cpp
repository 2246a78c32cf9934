#include "platform/file_set.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>

#include "support/forked_child.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Files = std::map<std::string, std::string>;  // name to bytes; absent: no file

const Files kOld = {{"alpha", "old alpha"}, {"beta", "old beta"}, {"gone", "to be erased"}};
const Files kNew = {{"alpha", "new alpha, longer"}, {"beta", "new beta"}, {"fresh", "created"}};

std::vector<FileChange> NewSet() {
  auto bytes = [](std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
  };
  return {{"alpha", bytes(kNew.at("alpha"))},
          {"beta", bytes(kNew.at("beta"))},
          {"gone", std::nullopt},
          {"fresh", bytes(kNew.at("fresh"))}};
}

void WriteOld(const TempDir& dir) {
  for (const auto& [name, bytes] : kOld) dir.WriteFile(name, bytes);
}

// Every entry of the directory but the set lock.
Files Listing(const TempDir& dir) {
  Files found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name == kFileSetLockName) continue;
    found[name] = entry.is_directory() ? "<a directory>" : dir.ReadFile(name);
  }
  return found;
}

// What a reader finds: an interrupted set is completed first.
Files AsRead(const TempDir& dir) {
  { const FileSetReading reading{FileSystem(dir.path())}; }
  return Listing(dir);
}

int StepsOfAWholeSet() {
  TempDir dir;
  WriteOld(dir);
  FileSystem files(dir.path());
  EXPECT_TRUE(ReplaceFileSet(files, NewSet()).ok());
  EXPECT_EQ(Listing(dir), kNew);
  return files.writeSteps();
}

TEST(FileSet, ASetLandsWholeAndLeavesNoRecordOrStagedFile) {
  EXPECT_GT(StepsOfAWholeSet(), 0);
}

TEST(FileSet, AFailureAtAnyStepLeavesTheOldSetOrTheNewOneOnceRead) {
  const int steps = StepsOfAWholeSet();
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    TempDir dir;
    WriteOld(dir);
    FileSystem failing(dir.path());
    failing.FailWriteStep(step, FaultEffect::kFail);
    const FileSetResult result = ReplaceFileSet(failing, NewSet());
    const Files after = AsRead(dir);
    // Before the record stands, a failure is reported and nothing changed; after it, the
    // set is decided and lands whole.
    if (result.ok() || result.recorded) {
      EXPECT_EQ(after, kNew);
    } else {
      EXPECT_EQ(after, kOld);
    }
  }
}

TEST(FileSet, AProcessEndedAtAnyStepLeavesTheOldSetOrTheNewOneOnceRead) {
  const int steps = StepsOfAWholeSet();
  int landed = 0;
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    TempDir dir;
    WriteOld(dir);
    const int status = RunInChild([&] {
      FileSystem ending(dir.path());
      ending.FailWriteStep(step, FaultEffect::kEndProcess);
      ReplaceFileSet(ending, NewSet());
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kEndedAtFault)
        << DescribeStatus(status);
    // Staged files of a set that never got its record stay until a day old: not part of it.
    Files after = AsRead(dir);
    std::erase_if(
        after, [](const auto& entry) { return entry.first.find(".qvtmp") != std::string::npos; });
    EXPECT_TRUE(after == kOld || after == kNew);
    landed += after == kNew;
    // The next writer finds the directory in a state it can build on.
    FileSystem again(dir.path());
    EXPECT_TRUE(ReplaceFileSet(again, NewSet()).ok());
  }
  EXPECT_GT(landed, 0);  // some ends came after the record, and those sets were completed
}

TEST(FileSet, ATargetThatIsNoFileFailsTheSetBeforeAnythingChanges) {
  for (const char* name : {"beta", "gone"}) {  // one replaced, one erased
    SCOPED_TRACE(name);
    TempDir dir;
    WriteOld(dir);
    std::filesystem::remove(dir.File(name));
    std::filesystem::create_directory(dir.File(name));
    const Files before = Listing(dir);
    FileSystem files(dir.path());
    const FileSetResult result = ReplaceFileSet(files, NewSet());
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.recorded);
    EXPECT_EQ(result.failedName, name);
    EXPECT_EQ(AsRead(dir), before);
  }
}

TEST(FileSet, ARecordWhoseFilesAreGoneBeforeAnyLandedIsDropped) {
  TempDir dir;
  WriteOld(dir);
  // A record naming a staged file that is not there, and a target still old.
  dir.WriteFile(kFileSetRecordName,
                "qvdir file set 1\nput alpha.qvtmp-1-1 0123 alpha\nerase gone\n");
  EXPECT_EQ(AsRead(dir), kOld);
}

TEST(FileSet, AnInstallersRecordWithoutFingerprintsIsCompleted) {
  TempDir dir;
  WriteOld(dir);
  // Stopped after "alpha" landed: "beta" still waits beside its target.
  dir.WriteFile("alpha", kNew.at("alpha"));
  dir.WriteFile("beta.qvtmp-install", kNew.at("beta"));
  dir.WriteFile(kFileSetRecordName,
                "qvdir file set 1\nput alpha.qvtmp-install - alpha\n"
                "put beta.qvtmp-install - beta\nerase gone\n");
  Files expected = kNew;
  expected.erase("fresh");
  EXPECT_EQ(AsRead(dir), expected);
}

TEST(FileSet, ARecordOfAnotherKindIsRemovedAndNothingElseTouched) {
  TempDir dir;
  WriteOld(dir);
  dir.WriteFile(kFileSetRecordName, "not a record\nerase alpha\n");
  EXPECT_EQ(AsRead(dir), kOld);
}

}  // namespace
}  // namespace qv
