/*
 * Drives entering and leaving the manager against real files in a temporary directory and checks
 * what is left on disk. Edits live in ".out" work files beside the data files of one system, which
 * are told apart by extension. PrepareManagerFiles clears old work files before a session.
 * LeaveManager then copies the work files over the data files or drops them, as its first flag
 * says. Write faults are injected by file and stage, or by step number in a forked child, to show
 * that a save lands whole or not at all.
 */
#include "database/manager_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>

#include "database/table_images.h"
#include "database/work_files.h"
#include "database_fixture.h"
#include "platform/file_set.h"
#include "support/forked_child.h"

namespace qv {
namespace {

class ManagerFilesTest : public DatabaseFixture {
 protected:
  // Reads the directory itself rather than going through the file system object, so the real
  // spelling of each name on disk shows in the result.
  std::vector<std::string> FilesInDirectory() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name != kFileSetLockName) names.push_back(name);  // the lock of every save, kept
    }
    // Directory iteration has no fixed order. The sort is by character code, so capitals come
    // first: "GENERAL.TR2" stands before "alice.tr2" in the expected lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
  }
};

TEST_F(ManagerFilesTest, EnteringRemovesStaleWorkFilesAndCreatesTheRouteFiles) {
  PutBytes("general.out", Bytes("from another system"));
  // One stale file is in lower case and one in capitals; both must go, so the match on ".out"
  // cannot depend on case.
  PutBytes("NORTON.OUT", Bytes("stale"));
  dir.WriteFile("ALICE.TR2", "kept");
  PrepareManagerFiles(files, ".tr2", messages);
  EXPECT_EQ(FilesInDirectory(),
            (std::vector<std::string>{"ALICE.TR2", "cramdon.tr2", "ralph.tr2"}));
  EXPECT_EQ(FileBytes("alice.tr2"), Bytes("kept"));
  // The route files are created empty, while a data file that was already there keeps its bytes
  // and its spelling.
  EXPECT_EQ(files.Size("ralph.tr2"), 0u);

  Load(".tr2");
  WriteManagerWorkFiles(model, files);
  EXPECT_TRUE(files.Exists("ralph.out"));
  EXPECT_TRUE(files.Exists("alice.out"));
}

