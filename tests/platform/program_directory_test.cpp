/*
 * Checks that a directory counts as the program's own when its `qvdir` entry leads to the very
 * executable that is running. The test binary plays the program, linked or copied into a temporary
 * directory.
 */
#include "platform/terminal/program_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/terminal/terminal_platform.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

std::string RunningExecutable() {
  char path[PATH_MAX];
  // Follows the /proc link to the real path of the binary. EXPECT_NE is used because ASSERT_NE
  // cannot stand in a function that returns a value.
  EXPECT_NE(realpath("/proc/self/exe", path), nullptr);
  return path;
}

TEST(RunsFromDirectory, ADirectoryWithoutTheProgram) {
  TempDir dir;
  EXPECT_FALSE(RunsFromDirectory(dir.path()));
}

TEST(RunsFromDirectory, TheProgramReachedThroughALinkIsTheProgram) {
  TempDir dir;
  ASSERT_EQ(symlink(RunningExecutable().c_str(), dir.File("qvdir").c_str()), 0);
  EXPECT_TRUE(RunsFromDirectory(dir.path()));
}

TEST(RunsFromDirectory, ACopyOfTheProgramIsNotTheProgram) {
  TempDir dir;
  // The copy has the same name and bytes but is a separate file, so comparing either would give
  // the wrong answer.
  std::filesystem::copy_file(RunningExecutable(), dir.File("qvdir"));
  EXPECT_FALSE(RunsFromDirectory(dir.path()));
}

// Tests and tools construct the terminal platform without a terminal.
TEST(TerminalPlatform, ConstructingTouchesNoTerminal) {
  TempDir dir;
  ASSERT_EQ(symlink(RunningExecutable().c_str(), dir.File("qvdir").c_str()), 0);
  {
    TerminalPlatform platform(dir.path());
    EXPECT_EQ(platform.Files().directory(), dir.path());
    EXPECT_TRUE(platform.RunningFromProgramDirectory());
    platform.Shutdown();
  }
  TerminalPlatform never(dir.path() + "/elsewhere");
  EXPECT_FALSE(never.RunningFromProgramDirectory());
}

}  // namespace
}  // namespace qv
