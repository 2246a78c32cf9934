/*
 * Drives EditLine with scripted keys and mouse clicks and compares the returned text, the screen
 * cells and the cursor with expected values. A test first queues its input on the platform, then
 * calls EditLine, which consumes it, and then reads ui.cells for the state after the edit or
 * platform.presented() for the picture last shown while the editor waited. The fixtures build on
 * one another: the base one sets the attribute and the starting cell, one narrows the window so
 * that texts wrap, and one turns the mouse on. An edit starts at the console cursor and leaves it
 * elsewhere, so tests that depend on the position place it again before the next edit. The closing
 * test covers NormaliseEntry on its own, without the fixtures.
 */
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/program_stop.h"
#include "support/screen_text.h"

namespace qv {
namespace {

constexpr std::uint8_t kFieldLook = 0x70;  // black on light grey, as the callers set it

// Keys written as text: ordinary characters stand for themselves, <name> for the keys below.
void Script(ScriptedPlatform& platform, std::string_view keys) {
  // HOME and END are given by bare scan codes. Together with TAB, DEL127 and HIGH they serve the
  // case that expects the editor to ignore them.
  static const std::map<std::string_view, KeyEvent> kNamed = {
      {"L", Extended(scan::kLeft)},
      {"R", Extended(scan::kRight)},
      {"U", Extended(scan::kUp)},
      {"D", Extended(scan::kDown)},
      {"CL", Extended(scan::kCtrlLeft)},
      {"CR", Extended(scan::kCtrlRight)},
      {"INS", Extended(scan::kInsert)},
      {"DEL", Extended(scan::kDelete)},
      {"HOME", Extended(71)},
      {"END", Extended(79)},
      {"BS", Ordinary(key::kBackspace)},
      {"TAB", Ordinary(key::kTab)},
      {"ENTER", Ordinary(key::kEnter)},
      {"ESC", Ordinary(key::kEscape)},
      {"DEL127", Ordinary(127)},
      {"HIGH", Ordinary(0x8E)},
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != '<') {
      platform.Key(static_cast<std::uint8_t>(keys[i]));
      continue;
    }
    // For "<R>x" the '<' is at 0 and end is 2, so the name is the one character at 1. A '<' starts
    // a name wherever it stands, so it cannot be typed as text and needs its '>'.
    const std::size_t end = keys.find('>', i);
    // at() throws on a name that is not in the table, so a misspelt key fails the test instead of
    // queuing something else.
    const KeyEvent key = kNamed.at(keys.substr(i + 1, end - i - 1));
    if (key.extended()) {
      platform.Ext(key.scan);
    } else {
      platform.Key(key.code);
    }
    // Leaves i on the '>'; the loop's own increment then steps to the character after it.
    i = end;
  }
}

class LineEditorTest : public UiTest {
 protected:
  LineEditorTest() {
    ClearScreen();
    ui.console.SetAttribute(kFieldLook);
    ui.console.GotoCell(kColumn, kRow);
  }

  // Clears in 0x07 and then puts the caller's attribute back. Cells the editor writes in
  // kFieldLook can then be told from cells it left alone, which the attribute checks rely on.
  void ClearScreen() {
    const std::uint8_t attribute = ui.console.attribute();
    ui.console.SetAttribute(0x07);
    ui.console.ClearWindow();
    ui.console.SetAttribute(attribute);
  }

  // Edits `offered` at (10, 5) of the whole screen with the keys and then Enter, unless
  // they end with Escape.
  std::string Edit(std::string offered, int maxLength, std::string_view keys) {
    // All input has to be queued before EditLine runs, because the call returns only when the edit
    // has ended.
    Script(platform, keys);
    // Escape ends the edit by itself; an Enter queued after it would stay unread and make
    // ScriptDone() false.
    if (!keys.ends_with("<ESC>")) platform.Key(key::kEnter);
    EditLine(ui, offered, static_cast<int>(offered.size()), maxLength, ui.insertMode);
    return offered;
  }

