/*
 * Exercises FileSystem on real temporary directories: lookup that ignores case, DOS error codes,
 * replacement by way of a temporary file, appending, and faults injected at a chosen point.
 * Several tests act through FileSystem and then look at the directory through TempDir, so that the
 * class does not vouch for its own work. The later tests cover what other users of the same
 * directory may leave there, and end with a walk that fails each write step in turn.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"

namespace qv {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(FileSystemTest, ResolvesAnExistingEntryWhateverItsCaseAndNewNamesInLowerCase) {
  TempDir dir;
  dir.WriteFile("GENERAL.TR1", "upper");
  FileSystem files(dir.path());

  EXPECT_EQ(files.Resolve("general.tr1"), dir.File("GENERAL.TR1"));
  EXPECT_EQ(files.Read("General.Tr1").bytes, Bytes("upper"));
  EXPECT_EQ(files.Resolve("RALPH.OUT"), dir.File("ralph.out"));

  ASSERT_TRUE(files.Replace("GENERAL.tr1", Bytes("new")).ok());
  // The new contents go into the entry that was already there. A second file in lower case would
  // leave two entries for one DOS name.
  EXPECT_EQ(dir.ReadFile("GENERAL.TR1"), "new");
  EXPECT_FALSE(dir.Exists("general.tr1"));
  ASSERT_TRUE(files.Append("NORTON.OUT", Bytes("x")).ok());
  EXPECT_TRUE(dir.Exists("norton.out"));
}

// Needs a file system that tells case apart, because elsewhere the two names would be one file.
TEST(FileSystemTest, AnExactSpellingWinsOverOthers) {
  TempDir dir;
  dir.WriteFile("Alice.tr2", "mixed");
  dir.WriteFile("alice.tr2", "lower");
  FileSystem files(dir.path());
  EXPECT_EQ(files.Read("alice.tr2").bytes, Bytes("lower"));
  EXPECT_EQ(files.Read("Alice.tr2").bytes, Bytes("mixed"));
}

TEST(FileSystemTest, ReportsDosCodesForMissingFilesDirectoriesAndNonFiles) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("subway.tr1"));
  FileSystem files(dir.path());
  FileSystem nowhere(dir.File("no-such-directory"));

  // This starting value would show through if the first failing call left the code unset.
  int code = -1;
  EXPECT_FALSE(files.Size("general.tr1", &code));
  EXPECT_EQ(code, io::kFileNotFound);
  EXPECT_EQ(files.Read("general.tr1").code, io::kFileNotFound);
  EXPECT_EQ(files.Erase("general.tr1"), io::kFileNotFound);

  // The kernel answers ENOENT both for a missing file and for a missing directory on the way to
  // it, and DosCodeFromErrno maps that to kFileNotFound. The missing directory therefore has to be
  // told apart by something other than errno.
  EXPECT_FALSE(nowhere.Size("general.tr1", &code));
  EXPECT_EQ(code, io::kPathNotFound);
  EXPECT_EQ(nowhere.Read("general.tr1").code, io::kPathNotFound);
  WriteResult created = nowhere.Replace("general.tr1", Bytes("x"));
  EXPECT_EQ(created.stage, WriteStage::kCreate);
  EXPECT_EQ(created.code, io::kPathNotFound);

  // A directory is no file: DOS refuses to open it.
  EXPECT_FALSE(files.Size("SUBWAY.TR1", &code));
  EXPECT_EQ(code, io::kAccessDenied);
  EXPECT_EQ(files.Read("subway.tr1").code, io::kAccessDenied);
  EXPECT_EQ(files.CreateIfMissing("subway.tr1").code, io::kAccessDenied);
}

// The direction matters as well as the errno: EIO is a write fault when writing and a read fault
// otherwise.
TEST(FileSystemTest, MapsErrnoToDosCodes) {
  struct Case {
    int error;
    bool writing;
    int code;
  };
  const Case cases[] = {
      {ENOENT, false, io::kFileNotFound}, {ENOTDIR, false, io::kPathNotFound},
      {EACCES, true, io::kAccessDenied},  {EROFS, true, io::kAccessDenied},
      {ENOSPC, true, io::kDiskFull},      {EDQUOT, true, io::kDiskFull},
      {EMFILE, false, io::kTooManyFiles}, {EIO, true, io::kWriteFault},
      {EIO, false, io::kReadFault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosCodeFromErrno(c.error, c.writing), c.code) << "errno " << c.error;
  }
}

TEST(FileSystemTest, AFailedReplacementLeavesTheOldFileAndNoTemporaryFile) {
  // At each of these stages the new text has not yet taken the place of the old file, so a failure
  // must cost nothing but the attempt.
  for (WriteStage stage : {WriteStage::kCreate, WriteStage::kWrite, WriteStage::kClose}) {
    TempDir dir;
    dir.WriteFile("ralph.out", "old");
    FileSystem files(dir.path());
    files.InjectWriteFault("RALPH.OUT", stage, io::kDiskFull);

    WriteResult result = files.Replace("ralph.out", Bytes("new contents"));
    EXPECT_EQ(result.stage, stage);
    EXPECT_EQ(result.code, io::kDiskFull);
    EXPECT_EQ(dir.ReadFile("ralph.out"), "old");
    // One entry means ralph.out alone; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);

    // The fault is spent: the next replacement goes through.
    ASSERT_TRUE(files.Replace("ralph.out", Bytes("new contents")).ok());
    EXPECT_EQ(dir.ReadFile("ralph.out"), "new contents");
  }
}

TEST(FileSystemTest, AReplacedFileKeepsItsPermissions) {
  TempDir dir;
  dir.WriteFile("cfg.trn", "x");
  // Replace renames a new file over the old one, so the mode does not carry over by itself. 0640
  // differs from the common default of 0644, which would otherwise hide a lost mode.
  ASSERT_EQ(::chmod(dir.File("cfg.trn").c_str(), 0640), 0);
  FileSystem files(dir.path());
  ASSERT_TRUE(files.Replace("cfg.trn", Bytes("y")).ok());
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("cfg.trn").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(FileSystemTest, AppendsCreatesAndErases) {
  TempDir dir;
  FileSystem files(dir.path());
  ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());
  EXPECT_EQ(files.Size("cramdon.tr2"), 0u);
  ASSERT_TRUE(files.Append("cramdon.tr2", Bytes("ab")).ok());
  ASSERT_TRUE(files.Append("CRAMDON.TR2", Bytes("cd")).ok());
  ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());  // an existing file is kept
  EXPECT_EQ(dir.ReadFile("cramdon.tr2"), "abcd");

  files.InjectWriteFault("cramdon.tr2", WriteStage::kWrite, io::kDiskFull);
  EXPECT_EQ(files.Append("cramdon.tr2", Bytes("ef")).code, io::kDiskFull);
  // No part of "ef" may stay behind when an append fails.
  EXPECT_EQ(dir.ReadFile("cramdon.tr2"), "abcd");

  EXPECT_EQ(files.Erase("Cramdon.Tr2"), io::kOk);
  EXPECT_FALSE(files.Exists("cramdon.tr2"));
}

TEST(FileSystemTest, ReadsUpToALimitAndFailsPartWayWhenTold) {
  TempDir dir;
  dir.WriteFile("three.tr1", "0123456789");
  FileSystem files(dir.path());
  EXPECT_EQ(files.Read("three.tr1", 4).bytes, Bytes("0123"));

  // The last argument is how many bytes arrive before the fault: six of the ten, so the result
  // carries an error code and "012345" together. The fault fires once, and the read after it
  // succeeds.
  files.InjectReadFault("THREE.tr1", io::kReadFault, 6);
  ReadResult failed = files.Read("three.tr1");
  EXPECT_EQ(failed.code, io::kReadFault);
  EXPECT_EQ(failed.bytes, Bytes("012345"));
  EXPECT_TRUE(files.Read("three.tr1").ok());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted to compare with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// Sets both the access and the modification time, in whole seconds. ASSERT_EQ returns from this
// function only, so after a failure here the calling test still goes on.
void Age(const std::string& path, std::chrono::hours age) {
  const auto when = std::chrono::system_clock::now() - age;
  const timespec stamp{std::chrono::system_clock::to_time_t(when), 0};
  const timespec times[2] = {stamp, stamp};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileSystemSharing, AReplacementLeavesOtherTemporariesAloneUntilTheyAreADayOld) {
  TempDir dir;
  dir.WriteFile("three.tr1", "old");
  // Another user's write in progress, a leftover of a crash two days ago, and the name an
  // earlier version of the program used for every write.
  dir.WriteFile("three.tr1.qvtmp-4242-0000abcd", "writing");
  dir.WriteFile("three.tr1.qvtmp-77-00001234", "crashed");
  Age(dir.File("three.tr1.qvtmp-77-00001234"), std::chrono::hours(48));
  dir.WriteFile("three.tr1.qvtmp", "older program");
  dir.WriteFile("general.tr1.qvtmp-77-00001234", "another file's");
  Age(dir.File("general.tr1.qvtmp-77-00001234"), std::chrono::hours(48));
  FileSystem files(dir.path());

  // Of the four temporaries only three.tr1.qvtmp-77-00001234 goes: it belongs to the file being
  // replaced and is 48 hours old. The one with 4242 and the bare .qvtmp were written just now, and
  // the one for general.tr1 is old enough but belongs to another file.
  ASSERT_TRUE(files.Replace("three.tr1", Bytes("new")).ok());
  EXPECT_EQ(dir.ReadFile("three.tr1"), "new");
  EXPECT_EQ(Names(dir),
            (std::vector<std::string>{"general.tr1.qvtmp-77-00001234", "three.tr1",
                                      "three.tr1.qvtmp", "three.tr1.qvtmp-4242-0000abcd"}));
  EXPECT_EQ(dir.ReadFile("three.tr1.qvtmp-4242-0000abcd"), "writing");
}

TEST(FileSystemSharing, OnlyRegularFilesAreReadOrAppendedTo) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("cfg.trn").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.File("cramdon.tr1").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir.File("tran.hlp"));
  std::filesystem::create_symlink("/dev/null", dir.File("general.tr1"));
  FileSystem files(dir.path());
  // Opening any of these for reading could wait for ever or never reach an end.
  for (const char* name : {"cfg.trn", "CRAMDON.TR1", "tran.hlp", "general.tr1"}) {
    EXPECT_EQ(files.Read(name).code, io::kAccessDenied) << name;
    int code = io::kOk;
    EXPECT_FALSE(files.Size(name, &code)) << name;
    EXPECT_EQ(code, io::kAccessDenied) << name;
  }
  // Opening a FIFO for writing can also block, until a reader appears, so Append has to refuse it
  // too.
  EXPECT_EQ(files.Append("cramdon.tr1", Bytes("x")).code, io::kAccessDenied);
}

TEST(FileSystemFaults, EveryWriteStepCanFailInTurn) {
  TempDir dir;
  dir.WriteFile("norton.tr1", "old");
  // This run without faults establishes how many steps the three operations take. The loop's bound
  // and the step numbers in its conditions rest on that count and must change with it.
  FileSystem counting(dir.path());
  ASSERT_TRUE(counting.Replace("norton.tr1", Bytes("new")).ok());
  ASSERT_TRUE(counting.Append("cramdon.tr1", Bytes("x")).ok());
  ASSERT_EQ(counting.Erase("cramdon.tr1"), io::kOk);
  EXPECT_EQ(counting.Erase("cramdon.tr1"), io::kFileNotFound);  // nothing changed: no step
  // Replace: create, write, fsync, rename, directory fsync; append: open, write; erase.
  ASSERT_EQ(counting.writeSteps(), 8);

  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    dir.WriteFile("norton.tr1", "old");
    std::filesystem::remove(dir.File("cramdon.tr1"));
    // The steps are counted over the life of the object, across Replace, Append and Erase, so each
    // pass needs a new one to start again from 1.
    FileSystem files(dir.path());
    files.FailWriteStep(step, FaultEffect::kFail, io::kDiskFull);
    const WriteResult replaced = files.Replace("norton.tr1", Bytes("new"));
    // Steps 1 to 5 belong to Replace. Step 5, the directory fsync, comes after the rename, so
    // Replace reports a failure although the new contents are already in place.
    EXPECT_EQ(replaced.ok(), step > 5);
    if (!replaced.ok()) {
      EXPECT_EQ(replaced.code, io::kDiskFull);
    }
    // A failed step before the rename leaves the old file, after it the new one.
    EXPECT_EQ(dir.ReadFile("norton.tr1"), step <= 4 ? "old" : "new");
    // Only steps 6 and 7 are the append's. With step 3, for example, Replace fails at its fsync,
    // the fault is then spent, and both Append and Erase succeed.
    EXPECT_EQ(files.Append("cramdon.tr1", Bytes("x")).ok(), step < 6 || step > 7);
    // A failed open creates nothing to erase; a failed write leaves the file it created.
    EXPECT_EQ(files.Erase("cramdon.tr1") == io::kOk, step != 6 && step != 8);
    // A temporary file exists between the create and the rename, so a failure at steps 2 to 4 is
    // the one that could leave it behind.
    for (const std::string& name : Names(dir)) EXPECT_EQ(name.find(".qvtmp"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv
