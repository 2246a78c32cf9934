// The program in tmux, a terminal of another kind (TERM=tmux-256color): it starts, shows its
// title, reaches the main screen and ends with Alt-X.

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

}  // namespace
}  // namespace qv::term
