/*
 * Checks EditStopField, the editor of one stop name, through its returned requests, the text it
 * changes in place, the host calls and the screen. Tests describe keys and clicks as Input values,
 * FieldScreen::Script queues them in the fake platform, and Edit then places the field and runs
 * the editor on them. The queue must be filled before Edit; if it runs dry while the editor waits,
 * ScriptExhausted is thrown, which lets a test look at a field still open. Menu commands end in
 * the RecordingHost, whose menuAction supplies the menu's answer.
 */
#include "engine/stop_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/city_engine.h"
#include "engine/recording_host.h"
#include "platform/program_stop.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// One step of a script: a key, an extended key or a click on a cell.
struct Input {
  // The kind decides how a and b are read: a key code or scan code in a alone, or a click's column
  // in a and row in b.
  enum Kind { kKey, kExt, kClick, kRightClick } kind;
  int a = 0;
  int b = 0;
};
Input K(int code) {
  return {Input::kKey, code};
}
Input X(std::uint8_t scanCode) {
  return {Input::kExt, scanCode};
}
Input Click(int column, int row) {
  return {Input::kClick, column, row};
}
Input RightClick(int column, int row) {
  return {Input::kRightClick, column, row};
}
const Input kEnter = K(key::kEnter);

CityBuilder City() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter"}).Route("77", {{"x", 1}, {"davis", 2}});
  return builder;
}

// A blank directions screen with a mouse, and the field as the entry lines place it.
struct FieldScreen {
  FieldScreen() {
    f.ui.input.mousePresent = 2;
    f.ui.console.SetAttribute(0x0F);
    f.ui.console.ClearWindow();
  }

  // Only queues the inputs, in order; nothing reads them until Edit runs, so expectations about
  // their effect belong after it.
  void Script(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) {
      switch (input.kind) {
        case Input::kKey:
          f.platform.Key(static_cast<std::uint8_t>(input.a));
          break;
        case Input::kExt:
          f.platform.Ext(static_cast<std::uint8_t>(input.a));
          break;
        case Input::kClick:
          f.platform.Click(input.a, input.b);
          break;
        case Input::kRightClick:
          f.platform.Click(input.a, input.b, true);
          break;
      }
    }
  }

  // Window (6,24)-(63,25), column 17 of the field's row.
  FieldRequests Edit(std::string_view initial, int field) {
    text = initial;
    f.ui.console.SetWindow(6, 24, 63, 25);
    // The position is relative to the window: column 17 is screen column 6 + 17 - 1 = 22, and
    // field 1 or 2 is screen row 24 or 25. The screen checks below rely on these numbers.
    f.ui.console.GotoCell(17, field);
    // The editor works on the member text, so the result is read from there after the call; the
    // return value only tells what should happen next.
    return EditStopField(f.engine, host, text, field);
  }

  CityEngine f{City()};
  RecordingHost host;
  StopName text;
};

// Each TEST_F gets one fresh screen by inheritance; tests that loop over cases build a local
// FieldScreen for every case instead.
class StopFieldTest : public ::testing::Test, public FieldScreen {};

