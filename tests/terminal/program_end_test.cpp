// Every way the program ends gives the terminal back as it was: line settings, the main screen,
// no mouse reports, a visible cursor.

#include <signal.h>

#include <string>
#include <vector>

#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

struct EndCase {
  const char* name;
  bool fromMainScreen;
  void (*end)(VTermSession&);
};

const EndCase kEndCases[] = {
    {"EscapeOnTitle", false, [](VTermSession& s) { s.SendKey(VTERM_KEY_ESCAPE); }},
    {"AltXOnTitle", false, [](VTermSession& s) { s.SendAlt('x'); }},
    {"AltShiftXOnMainScreen", true, [](VTermSession& s) { s.SendAlt('X'); }},
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class ProgramEndTest : public QvdirTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEndTest, EndsWithStatusZeroAndRestoresTheTerminal) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  // The program took the terminal over, so a restore is more than the starting state.
  EXPECT_TRUE(qvdir_->WaitUntil(
      [&] { return qvdir_->altScreen() && !qvdir_->cursorVisible() && qvdir_->mouseReporting(); },
      "alternate screen, hidden cursor and mouse reports"));
  if (GetParam().fromMainScreen) {
    qvdir_->SendKey(VTERM_KEY_ENTER);
    ASSERT_NO_FATAL_FAILURE(WaitForMainScreen());
  }

  GetParam().end(*qvdir_);
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
  EXPECT_TRUE(qvdir_->TerminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgramEndTest, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

// Signals that end the program, and a fatal one (restored, then raised again).
class SignalEndTest : public QvdirTest, public testing::WithParamInterface<int> {};

TEST_P(SignalEndTest, OnTheTitleScreenRestoresTheTerminal) {
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());
  qvdir_->Signal(GetParam());
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->TerminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndTest,
                         testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace qv::term
