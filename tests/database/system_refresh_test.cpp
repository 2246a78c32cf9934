/*
 * Checks that refreshing the built-in city copies its eight pristine .trn files over the .tr1
 * working files as one step. SetUp writes a pristine city and fills each working file with the
 * word "edited", so a test can tell a replaced file from one left alone. A missing, unreadable or
 * unwritable file makes the refresh return false with one message, while a full disk ends the
 * program.
 */
#include "database/system_refresh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "database_fixture.h"

namespace qv {
namespace {

const char* const kBases[] = {"alice",  "ralph",  "general", "subway",
                              "direct", "norton", "three",   "cramdon"};

class SystemRefreshTest : public DatabaseFixture {
 protected:
  // The pristine city and an edited working copy of it.
  void SetUp() override {
    WriteCityFiles(StandardModel(), files, ".trn");
    for (const char* base : kBases) dir.WriteFile(std::string(base) + ".tr1", "edited");
  }
  bool Pristine(const char* base) const {
    return FileBytes(std::string(base) + ".tr1") == FileBytes(std::string(base) + ".trn");
  }
};

TEST_F(SystemRefreshTest, EveryPristineFileReplacesItsWorkingFile) {
  EXPECT_TRUE(RefreshBuiltInCity(files, messages));
  for (const char* base : kBases) EXPECT_TRUE(Pristine(base)) << base;
  EXPECT_EQ(messages.shown, std::vector<std::string>{"MBTA data refreshed"});
}

TEST_F(SystemRefreshTest, AFailingCopyLeavesEveryWorkingFileAndIsNamed) {
  struct Case {
    const char* what;
    std::function<void(FileSystem&)> fault;
    const char* message;
  };
  // The message names the working file even when reading its source failed: a fault on norton.trn
  // is reported as norton.tr1. A missing pristine file gets a message that names no file.
  const Case kCases[] = {
      {"a missing pristine file", [](FileSystem& f) { f.Erase("ralph.trn"); },
       "refresh failed: no drv file"},
      {"a working file that cannot be replaced",
       [](FileSystem& f) { f.InjectWriteFault("subway.tr1", WriteStage::kClose, io::kWriteFault); },
       "refresh failed: subway.tr1"},
      {"a pristine file that cannot be read",
       [](FileSystem& f) { f.InjectReadFault("norton.trn", io::kReadFault, 5); },
       "refresh failed: norton.tr1"},
  };
  for (const Case& c : kCases) {
    // The cases share one directory, and the first erases ralph.trn, so the files are written
    // again before each fault.
    SetUp();
    messages.shown.clear();
    c.fault(files);
    EXPECT_FALSE(RefreshBuiltInCity(files, messages)) << c.what;
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message}) << c.what;
    // Checks all eight files, not only the one at fault, since one failure must leave the whole
    // working city as it was.
    for (const char* base : kBases) {
      EXPECT_EQ(dir.ReadFile(std::string(base) + ".tr1"), "edited") << c.what << ": " << base;
    }
  }
}

TEST_F(SystemRefreshTest, AFullDiskEndsTheProgram) {
  files.InjectWriteFault("general.tr1", WriteStage::kWrite, io::kDiskFull);
  // A full disk takes the fatal path, so the stop is caught here instead of a false result being
  // checked.
  const std::optional<ProgramStop> stop = StopOf([&] { RefreshBuiltInCity(files, messages); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(messages.fatal, std::vector<std::string>{"Out of disk space"});
  EXPECT_EQ(dir.ReadFile("general.tr1"), "edited");
}

TEST_F(SystemRefreshTest, ACopyOntoItselfTouchesNothing) {
  // Two names of one file: a hard link, whatever the names' spelling.
  std::filesystem::remove(dir.File("direct.tr1"));
  std::filesystem::create_hard_link(dir.File("direct.trn"), dir.File("DIRECT.TR1"));
  // The bytes are taken before the refresh, because a copy that emptied its target first would
  // also empty the source behind the link.
  const std::vector<std::uint8_t> bytes = FileBytes("direct.trn");
  EXPECT_TRUE(RefreshBuiltInCity(files, messages));
  EXPECT_EQ(FileBytes("direct.trn"), bytes);
  for (const char* base : kBases) EXPECT_TRUE(Pristine(base)) << base;
}

}  // namespace
}  // namespace qv