  static constexpr int kColumn = 10;
  static constexpr int kRow = 5;
};

// Without a mouse every wait shows the screen, so what was shown last is the field just
// before the final key.
TEST_F(LineEditorTest, TheKeysEditTheText) {
  struct Case {
    const char* name;
    const char* offered;
    int maxLength;
    bool insert;
    const char* keys;
    const char* text;
    int cursorColumn;  // just before the Enter
  };
  // Position 1 is column 10, so the cursor column is 9 plus the position. In "<R>x" on "park",
  // Right moves to 2, x replaces the a, and the cursor goes on to 3, column 12. Without the Right,
  // x would replace the whole offered text. With insert on and maxLength 3, "<R>x" turns "abc"
  // into "axb": the c is pushed out.
  static const Case kCases[] = {
      {"the first key typed replaces an offered text", "park st", 30, false, "x", "x", 11},
      {"Left on the first character is no first key", "park", 30, false, "<L>x", "x", 11},
      {"after Right the text is edited", "park", 30, false, "<R>x", "pxrk", 12},
      {"after Right and Left too", "park", 30, false, "<R><L>x", "xark", 11},
      {"Backspace, Delete, Up, Down and Insert are no first key", "park", 30, false,
       "<BS><DEL><U><D><INS><INS>x", "x", 11},
      {"Right stops one past the end", "ab", 30, false, "<R><R><R><R>c", "abc", 13},
      {"typing at the end lengthens", "", 30, false, "north", "north", 15},
      {"Backspace past the end shortens", "park", 30, false, "<R><R><R><R><BS>", "par", 13},
      {"Backspace twice past the end", "park", 30, false, "<R><R><R><R><BS><BS>", "pa", 12},
      {"Backspace on the last character blanks it and goes back", "park", 30, false,
       "<R><R><R><BS>", "par", 12},
      {"Backspace inside blanks the character before the cursor", "park", 30, false, "<R><R><BS>",
       "p rk", 11},
      {"Backspace at the start does nothing", "park", 30, false, "<R><L><BS>", "park", 10},
      {"Delete closes the gap", "park", 30, false, "<R><DEL>", "prk", 11},
      {"Delete on the last character", "park", 30, false, "<R><R><R><DEL>", "par", 13},
      {"Delete past the end does nothing", "ab", 30, false, "<R><R><DEL>", "ab", 12},
      {"insert mode pushes the rest right", "park", 30, true, "<R>x", "pxark", 12},
      {"Insert switches the mode", "park", 30, false, "<INS><R>xy", "pxyark", 13},
      {"insert on a full text loses its last character", "abc", 3, true, "<R>x", "axb", 12},
      {"insert at the last position overwrites it", "abc", 3, true, "<R><R>x", "abx", 12},
      {"overwrite at the longest length stays on the last position", "abc", 3, false, "<R><R>xy",
       "aby", 12},
      {"maxLength 1 never moves past the one position", "a", 1, false, "<R>bc", "c", 10},
      {"maxLength below 1 counts as 1", "", 0, false, "xy", "y", 10},
      {"insert with maxLength 1", "a", 1, true, "bc", "c", 10},
      {"Ctrl-Right goes to the next word", "north station", 30, false, "<CR>X", "north Xtation",
       17},
      {"Ctrl-Right from the last word goes past the end", "ab cd", 30, false, "<CR><CR>!", "ab cd!",
       16},
      {"Ctrl-Right before trailing blanks stops after the last word", "ab  ", 30, false, "<CR>x",
       "abx ", 13},
      {"Ctrl-Right on a full text stays", "ab", 2, false, "<R><CR>", "ab", 11},
      {"the signs between Z and a are word characters", "x-y_z", 30, false, "<CR><CR>!", "x-y_z!",
       16},
      {"Ctrl-Left goes to the start of the word", "north station", 30, false, "<CR><CR><CL>",
       "north station", 16},
      {"Ctrl-Left in the first word goes to the start", "north station", 30, false, "<CR><L><CL>",
       "north station", 10},
      {"Ctrl-Left past trailing blanks goes after the last word", "ab   ", 30, false,
       "<R><R><R><R><R><CL>", "ab   ", 12},
      {"Ctrl-Left is a first key", "park", 30, false, "<CL>x", "xark", 11},
      {"other keys are ignored", "park", 30, false, "<TAB><HOME><END><DEL127><HIGH>", "park", 10},
      {"Up and Down stay on a one-row text", "park", 30, false, "<R><U><D>", "park", 11},
  };
  ui.input.mousePresent = 0;
  for (const Case& c : kCases) {
    // Set for each case, because the Insert key switches the mode and a case must not depend on
    // the keys of the one before.
    ui.insertMode = c.insert;
    // After an Enter the cursor stands at column 1 below the text, so without this the next case
    // would be edited in the wrong place.
    ui.console.GotoCell(kColumn, kRow);
    const std::string text = Edit(c.offered, c.maxLength, c.keys);
    EXPECT_EQ(text, c.text) << c.name;
    // Only as many cells as the text is long are compared, so characters left behind to the right
    // of a shortened text do not show here; TheScreenFollowsTheText looks at those.
    EXPECT_EQ(ScreenText(platform.presented(), kColumn, kRow, static_cast<int>(text.size())), text)
        << c.name;
    EXPECT_EQ(platform.presentedCursor().column, c.cursorColumn) << c.name;
    EXPECT_EQ(platform.presentedCursor().row, kRow) << c.name;
    // Keys left over would mean that the edit ended before the final Enter.
    EXPECT_TRUE(platform.ScriptDone()) << c.name;
  }
}

TEST_F(LineEditorTest, TheScreenFollowsTheText) {
  ui.input.mousePresent = 0;
  struct Case {
    const char* name;
    const char* offered;
    const char* keys;
    const char* field;  // columns 10-21
  };
  // The offered text has 11 characters and the field 12 columns, so what a shorter text leaves
  // behind is seen too. Escape empties the returned text but not the screen, hence "pzrk street "
  // in the last case.
  static const Case kCases[] = {
      {"the first key blanks the offered text", "park street", "x", "x           "},
      {"Delete writes the tail and a blank", "park street", "<R><DEL>", "prk street  "},
      {"Backspace inside leaves a blank", "park street", "<R><R><BS>", "p rk street "},
      {"Escape leaves the old characters", "park street", "<R>z<ESC>", "pzrk street "},
  };
  for (const Case& c : kCases) {
    // Removes the previous case's characters, which would otherwise count as part of this one's
    // field.
    ClearScreen();
    ui.console.GotoCell(kColumn, kRow);
    Edit(c.offered, 30, c.keys);
    EXPECT_TRUE(platform.ScriptDone()) << c.name;
    EXPECT_EQ(ScreenText(ui.cells, kColumn, kRow, 12), c.field) << c.name;
    // Checks columns 10 to 20, the 11 cells of the offered text. Cells blanked by the edit must
    // keep the field's attribute; column 21 lies outside the text and is still in 0x07.
    EXPECT_EQ(CellsNotInAttr(ui.cells, kColumn, kRow, kColumn + 10, kRow, kFieldLook), "")
        << c.name;
  }
}

TEST_F(LineEditorTest, EscapeGivesAnEmptyText) {
  EXPECT_EQ(Edit("park", 30, "<R>x<ESC>"), "");
  EXPECT_EQ(Edit("park", 30, "<ESC>"), "");
  ui.input.mousePresent = 2;
  // Enter still accepts with the mouse on, so the empty text further down comes from the right
  // button and not from the mouse setting.
  EXPECT_EQ(Edit("park", 30, "<R>x"), "pxrk");  // the Enter key
  std::string text = "park";
  Script(platform, "<R>x");
  platform.Click(40, 20, true);  // the right button
  EditLine(ui, text, 4, 30, ui.insertMode);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(LineEditorTest, TheLengthPassedIsTheLengthEdited) {
  // A place offered with the cursor value 0: shown, but Enter gives nothing.
  std::string text = "12";
  platform.Key(key::kEnter);
  EditLine(ui, text, 0, 2, ui.insertMode);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ScreenText(ui.cells, kColumn, kRow, 2), "12");

  // Only the first two characters, "pa", count as the text. Two Rights reach position 3, just past
  // them, x is added there, and the "rk" beyond the passed length is dropped.
  text = "park";
  ui.console.GotoCell(kColumn, kRow);
  Script(platform, "<R><R>x<ENTER>");
  EditLine(ui, text, 2, 30, ui.insertMode);
  EXPECT_EQ(text, "pax");
}

TEST_F(LineEditorTest, TheCursorEndsHiddenAtColumnOneBelowTheText) {
  struct Case {
    int column;
    int row;
    std::size_t length;
    int endRow;
  };
  // From column 60 a row has room for 21 characters, so 21 end on row 5 and leave the cursor on
  // row 6, while the 22nd wraps and makes it 7. From column 1 the same step comes between 80 and
  // 81. A text on row 25 has no row below, so the cursor stays on 25.
  static const Case kCases[] = {
      {10, 5, 4, 6}, {60, 5, 21, 6}, {60, 5, 22, 7}, {1, 5, 80, 6}, {1, 5, 81, 7}, {5, 25, 4, 25},
  };
  for (const Case& c : kCases) {
    ui.console.GotoCell(c.column, c.row);
    std::string text(c.length, 'a');
    platform.Key(key::kEnter);
    EditLine(ui, text, static_cast<int>(c.length), 255, ui.insertMode);
    EXPECT_EQ(ui.console.CursorColumn(), 1) << c.column << " " << c.length;
    EXPECT_EQ(ui.console.CursorRow(), c.endRow) << c.column << " " << c.length;
    EXPECT_FALSE(ui.console.cursorVisible());
  }
}

// A window 20 columns wide and 5 rows high at screen columns 11-30, rows 6-10.
class WrappingTest : public LineEditorTest {
 protected:
  // After SetWindow the cursor is at the window's first cell, where a test without its own
  // GotoCell starts. Console positions count from the window's corner, while presentedCursor() and
  // the cell helpers use screen columns and rows.
  WrappingTest() {
    ui.input.mousePresent = 0;
    ui.console.SetWindow(11, 6, 30, 10);
  }
};

TEST_F(WrappingTest, ALongTextRunsOnOverTheRowsAndUpAndDownMoveByTheWidth) {
  const std::string offered = std::string(20, 'a') + std::string(20, 'b') + "ccccc";
  std::string text = offered;
  // Right and Left return to position 1 but stop the next character from replacing the whole text.
  // Two Downs lead to 41, X overwrites the first c and moves to 42, and the third Down has no text
  // below and stays. Up gives 22, Left 21, and Y overwrites the first b.
  Script(platform, "<R><L><D><D>X<D><U><L>Y<ENTER>");
  EditLine(ui, text, static_cast<int>(text.size()), 60, ui.insertMode);
  EXPECT_EQ(text, std::string(20, 'a') + "Y" + std::string(19, 'b') + "Xcccc");
  EXPECT_EQ(RectText(ui.cells, 11, 6, 30, 8), std::string(20, 'a') + "\nY" + std::string(19, 'b') +
                                                  "\nXcccc" + std::string(15, ' ') + "\n");
  EXPECT_EQ(platform.presentedCursor().column, 12);  // after the Y
  EXPECT_EQ(platform.presentedCursor().row, 7);
  EXPECT_EQ(ui.console.CursorRow(), 4);  // below the text's three rows
}

TEST_F(WrappingTest, DownStopsAtTheEndOfTheText) {
  struct Case {
    const char* name;
    int length;
    int maxLength;
    int cursorRow;  // screen row after a Down from the first position
  };
  // Down adds 20, the window's width, if the new position is at most one past the text and within
  // maxLength. From position 1 it aims at 21: allowed for 25 characters and for 20, where 21 is
  // the cell just after the text, but not for 19. With maxLength 20 there is no position 21.
  static const Case kCases[] = {
      {"the row below holds text", 25, 60, 7},
      {"the cell after the text is the first below", 20, 60, 7},
      {"the row below is empty", 19, 60, 6},
      {"a full text ends on its last character", 20, 20, 6},
  };
  for (const Case& c : kCases) {
    ui.console.GotoCell(1, 1);
    std::string text(static_cast<std::size_t>(c.length), 'a');
    Script(platform, "<D><ENTER>");
    EditLine(ui, text, c.length, c.maxLength, ui.insertMode);
    EXPECT_EQ(platform.presentedCursor().row, c.cursorRow) << c.name;
  }
}

TEST_F(WrappingTest, TypingIntoTheBottomRightCellScrollsTheWindowFirst) {
  ui.console.SetWindow(11, 6, 30, 7);  // two rows
  ui.console.SetAttribute(kFieldLook);
  std::string typed;
  // Forty characters fill both rows of 20 exactly, so the next one has no cell until the window
  // scrolls.
  for (int i = 0; i < 40; ++i) typed += static_cast<char>('A' + i % 26);
  std::string text;
  // No Enter follows: the editor's next wait finds the script empty and throws, which leaves the
  // picture after the Up in presented() for the checks below.
  Script(platform, typed + "!<U>");
  EXPECT_THROW(EditLine(ui, text, 0, 60, ui.insertMode), ScriptExhausted);
  // Characters 21-40 on the top row, the 41st alone below.
  EXPECT_EQ(RectText(platform.presented(), 11, 6, 30, 7),
            typed.substr(20) + "\n!" + std::string(19, ' ') + "\n");
  // The row that the scroll brought in must have the field's attribute as well, not only the cell
  // with the "!".
  EXPECT_EQ(CellsNotInAttr(platform.presented(), 11, 7, 30, 7, kFieldLook), "");
  // Up from position 42 is position 22, in the same text cells.
  EXPECT_EQ(platform.presentedCursor().column, 12);
  EXPECT_EQ(platform.presentedCursor().row, 6);
}

TEST_F(WrappingTest, InsertingIntoAFullBottomRowScrollsTheWindow) {
  ui.console.SetWindow(11, 6, 30, 7);
  ui.insertMode = true;
  std::string text = std::string(20, 'a') + std::string(19, 'b');
  // Right, Left and Down put the cursor at position 21 without replacing the text. Inserting X
  // there makes 40 characters, which fill the last cell of the window, so it scrolls by one row:
  // the a's leave the top and the bottom row is blank.
  Script(platform, "<R><L><D>X<ENTER>");
  EditLine(ui, text, static_cast<int>(text.size()), 60, ui.insertMode);
  EXPECT_EQ(text, std::string(20, 'a') + "X" + std::string(19, 'b'));
  EXPECT_EQ(RectText(ui.cells, 11, 6, 30, 7),
            "X" + std::string(19, 'b') + "\n" + std::string(20, ' ') + "\n");
  EXPECT_EQ(platform.presentedCursor().column, 12);
  EXPECT_EQ(platform.presentedCursor().row, 6);
}

// A field on the screen's last row that runs past column 80: the screen stays where it is
// and the text runs on out of sight.
TEST_F(LineEditorTest, AFieldOnTheLastRowNeverMovesTheScreen) {
  ui.input.mousePresent = 0;
  // The pattern gives the other rows content, so that a scroll would show up in the comparison
  // with the copy taken below.
  FillWithPattern(ui.cells);
  ui.console.SetWholeScreen();
  ui.console.GotoCell(64, 25);
  const ScreenCells before = ui.cells;
  std::string text;
  Script(platform, "abcdefghijklmnopqrstu<ENTER>");
  EditLine(ui, text, 0, 30, ui.insertMode);
  EXPECT_EQ(text, "abcdefghijklmnopqrstu");
  // Columns 64 to 80 hold 17 characters, a to q; r to u are in the text but have no cell.
  EXPECT_EQ(RectText(ui.cells, 64, 25, 80, 25), "abcdefghijklmnopq\n");
  // Stops before the last row, since the field itself changes that one.
  for (int row = 1; row < kScreenRows; ++row) {
    ASSERT_EQ(RectText(ui.cells, 1, row, 80, row), RectText(before, 1, row, 80, row)) << row;
  }
}

class MouseTest : public LineEditorTest {
 protected:
  MouseTest() { ui.input.mousePresent = 2; }

