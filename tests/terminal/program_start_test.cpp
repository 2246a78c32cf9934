// From the title screen on: the loading banner, the main screen, and the refusal to run from
// anywhere but the program's own directory.

#include <memory>

#include "terminal/qvdir_screens.h"
#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

constexpr ScreenText kLoadingBanner[] = {
    {5, 1, "  Kestrava Software        "},
    {10, 4, "Qrovex"},
};

using ProgramStartTest = QvdirTest;

// Nothing on the main screen covers the banner's corner, so the banner stays there.
TEST_F(ProgramStartTest, EnterShowsTheMainScreenWithTheLoadingBanner) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  EXPECT_TRUE(ShowsAll(*qvdir_, kLoadingBanner));
}

TEST_F(ProgramStartTest, StartedFromAnotherDirectoryRefusesToRun) {
  const TestDirectory elsewhere;
  qvdir_ = std::make_unique<VTermSession>(Launch{elsewhere.path(), {run_.File("qvdir")}});
  ASSERT_TRUE(
      qvdir_->WaitUntil([&] { return qvdir_->ScreenContains("Start from program Directory"); },
                        "the program-directory message"));
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(1));
  EXPECT_TRUE(qvdir_->TerminalRestored());
}

}  // namespace
}  // namespace qv::term
