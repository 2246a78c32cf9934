/*
 * Draws ShowMessage and AskYesNo boxes on a screen filled with a pattern and checks how they look,
 * which keys and clicks end them and what they leave behind. A test that queues a closing key
 * looks at the state after the box has gone; one without a key gets ScriptExhausted and finds the
 * box still presented. Both calls put the covered cells back, but they differ in the rest: a
 * message keeps the window as it was, while a question leaves the default window and a visible
 * cursor.
 */
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/screen_text.h"
#include "ui/input.h"

namespace qv {
namespace {

// The console's state a box must leave as it found it.
struct ConsoleState {
  WindowRect window;
  int column;
  int row;
  std::uint8_t attribute;
  bool cursorVisible;
};

ConsoleState StateOf(const TextConsole& console) {
  return {console.window(), console.CursorColumn(), console.CursorRow(), console.attribute(),
          console.cursorVisible()};
}

class BoxTest : public UiTest {
 protected:
  // The pattern makes a cell that is not put back show up. The window, cursor and colours are
  // given unusual values, so that a box which merely reset them would fail.
  BoxTest() {
    ui.input.mousePresent = 2;
    FillWithPattern(ui.cells);
    ui.console.SetWindow(3, 4, 70, 22);
    ui.console.GotoCell(9, 6);
    ui.console.SetTextColour(20);
    ui.console.SetBackColour(3);
  }
};

TEST_F(BoxTest, AMessagePutsBackEveryCellAndTheConsole) {
  const ScreenCells before = ui.cells;
  const ConsoleState state = StateOf(ui.console);
  platform.Key('a');
  ShowMessage(ui, "Too many records (1500)");
  EXPECT_EQ(ui.cells.bytes, before.bytes);
  const ConsoleState after = StateOf(ui.console);
  EXPECT_EQ(after.window, state.window);
  EXPECT_EQ(after.column, state.column);
  EXPECT_EQ(after.row, state.row);
  EXPECT_EQ(after.attribute, state.attribute);
  EXPECT_FALSE(ui.boxShadows);
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(BoxTest, AMessageIsARedFrameWithAGreyInsideAndAnOkMark) {
  // The frame takes columns 25-55 and rows 9-15, the inside columns 26-54. The shadow falls one
  // column right and one row down, so its bottom edge is row 16, columns 26-56.
  EXPECT_THROW(ShowMessage(ui, "Too many records (1500)"), ScriptExhausted);
  const ScreenCells& shown = platform.presented();
  EXPECT_EQ(ScreenText(shown, 25, 9, 2), "\xDA\xC4");
  EXPECT_EQ(ScreenText(shown, 54, 15, 2), "\xC4\xD9");
  EXPECT_EQ(CellsNotInAttr(shown, 25, 9, 55, 9, 0x04), "");
  EXPECT_EQ(ScreenText(shown, 26, 11, 29), " Too many records (1500)     ");
  EXPECT_EQ(CellsNotInAttr(shown, 26, 10, 54, 12, 0x70), "");
  EXPECT_EQ(ScreenText(shown, 37, 13, 6), "  OK  ");
  EXPECT_EQ(CellsNotInAttr(shown, 37, 13, 42, 13, 0x0F), "");
  EXPECT_EQ(CellsNotInAttr(shown, 26, 16, 56, 16, 0x07), "");  // the shadow
  EXPECT_EQ(platform.presentedCursor().column, 1);
  EXPECT_EQ(platform.presentedCursor().row, 1);
}

TEST_F(BoxTest, ANoticeIsGreenOnThePanelColour) {
  EXPECT_THROW(ShowMessage(ui, "MBTA data refreshed", MessageStyle::kNotice), ScriptExhausted);
  EXPECT_EQ(ui.cells.Attr(25, 9), 0x02);
  EXPECT_EQ(CellsNotInAttr(ui.cells, 26, 10, 54, 12, 0x1F), "");
}

TEST_F(BoxTest, ALongMessageIsCutAtTheFrame) {
  EXPECT_THROW(ShowMessage(ui, "This message is far too long to fit in the box"), ScriptExhausted);
  // The text begins at column 27, which leaves 28 cells before the frame at 55, and "This message
  // is far too long" is exactly 28 characters. The blank row below shows that the rest is not
  // wrapped.
  EXPECT_EQ(ScreenText(ui.cells, 27, 11, 29), "This message is far too long\xB3");
  EXPECT_EQ(ScreenText(ui.cells, 26, 12, 29), std::string(29, ' '));
}

TEST_F(BoxTest, AMessageIsDismissedByAnyKeyOrButtonAndTakesBothBytes) {
  struct Case {
    const char* name;
    void (*script)(ScriptedPlatform&);
  };
  static const Case kCases[] = {
      {"arrow", [](ScriptedPlatform& p) { p.Ext(scan::kDown); }},
      {"letter", [](ScriptedPlatform& p) { p.Key('q'); }},
      {"left click", [](ScriptedPlatform& p) { p.Click(30, 12); }},
      {"right click", [](ScriptedPlatform& p) { p.Click(30, 12, true); }},
  };
  for (const Case& c : kCases) {
    c.script(platform);
    // The z is there to be read after the box has gone. An arrow key arrives as two bytes, and if
    // the message took only the first, GetKey would not return z.
    platform.Key('z');
    ShowMessage(ui, "Full to 100");
    EXPECT_FALSE(ui.input.pendingScan) << c.name;
    EXPECT_EQ(GetKey(ui), 'z') << c.name;
  }
}

TEST_F(BoxTest, WhileQuittingAMessageGoesAtOnceButAFatalOneWaitsForARealKey) {
  ui.input.quitRequested = true;
  // The ordinary message reads nothing and leaves both keys queued. The fatal one then waits
  // despite the quit, is ended by F1 and leaves the b.
  platform.Ext(scan::kF1).Key('b');
  ShowMessage(ui, "could not update");
  EXPECT_FALSE(platform.ScriptDone());
  EXPECT_TRUE(ui.platform.KeyWaiting());

  const ScreenCells before = ui.cells;
  ShowMessage(ui, "Out of disk space", MessageStyle::kAlert, MessageWait::kFatal);
  EXPECT_EQ(ui.cells.bytes, before.bytes);
  EXPECT_EQ(ReadRawKey(ui), 'b');  // the extended key was taken whole
}

TEST_F(BoxTest, AQuestionPutsBackEveryCellAndShowsTheCursor) {
  for (const char* question : {"Are you sure?", " Save changes to database? "}) {
    const ScreenCells before = ui.cells;
    SetCursorVisible(ui, false);
    ui.console.SetWindow(3, 4, 70, 22);
    ui.console.GotoCell(9, 6);
    const std::uint8_t attribute = ui.console.attribute();
    platform.Key('n');
    bool cancelled = true;
    EXPECT_FALSE(AskYesNo(ui, question, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(ui.cells.bytes, before.bytes) << question;
    EXPECT_EQ(ui.console.window(), WindowRect{});
    // Column 9 of a window starting at 3 is 9 + 3 - 1 = 11, and row 6 of one starting at 4 is 6 +
    // 4 - 1 = 9.
    EXPECT_EQ(ui.console.AbsoluteColumn(), 11);  // the same screen cell as before
    EXPECT_EQ(ui.console.AbsoluteRow(), 9);
    EXPECT_EQ(ui.console.attribute(), attribute);
    EXPECT_TRUE(ui.console.cursorVisible());
    EXPECT_FALSE(ui.boxShadows);
  }
}

TEST_F(BoxTest, AQuestionInTheLowPlaceIsDrawnFiveRowsLower) {
  struct Case {
    const char* question;
    QuestionPlace place;
    // The other rows are counted from this one: question +2, answers +4, bottom edge +6, shadow
    // +7. The low box therefore ends on row 20 and its shadow on 21.
    int top;
  };
  for (const Case c : {Case{"Are you sure?", QuestionPlace::kLow, 14},
                       Case{"Delete this route?", QuestionPlace::kMiddle, 9}}) {
    bool cancelled = false;
    EXPECT_THROW(AskYesNo(ui, c.question, cancelled, c.place), ScriptExhausted);
    const ScreenCells& shown = platform.presented();
    const int t = c.top;
    EXPECT_EQ(ScreenText(shown, 25, t, 1), "\xDA") << c.question;
    EXPECT_EQ(ScreenText(shown, 55, t + 6, 1), "\xD9") << c.question;
    EXPECT_EQ(ui.cells.Attr(25, t), 0x02);
    EXPECT_EQ(ScreenText(shown, 27, t + 2, std::strlen(c.question)), c.question);
    EXPECT_EQ(ScreenText(shown, 26, t + 4, 29), " <Y>es     <N>o     <C>ancel ");
    // The three answers stand at columns 26-32, 36-41 and 45-54 with three cells between them; the
    // click cases further down try both ends of each.
    EXPECT_EQ(CellsNotInAttr(shown, 26, t + 4, 32, t + 4, 0x1F), "");
    EXPECT_EQ(CellsNotInAttr(shown, 33, t + 4, 35, t + 4, 0x70), "");
    EXPECT_EQ(CellsNotInAttr(shown, 36, t + 4, 41, t + 4, 0x1F), "");
    EXPECT_EQ(CellsNotInAttr(shown, 45, t + 4, 54, t + 4, 0x1F), "");
    EXPECT_EQ(CellsNotInAttr(shown, 26, t + 7, 56, t + 7, 0x07), "");  // the shadow
    EXPECT_FALSE(platform.presentedCursor().visible);
    // The exception cuts AskYesNo off before it can put the flag back, so the test does it for the
    // next pass.
    ui.boxShadows = false;
  }
}

struct AnswerCase {
  const char* name;
  void (*script)(ScriptedPlatform&);
  bool yes;
  // No and Cancel both make AskYesNo return false; this flag is what tells them apart.
  bool cancelled;
};

// Answers to a question whose box starts at row 9 (answers on row 13).
const AnswerCase kAnswers[] = {
    {"Y", [](ScriptedPlatform& p) { p.Key('Y'); }, true, false},
    {"y", [](ScriptedPlatform& p) { p.Key('y'); }, true, false},
    {"N", [](ScriptedPlatform& p) { p.Key('N'); }, false, false},
    {"n", [](ScriptedPlatform& p) { p.Key('n'); }, false, false},
    {"C", [](ScriptedPlatform& p) { p.Key('C'); }, false, true},
    {"c", [](ScriptedPlatform& p) { p.Key('c'); }, false, true},
    {"Escape", [](ScriptedPlatform& p) { p.Key(key::kEscape); }, false, true},
    {"right click", [](ScriptedPlatform& p) { p.Click(60, 2, true); }, false, true},
    {"click Yes", [](ScriptedPlatform& p) { p.Click(26, 13); }, true, false},
    {"click Yes end", [](ScriptedPlatform& p) { p.Click(32, 13); }, true, false},
    {"click No", [](ScriptedPlatform& p) { p.Click(36, 13); }, false, false},
    {"click No end", [](ScriptedPlatform& p) { p.Click(41, 13); }, false, false},
    {"click Cancel", [](ScriptedPlatform& p) { p.Click(45, 13); }, false, true},
    {"click Cancel end", [](ScriptedPlatform& p) { p.Click(54, 13); }, false, true},
    {"ignored first",
     [](ScriptedPlatform& p) {
       // The click at (34, 13) falls in the gap between Yes and No, and (30, 12) is one row above
       // the answers, so the question keeps waiting until the y.
       p.Key('x').Key(key::kEnter).Ext(scan::kDown).Click(34, 13).Click(30, 12).Key('y');
     },
     true, false},
};

TEST_F(BoxTest, AQuestionIsAnsweredByKeysAndClicks) {
  for (const AnswerCase& c : kAnswers) {
    c.script(platform);
    // Starts as the opposite of the expected value, so a call that left it unwritten would fail.
    bool cancelled = !c.cancelled;
    EXPECT_EQ(AskYesNo(ui, "Delete this route?", cancelled), c.yes) << c.name;
    EXPECT_EQ(cancelled, c.cancelled) << c.name;
    EXPECT_TRUE(platform.ScriptDone()) << c.name;
    EXPECT_FALSE(ui.input.pendingScan) << c.name;
  }
}

TEST_F(BoxTest, AltXCancelsAQuestionInsideTheManagerAndIsIgnoredOutside) {
  ui.input.quitUnwinds = true;
  platform.Ext(scan::kAltX);
  bool cancelled = false;
  EXPECT_FALSE(AskYesNo(ui, "Are you sure?", cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(ui.input.quitRequested);

  // Clears both quitUnwinds and the request made above; with neither set, Alt-X is no answer and
  // the question goes on to the y.
  ui.input = InputState{};
  platform.Ext(scan::kAltX).Key('y');
  EXPECT_TRUE(AskYesNo(ui, "Are you sure?", cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(ui.input.quitRequested);
}

TEST_F(BoxTest, ALongQuestionIsCutAtTheFrame) {
  bool cancelled = false;
  EXPECT_THROW(AskYesNo(ui, "Do you really want to remove this system?", cancelled),
               ScriptExhausted);
  EXPECT_EQ(ScreenText(ui.cells, 27, 11, 29), "Do you really want to remove\xB3");
}

}  // namespace
}  // namespace qv
