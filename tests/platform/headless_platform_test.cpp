#include "platform/headless_platform.h"

#include <gtest/gtest.h>

#include "platform/program_stop.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"
#include "ui/input.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace qv {
namespace {

TEST(HeadlessPlatformTest, BoxesReturnAtOnceAsIfEscapeWasPressed) {
  TempDir dir;
  HeadlessPlatform platform(dir.path());
  Ui ui(platform);
  ui.input.mousePresent = platform.MouseReset();
  EXPECT_EQ(ui.input.mousePresent, 0);
  EXPECT_FALSE(KeyWaiting(ui));  // a search polling for Escape is never cancelled

  ShowMessage(ui, "Your Route Not Found");
  bool cancelled = false;
  EXPECT_FALSE(AskYesNo(ui, "Traveling at night? Y/N", cancelled));
  EXPECT_TRUE(cancelled);  // Escape

  EXPECT_EQ(RowText(ui.cells, 11), RowText(ScreenCells{}, 11));  // the boxes are gone again
  EXPECT_EQ(platform.Files().directory(), dir.path());
  EXPECT_FALSE(platform.OpenPrinter()->Write("x"));
}

TEST(HeadlessPlatformTest, AScreenThatKeepsAskingEndsTheProgram) {
  HeadlessPlatform platform;
  Ui ui(platform);
  // A loop that no Escape ends would otherwise never return to the caller.
  EXPECT_THROW(
      {
        for (;;) GetKey(ui);
      },
      ProgramStop);
}

}  // namespace
}  // namespace qv