TEST_F(StopFieldTest, KeysEditTheTextAndEndTheEntry) {
  struct Case {
    const char* what;
    int field;
    std::string initial;
    std::vector<Input> keys;
    std::string result;
    // Both default to false, so a row names them only when its last input asks for the other field
    // or for the search.
    bool again = false;
    bool go = false;
  };
  // As long as the field's 30 cells. In the full-field row 'x' overwrites the last character and
  // 'y' overwrites that 'x', leaving 29 letters and "y".
  const std::string full(30, 'a');
  // A letter typed first replaces the whole text, but a cursor key first starts editing, which
  // overwrites until Insert is pressed. Right puts the cursor on the 'a' of "davis", so 'x' gives
  // "dxvis", or "dxavis" after Insert.
  const Case kCases[] = {
      {"Enter keeps the text", 1, "davis", {kEnter}, "davis"},
      {"a letter first replaces the text", 1, "davis", {K('x'), K('y'), kEnter}, "xy"},
      {"after Right it is edited", 1, "davis", {X(scan::kRight), K('x'), kEnter}, "dxvis"},
      {"after Left too", 1, "davis", {X(scan::kLeft), K('x'), kEnter}, "xavis"},
      {"Insert inserts", 1, "davis", {X(scan::kInsert), X(scan::kRight), K('x'), kEnter}, "dxavis"},
      {"Backspace deletes before the cursor",
       1,
       "davis",
       {X(scan::kRight), X(scan::kRight), K(key::kBackspace), kEnter},
       "dvis"},
      {"Delete deletes under the cursor", 1, "davis", {X(scan::kDelete), kEnter}, "avis"},
      {"Escape empties the field", 1, "davis", {K(key::kEscape), kEnter}, ""},
      {"a right click is Escape", 1, "davis", {RightClick(30, 10), kEnter}, ""},
      {"typing after Escape", 1, "davis", {K(key::kEscape), K('a'), K('b'), kEnter}, "ab"},
      {"Right stops after the text",
       1,
       "ab",
       {X(scan::kRight), X(scan::kRight), X(scan::kRight), K('x'), kEnter},
       "abx"},
      {"Ctrl-Right goes to the next word",
       1,
       "park street",
       {X(scan::kCtrlRight), K('x'), kEnter},
       "park xtreet"},
      {"Ctrl-Left to the word before",
       1,
       "park street",
       {X(scan::kCtrlRight), X(scan::kCtrlRight), X(scan::kCtrlLeft), K('x'), kEnter},
       "park xtreet"},
      {"a full field overwrites its last character",
       1,
       full,
       {X(scan::kCtrlRight), K('x'), K('y'), kEnter},
       std::string(29, 'a') + "y"},
      {"keys that mean nothing are ignored",
       1,
       "davis",
       {X(scan::kPgDn), K(1), K(200), kEnter},
       "davis"},
      {"Alt-G searches at once", 1, "davis", {X(scan::kAltG)}, "davis", false, true},
      {"Tab in the start field", 1, "davis", {K(key::kTab)}, "davis", true},
      {"Down in the start field", 1, "davis", {X(scan::kDown)}, "davis", true},
      {"Up in the start field does nothing", 1, "davis", {X(scan::kUp), kEnter}, "davis"},
      {"Up in the destination field", 2, "davis", {X(scan::kUp)}, "davis", true},
      {"Shift-Tab in the destination field", 2, "davis", {X(scan::kShiftTab)}, "davis", true},
      {"Tab in the destination field does nothing", 2, "davis", {K(key::kTab), kEnter}, "davis"},
      {"Down in the destination field does nothing", 2, "davis", {X(scan::kDown), kEnter}, "davis"},
      {"a click on the Go button", 1, "davis", {Click(56, 24)}, "davis", false, true},
      {"a click on the Go button's frame", 2, "davis", {Click(59, 23)}, "davis", false, true},
      {"a click anywhere else is Enter", 1, "davis", {Click(30, 10)}, "davis"},
      {"a click on the menu's row of an undefined system", 1, "davis", {Click(70, 7)}, "davis"},
  };
  for (const Case& c : kCases) {
    FieldScreen screen;
    screen.Script(c.keys);
    const FieldRequests requests = screen.Edit(c.initial, c.field);
    EXPECT_EQ(screen.text, c.result) << c.what;
    EXPECT_EQ(requests.again, c.again) << c.what;
    EXPECT_EQ(requests.go, c.go) << c.what;
    // None of these inputs opens the menu, where an exchange comes from.
    EXPECT_FALSE(requests.exchange) << c.what;
    // Shows that the entry ended at the last input and not before: had Tab ended the destination
    // field, the Enter after it would be left over.
    EXPECT_TRUE(screen.f.platform.ScriptDone()) << c.what;
    EXPECT_FALSE(screen.f.ui.console.cursorVisible()) << c.what;
  }
}

