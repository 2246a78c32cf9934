/*
 * Checks the drawing of framed boxes: the frame characters, the colours chosen by the colour code,
 * the clearing of the inside and the shadow. The box is given in absolute screen positions
 * whatever window is set. The tests draw into the shared cells and then read them, often against a
 * copy taken before the call to show that nothing else changed. Drawing also changes the console's
 * window, colours and cursor, so the tests set those again where the result depends on them.
 */
#include "ui/draw_box.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"

namespace qv {
namespace {

class DrawBoxTest : public UiTest {
 protected:
  // Every cell that differs from `before`, outside the rectangle (absolute, inclusive).
  std::string ChangedOutside(const ScreenCells& before, int left, int top, int right,
                             int bottom) const {
    // Stays empty when nothing changed, so tests compare with "" and a failure lists the
    // positions. A change of attribute alone counts too, which is how a stray shadow is caught.
    std::string changed;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (column >= left && column <= right && row >= top && row <= bottom) continue;
        if (ui.cells.Char(column, row) != before.Char(column, row) ||
            ui.cells.Attr(column, row) != before.Attr(column, row)) {
          changed += "(" + std::to_string(column) + "," + std::to_string(row) + ") ";
        }
      }
    }
    return changed;
  }
};

TEST_F(DrawBoxTest, DrawsTheFrameAndLeavesWholeScreenBoxColoursAndCursorAtTheCorner) {
  // A window well away from the box, to show that the box is neither shifted into it nor clipped
  // by it, and that it is not put back afterwards.
  ui.console.SetWindow(30, 10, 40, 12);
  DrawBox(ui, 3, 10, 5, 20, 9, true);
  EXPECT_EQ(RectText(ui.cells, 10, 5, 20, 9),
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF\n"
            "\xB3         \xB3\n"
            "\xB3         \xB3\n"
            "\xB3         \xB3\n"
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9\n");
  EXPECT_EQ(ui.console.window(), WindowRect{});
  EXPECT_EQ(ui.console.attribute(), 0x0F);
  // The window is now the whole screen, so these are also the absolute position of the box's top
  // left corner.
  EXPECT_EQ(ui.console.CursorColumn(), 10);
  EXPECT_EQ(ui.console.CursorRow(), 5);
}

TEST_F(DrawBoxTest, ColourCodesChooseFrameAndBackground) {
  struct Case {
    std::uint8_t code;
    std::uint8_t frame;   // the frame cells and the attribute after
    std::uint8_t inside;  // blanks on the box background, in the text colour before (black)
  };
  static const Case kCases[] = {
      {7, 0x1F, 0x10},  // white on panelBack (blue)
      {3, 0x0F, 0x00},  // white on black
      {0, 0x70, 0x70},  // black on light grey
      {6, 0x6F, 0x60},  // white on altBoxBack (brown)
      {4, 0x04, 0x00},  // any other code: that colour on black
      {15, 0x0F, 0x00},
  };
  for (const Case& c : kCases) {
    // The cleared inside takes the text colour set before the call, so it must be set again each
    // time: the previous box left its frame colour behind. With black, the low digit of the inside
    // attribute is 0.
    ui.console.SetTextColour(0);
    ui.console.SetBackColour(0);
    DrawBox(ui, c.code, 10, 5, 20, 9, true);
    // The top and bottom rows include the corners; the two side checks cover rows 6 to 8 between
    // them.
    EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 5, 20, 5, c.frame), "") << int(c.code);
    EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 9, 20, 9, c.frame), "") << int(c.code);
    EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 6, 10, 8, c.frame), "") << int(c.code);
    EXPECT_EQ(CellsNotInAttr(ui.cells, 20, 6, 20, 8, c.frame), "") << int(c.code);
    EXPECT_EQ(CellsNotInAttr(ui.cells, 11, 6, 19, 8, c.inside), "") << int(c.code);
    EXPECT_EQ(ui.console.attribute(), c.frame) << int(c.code);
  }
}

TEST_F(DrawBoxTest, AMonochromePaletteMakesCodeSevenWhiteOnBlack) {
  ui.palette = MonochromePalette();
  // With white text set beforehand, the blanks inside get the same attribute as the frame, so one
  // check covers the whole box.
  ui.console.SetTextColour(15);
  DrawBox(ui, 7, 10, 5, 20, 9, true);
  EXPECT_EQ(CellsNotInAttr(ui.cells, 10, 5, 20, 9, 0x0F), "");
}

TEST_F(DrawBoxTest, WithoutClearingTheInsideKeepsItsCells) {
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  DrawBox(ui, 3, 10, 5, 20, 9, false);
  EXPECT_EQ(ChangedOutside(before, 10, 5, 20, 9), "");
  // The frame takes rows 5 and 9 and columns 10 and 20, which leaves columns 11 to 19 of rows 6 to
  // 8 as the inside.
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(ScreenText(ui.cells, 11, row, 9), ScreenText(before, 11, row, 9));
    for (int column = 11; column <= 19; ++column) {
      EXPECT_EQ(ui.cells.Attr(column, row), before.Attr(column, row));
    }
  }
}

