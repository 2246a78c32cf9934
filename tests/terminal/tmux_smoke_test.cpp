// The program in tmux, a terminal of another kind (TERM=tmux-256color): it starts, shows its
// title, reaches the main screen and ends with Alt-X.

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "terminal/qvdir_screens.h"
#include "terminal/test_directory.h"
#include "terminal/tmux_session.h"

namespace qv::term {
namespace {

TEST(TmuxSmokeTest, TitleMainScreenAndAltX) {
  TestDirectory run;
  run.CopyProgram();
  TmuxSession tmux(run.path(), "./qvdir");
  ASSERT_TRUE(tmux.WaitForText(34, 24, " ENTER "));
  EXPECT_TRUE(ShowsAll(tmux, kTitleScreen));

  tmux.SendBytes("\r");
  ASSERT_TRUE(tmux.WaitUntil([&] { return Missing(tmux, kMainScreen).empty(); }, "the main screen"))
      << Missing(tmux, kMainScreen);
  tmux.SendBytes("\x1bx");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

// The program of that directory (its working directory), or -1.
pid_t ProgramIn(const std::string& directory) {
  const std::filesystem::path wanted = std::filesystem::canonical(directory);
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::error_code error;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name != "qvdir") continue;
    if (std::filesystem::read_symlink(entry.path() / "cwd", error) != wanted) continue;
    return static_cast<pid_t>(std::stol(entry.path().filename().string()));
  }
  return -1;
}

// Under a shell with job control: a suspend gives the terminal back (the shell writes on its
// own screen), and fg gives the program its screen again.
TEST(TmuxSmokeTest, ASuspendGivesTheTerminalBackAndFgTakesItAgain) {
  TestDirectory run;
  run.CopyProgram();
  TmuxSession tmux(run.path(), "set -m; ./qvdir; echo given back; read line; fg >/dev/null");
  ASSERT_TRUE(tmux.WaitForText(34, 24, " ENTER "));
  const pid_t program = ProgramIn(run.path());
  ASSERT_GT(program, 0);

  ASSERT_EQ(::kill(program, SIGTSTP), 0);
  ASSERT_TRUE(tmux.WaitUntil(
      [&] {
        const std::vector<std::string> rows = tmux.Capture();
        const bool backAtShell = std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
          return r.starts_with("given back");
        });
        return backAtShell && !tmux.ShowsAt(34, 24, " ENTER ");
      },
      "the shell's own screen"));

  tmux.SendBytes("\r");
  ASSERT_TRUE(tmux.WaitForText(34, 24, " ENTER "));
  EXPECT_TRUE(ShowsAll(tmux, kTitleScreen));
  tmux.SendBytes("\x1b");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

}  // namespace
}  // namespace qv::term
