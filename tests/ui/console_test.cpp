/*
 * Checks the text console by writing through it and reading the screen cells back. Positions given
 * to the console count from 1 within its current window, while the cells are read by absolute
 * column and row, so most expectations convert between the two. Writes land in the shared cells at
 * once, and the platform sees them when Present is called. Tests that must show what stayed
 * untouched fill the screen with a pattern first and copy it before acting.
 */
#include "ui/console.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "ui/screen_image.h"

namespace qv {
namespace {

class ConsoleTest : public UiTest {
 protected:
  // An alias for the console inside ui, so what a test writes here shows up in ui.cells.
  TextConsole& console = ui.console;
};

TEST_F(ConsoleTest, WritingTheLastColumnMovesToTheNextRowAtOnce) {
  console.ClearWindow();
  console.SetWindow(10, 5, 14, 7);
  // Five characters fill the five columns exactly. The cursor is already on row 2 before a sixth
  // arrives, so "fg" starts there.
  console.WriteText("abcde");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 2);
  console.WriteText("fg");
  EXPECT_EQ(RectText(ui.cells, 10, 5, 14, 6), "abcde\nfg   \n");
}

TEST_F(ConsoleTest, WritingTheBottomRightCellScrollsTheWindowAtOnce) {
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  console.SetWindow(10, 5, 14, 7);
  console.SetTextColour(14);
  console.SetBackColour(1);
  // Fifteen characters fill the 5 by 3 window, and the last one scrolls it without waiting for
  // another: "abcde" is lost and a blank row comes in below.
  console.WriteText("abcdefghijklmno");

  EXPECT_EQ(RectText(ui.cells, 10, 5, 14, 7), "fghij\nklmno\n     \n");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 7, 14, 7, 0x1E), "");  // the new row in the attribute
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 3);
  // The scroll must move the window's cells alone. The assertions stop at the first wrong cell,
  // where a scroll of the whole screen would otherwise report nearly every one.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (column >= 10 && column <= 14 && row >= 5 && row <= 7) continue;
      ASSERT_EQ(ui.cells.Char(column, row), before.Char(column, row)) << column << "," << row;
      ASSERT_EQ(ui.cells.Attr(column, row), before.Attr(column, row)) << column << "," << row;
    }
  }
}

// Whatever the window, a write that reaches the screen's last cell leaves every other cell
// where it was, and a second write lands on the same cell.
TEST_F(ConsoleTest, TheScreensBottomRightCellNeverMovesTheScreen) {
  // The whole screen, a strip along the right edge and a single cell, all ending at column 80, row
  // 25. That cell is the exception to the scrolling tested above.
  const WindowRect windows[] = {{1, 1, 80, 25}, {55, 1, 80, 25}, {80, 25, 80, 25}};
  for (const WindowRect& window : windows) {
    FillWithPattern(ui.cells);
    console.SetWindow(window.left, window.top, window.right, window.bottom);
    console.GotoCell(window.width(), window.height());
    const ScreenCells before = ui.cells;
    console.WriteText("x");
    EXPECT_EQ(console.AbsoluteColumn(), 80) << window.left;
    EXPECT_EQ(console.AbsoluteRow(), 25) << window.left;
    // Had the first write scrolled or moved the cursor on, this one would land elsewhere or leave
    // the "x" behind.
    console.WriteText("y");
    EXPECT_EQ(ui.cells.Char(80, 25), 'y') << window.left;
    ScreenCells expected = before;
    expected.Put(80, 25, 'y', console.attribute());
    EXPECT_TRUE(ui.cells.bytes == expected.bytes) << window.left;
  }
}