TEST_F(ManagerFilesTest, ARouteFileThatCannotBeCreatedEndsTheProgram) {
  files.InjectWriteFault("cramdon.tr3", WriteStage::kCreate, io::kAccessDenied);
  // StopOf gives an empty optional when the call returns normally, so the assertion below must
  // come before stop is dereferenced.
  std::optional<ProgramStop> stop = StopOf([&] { PrepareManagerFiles(files, ".tr3", messages); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exitCode, kExitFatal);
  EXPECT_EQ(messages.fatal, std::vector<std::string>{"Disk write error"});
}

TEST_F(ManagerFilesTest, SavingCopiesEveryWorkFileAndLeavesNoneBehind) {
  WriteStandardCity(".tr2");
  // The copy is made before the lower-case file is erased, since it reads from it. Afterwards only
  // the capital spelling exists, and the save must find it under "general.tr2" and keep that
  // spelling.
  dir.WriteFile("GENERAL.TR2", dir.ReadFile("general.tr2"));  // spelt in capitals on disk
  files.Erase("general.tr2");
  PutBytes("general.out", Bytes("new general"));
  PutBytes("norton.out", Bytes("n"));  // shorter than a record: copied like any other
  PutBytes("ralph.out", {});           // every route stop deleted
  // No subway.out is written, so this data file must come through the save unchanged. A missing
  // work file means no change; an empty one, like ralph.out above, means the data file is erased.
  const std::vector<std::uint8_t> subway = FileBytes("subway.tr2");

  EXPECT_TRUE(LeaveManager(true, false, files, ".tr2", messages));
  EXPECT_EQ(FileBytes("general.tr2"), Bytes("new general"));
  EXPECT_EQ(FileBytes("norton.tr2"), Bytes("n"));
  EXPECT_FALSE(files.Exists("ralph.tr2"));
  EXPECT_EQ(FileBytes("subway.tr2"), subway);
  // cramdon.tr2 stays although ralph.tr2 has gone, because the second flag is false here. With
  // that flag true and no route stops left, the next test expects the name file to go too.
  EXPECT_EQ(FilesInDirectory(),
            (std::vector<std::string>{"GENERAL.TR2", "alice.tr2", "cramdon.tr2", "direct.tr2",
                                      "norton.tr2", "subway.tr2"}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ManagerFilesTest, SavingAfterARemovalLeavesNothingOfTheSystem) {
  WriteStandardCity(".tr3");
  // A second system lies in the same directory, to show that a removal touches only files with the
  // extension passed in.
  WriteStandardCity(".tr2");
  SaveTransferCache(StandardModel().transferCache, files, ".tr3");
  for (std::string_view base : {"ALICE", "RALPH", "GENERAL", "SUBWAY", "DIRECT", "NORTON"}) {
    PutBytes(std::string(base) + ".out", {});
  }
  EXPECT_TRUE(LeaveManager(true, true, files, ".tr3", messages));
  for (const std::string& name : FilesInDirectory()) EXPECT_TRUE(name.ends_with(".tr2")) << name;
  // The eight files of the ".tr2" system are all still there; the loop above has shown that
  // nothing else is.
  EXPECT_EQ(FilesInDirectory().size(), 8u);
}

TEST_F(ManagerFilesTest, NotSavingRemovesTheWorkFilesAndEmptyDataFiles) {
  WriteStandardCity(".tr4");
  // Empty data files are what PrepareManagerFiles leaves for a new system. Leaving without saving
  // must erase them, or an unused system would seem to have files.
  PutBytes("ralph.tr4", {});
  PutBytes("cramdon.tr4", {});
  PutBytes("general.out", Bytes("edit"));
  PutBytes("alice.out", Bytes("edit"));
  const std::vector<std::uint8_t> general = FileBytes("general.tr4");
  SaveTransferCache(StandardModel().transferCache, files, ".tr4");

  EXPECT_TRUE(LeaveManager(false, true, files, ".tr4", messages));
  EXPECT_EQ(FilesInDirectory(), (std::vector<std::string>{"alice.tr4", "direct.tr4", "general.tr4",
                                                          "norton.tr4", "subway.tr4"}));
  // The work file held "edit", so equal bytes prove that it was dropped and not copied.
  EXPECT_EQ(FileBytes("general.tr4"), general);
}

TEST_F(ManagerFilesTest, AFailedCopyLeavesTheDataFileWholeAndSaysSo) {
  WriteStandardCity(".tr2");
  const std::vector<std::uint8_t> general = FileBytes("general.tr2");
  PutBytes("alice.out", Bytes("routes"));
  PutBytes("general.out", Bytes("new general"));
  // Only general.tr2 fails, and at the write stage. alice.out is sound, but the save as a whole
  // still has to report failure.
  files.InjectWriteFault("general.tr2", WriteStage::kWrite, io::kDiskFull);

  EXPECT_FALSE(LeaveManager(true, false, files, ".tr2", messages));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Out of disk space"});
  EXPECT_EQ(FileBytes("general.tr2"), general);
  // The work file outlives the failed save, so the edits are not lost with it.
  EXPECT_TRUE(files.Exists("general.out"));

  // Entering the manager of another system next never carries these work files over: the
  // new system, saved at once, is as empty as it was.
  PrepareManagerFiles(files, ".tr3", messages);
  // The .tr3 system has only the empty route files just created, so the model loads empty and its
  // work files are empty. Saving those erases the data files, which is why no ".tr3" name may
  // remain.
  Load(".tr3");
  WriteManagerWorkFiles(model, files);
  EXPECT_TRUE(LeaveManager(true, false, files, ".tr3", messages));
  for (const std::string& name : FilesInDirectory()) EXPECT_FALSE(name.ends_with(".tr3")) << name;
}

TEST_F(ManagerFilesTest, ARebuiltSystemKeepsTheNamesItsRouteStopsUse) {
  WriteStandardCity(".tr2");
  const std::vector<std::uint8_t> names = FileBytes("cramdon.tr2");
  // RALPH is left out because its work file gets real records below. That is the difference from
  // the removal test above: the second flag is true in both, but here route stops remain that
  // refer to cramdon.tr2, so it must survive.
  for (std::string_view base : {"ALICE", "GENERAL", "SUBWAY", "DIRECT", "NORTON"}) {
    PutBytes(std::string(base) + ".out", {});
  }
  // Routes entered again after the removal name stops of the name file.
  PutBytes("ralph.out", FileBytes("ralph.tr2"));
  EXPECT_TRUE(LeaveManager(true, true, files, ".tr2", messages));
  EXPECT_EQ(FileBytes("cramdon.tr2"), names);
  EXPECT_TRUE(files.Exists("ralph.tr2"));
  EXPECT_FALSE(files.Exists("general.tr2"));
}

// A save that fails at any one file leaves every data file as it was: a system is never half
// saved.
TEST_F(ManagerFilesTest, ASaveFailingAtAnyFileLeavesEveryDataFileOld) {
  // cramdon is not listed, as this test gives it no work file and the save has nothing to copy
  // over it.
  const std::vector<std::string> bases{"alice", "ralph", "general", "subway", "direct", "norton"};
  const WriteStage kStages[] = {WriteStage::kCreate, WriteStage::kWrite, WriteStage::kClose};
  for (std::size_t failing = 0; failing < bases.size(); ++failing) {
    for (WriteStage stage : kStages) {
      // Each of the 18 runs (six files by three stages) gets its own directory and file system, so
      // no fault or leftover file reaches the next run.
      TempDir here;
      FileSystem disk(here.path());
      WriteCityFiles(StandardModel(), disk, ".tr2");
      std::map<std::string, std::vector<std::uint8_t>> before;
      for (const std::string& base : bases) {
        before[base] = disk.Read(base + ".tr2").bytes;
        ASSERT_TRUE(disk.Replace(base + ".out", Bytes("new " + base)).ok());
      }
      const std::string failed = bases[failing] + ".tr2";
      disk.InjectWriteFault(failed, stage, io::kWriteFault);
      RecordingMessages shown;
      EXPECT_FALSE(LeaveManager(true, false, disk, ".tr2", shown)) << failed;
      for (const std::string& base : bases) {
        EXPECT_EQ(disk.Read(base + ".tr2").bytes, before[base]) << failed << " failing, " << base;
        // Every work file must stay, including those whose own copy would have succeeded, since
        // none of the copies took effect.
        EXPECT_TRUE(disk.Exists(base + ".out")) << "the edits wait in " << base << ".out";
      }
      // One message is shown for the whole save. Its text follows the error code: kWriteFault
      // gives this one, kDiskFull gave "Out of disk space" above.
      EXPECT_EQ(shown.shown, std::vector<std::string>{"Could not update disk"}) << failed;
    }
  }
}

// A save stopped between two renames, after its set was recorded: entering the manager
// next lands the rest before the work files go, so the system is the one saved.
TEST_F(ManagerFilesTest, EnteringCompletesASaveStoppedBetweenTwoRenames) {
  const std::vector<std::string> bases{"alice", "ralph", "general", "subway", "direct", "norton"};
  auto prepare = [&](FileSystem& disk) {
    WriteCityFiles(StandardModel(), disk, ".tr2");
    for (const std::string& base : bases) {
      ASSERT_TRUE(disk.Replace(base + ".out", Bytes("new " + base)).ok());
    }
  };
  // Counts the stops that left some files new and some old. Without the count the test would pass
  // even if no such state ever came up.
  int mixesFound = 0;
  // The number of write steps is not known here, so the loop has no bound of its own and ends at
  // the first step the child never reaches.
  for (int step = 1;; ++step) {
    TempDir here;
    FileSystem disk(here.path());
    prepare(disk);
    // The child dies in the middle of the save, so no clean-up code runs and the parent finds the
    // directory as a crash would leave it.
    const int status = RunInChild([&] {
      FileSystem ending(here.path());
      ending.FailWriteStep(step, FaultEffect::kEndProcess);
      RecordingMessages shown;
      LeaveManager(true, false, ending, ".tr2", shown);
      return 0;
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kEndedAtFault) break;  // past the last step
    int landed = 0;
    for (const std::string& base : bases)
      landed += disk.Read(base + ".tr2").bytes == Bytes("new " + base);
    // With none or all of the files landed there is no mixture to repair, so only the steps
    // between are checked.
    if (landed == 0 || landed == static_cast<int>(bases.size())) continue;
    ++mixesFound;
    RecordingMessages shown;
    // Entering must finish the recorded save before it removes work files; the other order could
    // throw away edits that had not yet landed.
    PrepareManagerFiles(disk, ".tr2", shown);
    for (const std::string& base : bases) {
      EXPECT_EQ(disk.Read(base + ".tr2").bytes, Bytes("new " + base)) << "step " << step;
    }
  }
  // Stops after the first rename and before the last: at a rename or a directory's fsync.
  EXPECT_EQ(mixesFound, static_cast<int>(bases.size()) * 2 - 2);
}

}  // namespace
}  // namespace qv