TEST_F(StopFieldTest, CommandsReachTheHostAndEditingGoesOn) {
  struct Case {
    const char* what;
    Input command;
    int prints;
    int menus;
  };
  const Case kCases[] = {
      {"Alt-P", X(scan::kAltP), 1, 0},
      {"the Print label", Click(66, 10), 1, 0},
      {"Alt-M", X(scan::kAltM), 0, 1},
      {"PgUp", X(scan::kPgUp), 0, 1},
      {"the Menu label", Click(79, 8), 0, 1},
      {"F2 without express lines", X(scan::kF2), 0, 0},
      {"a click on the express hint", Click(70, 22), 0, 0},
  };
  for (const Case& c : kCases) {
    FieldScreen screen;
    // The 'x' and Enter after the command prove that the field is still open. The result is "x"
    // and not "xavis", so a command does not count as editing, and the first letter still replaces
    // the text.
    screen.Script({c.command, K('x'), kEnter});
    screen.Edit("davis", 1);
    EXPECT_EQ(screen.text, "x") << c.what;
    EXPECT_EQ(screen.host.prints, c.prints) << c.what;
    EXPECT_EQ(screen.host.menus, c.menus) << c.what;
  }
}

TEST_F(StopFieldTest, DrawsTheGoButtonAndTheTextInTheFieldColours) {
  // No input is queued, so the throw comes at the first wait and the screen is as the editor first
  // drew it.
  EXPECT_THROW(Edit("davis", 2), ScriptExhausted);
  EXPECT_EQ(RectText(f.ui.cells, 54, 23, 59, 25),
            "\xDA\xC4\xC4\xC4\xC4\xBF\n"
            "\xB3 Go \xB3\n"
            "\xC0\xC4\xC4\xC4\xC4\xD9\n");
  // The helper lists the cells that differ from the given attribute: only column 56, the G of " Go
  // ", has its own colour.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 54, 23, 59, 25, 0x1F), "(56,24)=0x1E ");
  EXPECT_EQ(ScreenText(f.ui.cells, 22, 25, 5), "davis");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 22, 25, 26, 25, 0x70), "");
  EXPECT_TRUE(f.ui.console.cursorVisible());
  EXPECT_EQ(f.ui.console.AbsoluteColumn(), 22);
  EXPECT_EQ(f.ui.console.AbsoluteRow(), 25);
}

TEST(StopFieldCommandTest, AltXAndTheQuitLabelEndTheProgram) {
  for (const Input& quit : {X(scan::kAltX), Click(65, 14)}) {
    FieldScreen screen;
    screen.Script({quit});
    try {
      screen.Edit("davis", 1);
      // Reached only if Edit returns; quitting has to leave it by a ProgramStop.
      ADD_FAILURE() << "the field returned";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.exitCode, kExitChosen);
    }
  }
}

TEST(StopFieldCommandTest, F1AndTheHelpLabelOpenHelp) {
  for (const Input& help : {X(scan::kF1), Click(65, 12)}) {
    FieldScreen screen;
    // The script holds the help command alone, so the exception comes from the box waiting for a
    // key.
    screen.Script({help});
    // Without tran.hlp the help box first says so, and waits.
    EXPECT_THROW(screen.Edit("davis", 1), ScriptExhausted);
    EXPECT_EQ(ScreenText(screen.f.ui.cells, 27, 11, 19), "Help file not found");
  }
}