TEST_F(DrawBoxTest, TheShadowOnlyRecoloursTheCellsBelowAndRight) {
  FillWithPattern(ui.cells);
  const ScreenCells before = ui.cells;
  ui.boxShadows = true;
  DrawBox(ui, 7, 10, 5, 20, 9, true);
  // The permitted area is one column and one row larger than the box, to take in the shadow at
  // column 21 and row 10.
  EXPECT_EQ(ChangedOutside(before, 10, 5, 21, 10), "");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 11, 10, 21, 10, 0x07), "");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 21, 6, 21, 10, 0x07), "");
  // The shadow changes attributes only, so the characters under it must still be those of the
  // pattern.
  EXPECT_EQ(ScreenText(ui.cells, 11, 10, 11), ScreenText(before, 11, 10, 11));
  EXPECT_EQ(RectText(ui.cells, 21, 6, 21, 10), RectText(before, 21, 6, 21, 10));
  EXPECT_EQ(ui.cells.Attr(10, 10), before.Attr(10, 10));  // the shadow is offset by one
  EXPECT_EQ(ui.cells.Attr(21, 5), before.Attr(21, 5));
}

// A box that asks for its shadow has it, or not, whatever the screen under it does.
TEST_F(DrawBoxTest, ABoxMayCastItsShadowOrNoneWhateverTheScreen) {
  for (const bool screenShadows : {false, true}) {
    ui.boxShadows = screenShadows;
    FillWithPattern(ui.cells);
    ScreenCells before = ui.cells;
    DrawBox(ui, 7, 10, 5, 20, 9, true, BoxShadow::kAlways);
    EXPECT_EQ(CellsNotInAttr(ui.cells, 11, 10, 21, 10, 0x07), "") << screenShadows;
    EXPECT_EQ(CellsNotInAttr(ui.cells, 21, 6, 21, 10, 0x07), "") << screenShadows;

    // Puts the pattern back and takes a new copy, because the first box and its shadow are still
    // on the screen.
    FillWithPattern(ui.cells);
    before = ui.cells;
    DrawBox(ui, 7, 10, 5, 20, 9, true, BoxShadow::kNever);
    EXPECT_EQ(ChangedOutside(before, 10, 5, 20, 9), "") << screenShadows;
    // The argument overrides the setting for one box and must not change it for the next.
    EXPECT_EQ(ui.boxShadows, screenShadows);
  }
}

TEST_F(DrawBoxTest, NoShadowWhenTheBoxTouchesTheBottomRowOrTheRightColumn) {
  struct Case {
    int left, top, right, bottom;
  };
  // Touching one edge drops the whole shadow, not just the part that would fall off the screen:
  // the first box has room at column 21 and still gets none.
  static const Case kCases[] = {{10, 20, 20, 25}, {70, 5, 80, 9}, {70, 20, 80, 25}};
  ui.boxShadows = true;
  for (const Case& c : kCases) {
    FillWithPattern(ui.cells);
    const ScreenCells before = ui.cells;
    DrawBox(ui, 7, c.left, c.top, c.right, c.bottom, true);
    EXPECT_EQ(ChangedOutside(before, c.left, c.top, c.right, c.bottom), "")
        << c.left << "," << c.top;
  }
}

TEST_F(DrawBoxTest, ABoxOneCellWideOrHighHasOnlyCorners) {
  struct Case {
    int left, top, right, bottom;
    const char* text;
  };
  // A box two cells wide or high is all frame. Columns 10 to 11 by rows 5 to 6 give the four
  // corners, and each extra row or column adds only side or edge characters.
  static const Case kCases[] = {
      {10, 5, 11, 6, "\xDA\xBF\n\xC0\xD9\n"},
      {10, 5, 11, 8, "\xDA\xBF\n\xB3\xB3\n\xB3\xB3\n\xC0\xD9\n"},
      {10, 5, 13, 6, "\xDA\xC4\xC4\xBF\n\xC0\xC4\xC4\xD9\n"},
  };
  for (const Case& c : kCases) {
    FillWithPattern(ui.cells);
    const ScreenCells before = ui.cells;
    // This window holds the box and many pattern cells around it, so clearing it by mistake would
    // show up as changes outside the box.
    ui.console.SetWindow(1, 1, 40, 12);
    // Nothing is inside, so nothing is cleared: not the caller's window either.
    DrawBox(ui, 3, c.left, c.top, c.right, c.bottom, true);
    EXPECT_EQ(RectText(ui.cells, c.left, c.top, c.right, c.bottom), c.text);
    EXPECT_EQ(ChangedOutside(before, c.left, c.top, c.right, c.bottom), "");
  }
}

}  // namespace
}  // namespace qv