TEST_F(ConsoleTest, NewLineOnTheBottomRowScrolls) {
  console.SetWindow(1, 1, 3, 2);
  console.ClearWindow();
  console.WriteText("ab");
  console.NewLine();
  console.WriteText("cd");
  // The first new line only moved down to row 2. This one is on the bottom row, so "ab" scrolls
  // off and "cd" moves up to row 1.
  console.NewLine();
  EXPECT_EQ(RectText(ui.cells, 1, 1, 3, 2), "cd \n   \n");
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST_F(ConsoleTest, SetWindowRefusesBadRectangles) {
  struct Case {
    int left, top, right, bottom;
  };
  static const Case kRefused[] = {
      {20, 5, 19, 9},  // columns out of order
      {10, 9, 20, 8},  // rows out of order
      {0, 5, 20, 9},  {10, 0, 20, 9}, {10, 5, 81, 9}, {10, 5, 20, 26},
  };
  for (const Case& c : kRefused) {
    // Sets window and cursor anew for each case, so that a rectangle wrongly accepted cannot spoil
    // the cases after it.
    console.SetWindow(10, 5, 20, 9);
    console.GotoCell(3, 2);
    console.SetWindow(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(console.window(), (WindowRect{10, 5, 20, 9}))
        << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    EXPECT_EQ(console.CursorColumn(), 3);
    EXPECT_EQ(console.CursorRow(), 2);
  }
  // Left may equal right and top equal bottom: one cell in the last corner is a valid window.
  console.SetWindow(80, 25, 80, 25);
  EXPECT_EQ(console.window(), (WindowRect{80, 25, 80, 25}));
}

TEST_F(ConsoleTest, GotoCellOutsideTheWindowIsIgnored) {
  console.SetWindow(10, 5, 14, 7);
  // The window's own last cell: column 10 + 5 - 1 = 14, row 5 + 3 - 1 = 7.
  console.GotoCell(5, 3);
  EXPECT_EQ(console.AbsoluteColumn(), 14);
  EXPECT_EQ(console.AbsoluteRow(), 7);
  // Each position is just past an edge or at 0. The cursor must stay at 5,3 and not be clamped,
  // which would put 6,1 at 5,1.
  for (auto [column, row] : {std::pair{6, 1}, {0, 1}, {1, 4}, {1, 0}}) {
    console.GotoCell(column, row);
    EXPECT_EQ(console.CursorColumn(), 5);
    EXPECT_EQ(console.CursorRow(), 3);
  }
}

// The low four bits hold the text colour, the next three the background and the top bit the blink.
// So 20 on 0 is 16 + 4, giving 0x84, and a background of 9 keeps only its low three bits, giving
// 0x10.
TEST_F(ConsoleTest, ColoursMakeTheAttribute) {
  struct Case {
    int text, back;
    std::uint8_t attribute;
  };
  static const Case kCases[] = {
      {14, 1, 0x1E}, {15, 15, 0x7F},  // a background of 15 is light grey
      {20, 0, 0x84},                  // 16 and above blink
      {31, 7, 0xFF}, {0, 9, 0x10},
  };
  for (const Case& c : kCases) {
    console.SetTextColour(c.text);
    console.SetBackColour(c.back);
    EXPECT_EQ(console.attribute(), c.attribute) << c.text << " on " << c.back;
  }
  console.SetTextColour(20);
  console.SetBackColour(2);
  console.SetTextColour(3);
  EXPECT_EQ(console.attribute(), 0x23);  // blink cleared, background kept
  console.SetTextColour(16 + 3);
  // Blink 0x80, background 0x50 and text 3 add up to 0xD3.
  console.SetBackColour(5);
  EXPECT_EQ(console.attribute(), 0xD3);  // the background keeps the blink
}

TEST_F(ConsoleTest, ClearingFillsOnlyTheWindowOrTheRestOfTheLine) {
  FillWithPattern(ui.cells);
  console.SetWindow(10, 5, 14, 7);
  console.SetTextColour(0);
  console.SetBackColour(7);
  // Cell 3,2 of the window is column 12, row 6 of the screen, so clearing to the line's end blanks
  // columns 12 to 14 and leaves 11 and 15.
  console.GotoCell(3, 2);
  console.ClearToLineEnd();
  EXPECT_EQ(ScreenText(ui.cells, 12, 6, 3), "   ");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 12, 6, 14, 6, 0x70), "");
  EXPECT_NE(ui.cells.Char(11, 6), ' ');
  EXPECT_NE(ui.cells.Char(15, 6), ' ');
  // Clearing a line leaves the cursor in place, unlike clearing the window, which sends it to 1,1.
  EXPECT_EQ(console.CursorColumn(), 3);

  console.ClearWindow();
  EXPECT_EQ(RectText(ui.cells, 10, 5, 14, 7), "     \n     \n     \n");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 5, 14, 7, 0x70), "");
  EXPECT_NE(ui.cells.Char(9, 5), ' ');
  EXPECT_NE(ui.cells.Char(10, 8), ' ');
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST_F(ConsoleTest, WritesCharactersAndNumbers) {
  console.GotoCell(1, 2);
  console.WriteNumber(-42);
  console.WriteChar(251);
  console.WriteNumber(0);
  // The literal is split because a hex escape takes in every hex digit that follows; joined, the 0
  // would become part of it.
  EXPECT_EQ(ScreenText(ui.cells, 1, 2, 5),
            "-42\xFB"
            "0");
}

TEST_F(ConsoleTest, PresentHandsOverTheCellsAndTheAbsoluteCursor) {
  console.SetWindow(10, 5, 14, 7);
  console.WriteText("x");
  console.GotoCell(2, 3);
  SetCursorVisible(ui, true);
  Present(ui);
  // The cursor is handed over in screen positions: cell 2,3 of this window is column 11, row 7.
  EXPECT_EQ(platform.presented().bytes, ui.cells.bytes);
  EXPECT_EQ(platform.presentedCursor().column, 11);
  EXPECT_EQ(platform.presentedCursor().row, 7);
  EXPECT_TRUE(platform.presentedCursor().visible);
  SetCursorVisible(ui, false);
  Present(ui);
  EXPECT_FALSE(platform.presentedCursor().visible);
}

TEST_F(ConsoleTest, ScreenCopiesPutBackTheirCellsOnly) {
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  ScreenImage image;
  image.Save(ui.cells);
  // A second, smaller copy of the same screen, restored first. The blank cells just right of it
  // and below it show that it puts back nothing else.
  const SavedCells rect(ui.cells, 3, 4, 5, 6);
  console.ClearWindow();
  rect.Restore(ui.cells);
  EXPECT_EQ(ui.cells.Char(3, 4), before.Char(3, 4));
  EXPECT_EQ(ui.cells.Attr(5, 6), before.Attr(5, 6));
  EXPECT_EQ(ui.cells.Char(6, 6), ' ');
  EXPECT_EQ(ui.cells.Char(3, 7), ' ');
  image.Restore(ui.cells);
  EXPECT_EQ(ui.cells.bytes, before.bytes);
}

}  // namespace
}  // namespace qv