TEST_F(StopFieldTest, TheMenuReplacesTheEntryLinesWhileItIsOpen) {
  f.ui.cells.Put(53, 23, 196, 0x0F);  // the directions frame runs on under the button
  std::string during;
  std::int32_t topicDuring = 0;
  // Runs inside Edit while the menu is open, so it copies what it sees into locals that are
  // compared after Edit has put the entry lines back.
  host.menuAction = [&] {
    during = RectText(f.ui.cells, 1, 23, 60, 25);
    topicDuring = f.ui.helpTopic;
    EXPECT_EQ(CellsNotInAttr(f.ui.cells, 54, 23, 59, 25, 0x0F), "");
    return MainMenuResult{};
  };
  // Differs from the menu's topic 3, so that the check at the end can tell that the old topic was
  // restored.
  f.ui.helpTopic = 2;
  Script({X(scan::kPgUp), kEnter});
  Edit("davis", 1);

  // Each copied row is 60 cells and a newline, so offset 61 is the start of row 24. The two lower
  // rows of the button stay while the menu is open.
  EXPECT_EQ(during.substr(61), std::string(53, ' ') + "\xB3 Go \xB3 \n" + std::string(5, ' ') +
                                   "Escape  back to directions" + std::string(22, ' ') +
                                   "\xC0\xC4\xC4\xC4\xC4\xD9 \n");
  // Offset 53 is column 54 of row 23: the button's top edge has given way to the frame line put
  // there at column 53.
  EXPECT_EQ(during.substr(53, 6), std::string(6, '\xC4'));
  EXPECT_EQ(topicDuring, 3);
  EXPECT_EQ(f.ui.helpTopic, 2);
  // Afterwards the entry lines and the button are back, and the screen above is kept.
  EXPECT_EQ(ScreenText(f.ui.cells, 22, 24, 5), "davis");
  EXPECT_EQ(ScreenText(f.ui.cells, 54, 23, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(ScreenText(f.screenSave.cells(), 54, 23, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(f.engine.directions.savedFieldText, "davis");
}

TEST_F(StopFieldTest, ReverseFromTheMenuSearchesWithTheNamesSwapped) {
  host.menuAction = [] { return MainMenuResult{MainMenuChoice::kReverse, {}}; };
  Script({X(scan::kAltM)});
  // The field only reports the exchange and leaves its own text alone; swapping the two names is
  // up to the caller, which holds both.
  const FieldRequests requests = Edit("davis", 2);
  EXPECT_TRUE(requests.go);
  EXPECT_TRUE(requests.exchange);
  EXPECT_EQ(text, "davis");
}

TEST_F(StopFieldTest, AStopNotedInTheBrowserTakesTheFieldsPlace) {
  host.menuAction = [] { return MainMenuResult{MainMenuChoice::kBack, "kendall"}; };
  Script({X(scan::kAltM), kEnter});
  Edit("harvard square", 1);
  EXPECT_EQ(text, "kendall");
  // Reads 15 cells, one more than "harvard square" fills, so any remains of the longer old name
  // would show.
  EXPECT_EQ(ScreenText(f.ui.cells, 22, 24, 15), "kendall        ");
}

TEST_F(StopFieldTest, AfterTheManagerTheScreenIsNewAndEditingGoesOnInTheSameField) {
  host.menuAction = [] { return MainMenuResult{MainMenuChoice::kManager, {}}; };
  // A mark in the row of the start field, which editing the destination in row 25 does not
  // rewrite; finding it later shows that the entry lines were carried over to the new screen.
  f.ui.cells.Put(30, 24, 'q', 0x0F);
  Script({X(scan::kPgUp), X(scan::kRight), K('x'), kEnter});
  const FieldRequests requests = Edit("davis", 2);

  EXPECT_EQ(host.menus, 1);
  EXPECT_EQ(f.ui.helpTopic, 2);
  EXPECT_FALSE(requests.go);
  EXPECT_EQ(ScreenText(f.ui.cells, 30, 13, 9), "Test City");  // the start-up panel
  EXPECT_EQ(ScreenText(f.ui.cells, 30, 24, 1), "q");          // the entry lines as kept
  // Right and 'x' came after the manager, so they acted on the same "davis" that was being edited
  // before it.
  EXPECT_EQ(text, "dxvis");
}

}  // namespace
}  // namespace qv
