/*
 * Checks that a scoped guard puts a console's state back, and that WriteAt places text relative to
 * the window. The fixture's constructor sets a known window, cursor and colours, and Overdraw
 * replaces them inside the guard's scope. ExpectPutBack compares with the constructor's values, so
 * it has to run after that scope has closed.
 */
#include "ui/console_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/screen_text.h"

namespace qv {
namespace {

class ConsoleHelpersTest : public UiTest {
 protected:
  ConsoleHelpersTest() {
    console.SetWindow(10, 5, 40, 12);
    console.GotoCell(7, 3);
    SetColours(console, kYellow, kBlue);
  }

  // What the screens drawn inside a guard do: another window, cursor and colours.
  void Overdraw() {
    console.SetWholeScreen();
    SetColours(console, kBlack, kLightGrey);
    WriteAt(console, 20, 2, "drawn");
  }

  void ExpectPutBack() {
    EXPECT_EQ(console.window(), (WindowRect{10, 5, 40, 12}));
    EXPECT_EQ(console.CursorColumn(), 7);
    EXPECT_EQ(console.CursorRow(), 3);
    EXPECT_EQ(console.attribute(), 0x1E);
  }

  TextConsole& console = ui.console;
};

TEST_F(ConsoleHelpersTest, TheGuardPutsWindowCursorAndAttributeBack) {
  {
    const ConsoleStateGuard kept(console);
    Overdraw();
  }
  ExpectPutBack();
  // The guard covers the console's state, not the cells, so the drawn text stays on the screen.
  EXPECT_EQ(ScreenText(ui.cells, 20, 2, 5), "drawn");
  EXPECT_EQ(ui.cells.Attr(20, 2), kBlackOnGrey);
}

TEST_F(ConsoleHelpersTest, TheGuardPutsTheConsoleBackWhenTheScreenUnwinds) {
  EXPECT_THROW(
      {
        const ConsoleStateGuard kept(console);
        Overdraw();
        throw std::runtime_error("the program stops");
      },
      std::runtime_error);
  ExpectPutBack();
}

TEST_F(ConsoleHelpersTest, WriteAtIsRelativeToTheWindowAndWraps) {
  console.SetWindow(10, 5, 14, 7);
  console.ClearWindow();
  // Columns 4 and 5 of this five-column window take "ab"; "cd" goes on at column 1 of row 3.
  WriteAt(console, 4, 2, "abcd");
  EXPECT_EQ(RectText(ui.cells, 10, 5, 14, 7), "     \n   ab\ncd   \n");
}

}  // namespace
}  // namespace qv