  // The typed "ab" tells the outcomes of a click apart: an empty text means Escape, "ab" means
  // that the click accepted the typing, and a number means that a listed stop was picked.
  std::string TypeThenClick(int column, int row) {
    std::string text;
    ui.console.GotoCell(kColumn, kRow);
    platform.Text("ab").Click(column, row);
    EditLine(ui, text, 0, 2, ui.insertMode);
    return text;
  }
};

TEST_F(MouseTest, TheLabelsActAsTheirKeys) {
  EXPECT_EQ(TypeThenClick(70, 1), "");  // Escape
  EXPECT_EQ(TypeThenClick(80, 1), "");
  EXPECT_EQ(TypeThenClick(69, 1), "ab");  // beside the label: the click accepts
  // quitUnwinds is not set here, so the quit label ends in a ProgramStop;
  // AQuitInsideTheManagerGivesAnEmptyText covers the other way.
  EXPECT_THROW(TypeThenClick(75, 3), ProgramStop);

  // F1: with no help file the message and the help box take an Escape each; the editor
  // then waits again with its cursor shown.
  std::string text = "park";
  ui.console.GotoCell(kColumn, kRow);
  platform.Click(71, 2).Key(key::kEscape).Key(key::kEscape);
  EXPECT_THROW(EditLine(ui, text, 4, 30, ui.insertMode), ScriptExhausted);
  EXPECT_TRUE(platform.presentedCursor().visible);
  EXPECT_EQ(platform.presentedCursor().column, kColumn);
  EXPECT_EQ(platform.presentedCursor().row, kRow);
  // substr counts from 0, so these are columns 26 to 35 of row 11; they must be blank again once
  // both boxes are closed.
  EXPECT_EQ(RowText(platform.presented(), 11).substr(25, 10), std::string(10, ' '));
}

// Inside the manager a quit unwinds like Escape: nothing half typed is kept.
TEST_F(MouseTest, AQuitInsideTheManagerGivesAnEmptyText) {
  ui.input.quitUnwinds = true;
  for (bool byLabel : {false, true}) {
    // A request left from the first round would make EditLine return at once, without reading the
    // second round's input.
    ui.input.quitRequested = false;
    std::string text = "park";
    ui.console.GotoCell(kColumn, kRow);
    Script(platform, "<R>x");
    if (byLabel) {
      platform.Click(78, 3);
    } else {
      platform.Ext(scan::kAltX);
    }
    EditLine(ui, text, 4, 30, ui.insertMode);
    EXPECT_EQ(text, "") << byLabel;
    EXPECT_TRUE(ui.input.quitRequested) << byLabel;
    EXPECT_FALSE(ui.console.cursorVisible()) << byLabel;
    // Right and x lead to position 3, column 12. Unlike after Enter, the cursor is not moved to
    // column 1 below the text.
    EXPECT_EQ(ui.console.CursorColumn(), kColumn + 2) << byLabel;  // hidden where it was
  }

  // A quit already pending: back at once, reading nothing, the cursor as it was.
  SetCursorVisible(ui, true);
  std::string text = "park";
  ui.console.GotoCell(kColumn, kRow);
  EditLine(ui, text, 4, 30, ui.insertMode);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(ui.console.cursorVisible());
}

TEST_F(MouseTest, AClickOnAListedStopAnswersWithItsNumber) {
  struct Case {
    int coreLine;
    int coreStops;
    int routeStops;
    int column;
    int row;
    const char* text;  // "ab": the click accepted what was typed
  };
  // A core list that starts on row 3 has 17 stops in its left column, rows 3 to 19, and goes on at
  // column 35: stop 18 is on row 3 and stop 33 on row 18. The route list is a single column from
  // row 4, so stop 12 is on row 15. A click beyond the count, or outside the columns, accepts the
  // typing.
  static const Case kCases[] = {
      {3, 20, 0, 2, 3, "1"},    {3, 20, 0, 20, 7, "5"},   {3, 20, 0, 34, 19, "17"},
      {3, 20, 0, 35, 3, "18"},  {3, 20, 0, 69, 5, "20"},  {3, 20, 0, 40, 6, "ab"},
      {3, 16, 0, 2, 19, "ab"},  {3, 33, 0, 69, 18, "33"}, {3, 33, 0, 35, 19, "ab"},
      {3, 33, 0, 1, 5, "ab"},   {3, 33, 0, 70, 5, "ab"},  {3, 33, 0, 10, 2, "ab"},
      {3, 33, 0, 10, 20, "ab"}, {0, 0, 12, 2, 4, "1"},    {0, 0, 12, 36, 15, "12"},
      {0, 0, 12, 10, 16, "ab"}, {0, 0, 12, 37, 5, "ab"},  {0, 0, 12, 5, 3, "ab"},
      {0, 0, 17, 5, 20, "17"},  {0, 0, 17, 5, 21, "ab"},  {0, 0, 0, 5, 5, "ab"},
  };
  for (const Case& c : kCases) {
    ui.coreStopPickLine = c.coreLine;
    ui.coreStopPickCount = c.coreStops;
    ui.routeStopPickCount = c.routeStops;
    EXPECT_EQ(TypeThenClick(c.column, c.row), c.text)
        << c.coreLine << " " << c.coreStops << " " << c.routeStops << " at " << c.column << ","
        << c.row;
  }
}

TEST(NormaliseEntryTest, TrimsAndLowersOnlyAToZ) {
  struct Case {
    const char* text;
    const char* normalised;
  };
  // '@', '[', '`' and '{' are the direct neighbours of the letter ranges and must stay as they
  // are, as must the byte 0x8E. Its literal is split because a hex escape would otherwise take in
  // the B that follows. Blanks between words are kept.
  static const Case kCases[] = {
      {"  Park ST ", "park st"},
      {"   ", ""},
      {"", ""},
      {"[Z]@`{", "[z]@`{"},
      {"\x8E"
       "B",
       "\x8E"
       "b"},
      {"a  b", "a  b"},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    NormaliseEntry(text);
    EXPECT_EQ(text, c.normalised) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace qv
