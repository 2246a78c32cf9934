// A named pipe in place of the help file: opening it for reading would wait for a writer for
// ever, with no key working. F1 finds no help file instead, and the program goes on.

#include <sys/stat.h>
#include <unistd.h>

#include "terminal/qvdir_test.h"

namespace qv::term {
namespace {

using HostileFilesTest = QvdirTest;

TEST_F(HostileFilesTest, APipeInPlaceOfTheHelpFileIsAMissingHelpFile) {
  ASSERT_EQ(::unlink(run_.File("tran.hlp").c_str()), 0);
  ASSERT_EQ(::mkfifo(run_.File("tran.hlp").c_str(), 0644), 0);
  ASSERT_NO_FATAL_FAILURE(StartAtTitle());

  qvdir_->SendFunctionKey(1);
  ASSERT_TRUE(qvdir_->WaitUntil([&] { return qvdir_->ScreenContains("Help file not found"); },
                                "the message of a missing help file"));
  qvdir_->SendKey(VTERM_KEY_ENTER);
  ASSERT_TRUE(qvdir_->WaitForText(35, 17, "  OK  "));
  qvdir_->SendText("q");
  ASSERT_TRUE(
      qvdir_->WaitUntil([&] { return !qvdir_->ScreenContains("  OK  "); }, "the help box closed"));
  qvdir_->SendKey(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(qvdir_->WaitForExit());
  EXPECT_TRUE(qvdir_->ExitedWith(0));
}

}  // namespace
}  // namespace qv::term
