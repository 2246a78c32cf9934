/*
 * Checks the prompt that notes a stop name, on each browser screen that offers it. A table pairs
 * every screen with the input that opens its prompt and the place where the prompt appears, so one
 * test body serves them all. The name goes from the field into notedStopName in the browser's
 * state, which also supplies the text that the field offers the next time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "browser/route_lookup.h"
#include "browser/stop_lists.h"
#include "browser_screens.h"

namespace qv {
namespace {

// Has a core line for the core screens and a route for the other two, so that each screen in the
// table has stops to show.
CityBuilder City() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"}).Route("77", {{"arlington", 1}, {"davis", 2}});
  return builder;
}

struct Screen {
  const char* what;
  std::function<void(BrowserCity&)> run;
  // All the input needed to get from the start of the screen to its prompt; for the route stops
  // this includes entering the route number.
  std::function<void(ScriptedPlatform&)> noteKey;
  int promptColumn;
  int promptRow;
};

// The clicks fall inside the F2 labels. On the two route screens column 20 is the label's last
// character, as its 16 characters start at column 5.
const Screen kScreens[] = {
    {"core list", [](BrowserCity& b) { ShowCoreStopNames(b.context, b.browser); },
     [](ScriptedPlatform& p) { p.Ext(scan::kF2); }, 5, 12},
    {"core list label", [](BrowserCity& b) { ShowCoreStopNames(b.context, b.browser); },
     [](ScriptedPlatform& p) { p.Click(36, 10); }, 5, 12},
    {"other list", [](BrowserCity& b) { ShowOtherStopNames(b.context, b.browser); },
     [](ScriptedPlatform& p) { p.Ext(scan::kF2); }, 25, 3},
    {"other list label", [](BrowserCity& b) { ShowOtherStopNames(b.context, b.browser); },
     [](ScriptedPlatform& p) { p.Click(43, 3); }, 25, 3},
    {"core route", [](BrowserCity& b) { ShowCoreRoute(b.context, b.browser); },
     [](ScriptedPlatform& p) { p.Click(20, 22); }, 5, 24},
    {"route stops", [](BrowserCity& b) { ShowRouteStops(b.context, b.browser, 21); },
     [](ScriptedPlatform& p) { p.Text("77").Key(key::kEnter).Click(20, 23); }, 5, 24},
};

TEST(NoteStopPromptTest, F2OnEachScreenNotesTheTypedNameAndTidiesThePrompt) {
  for (const Screen& s : kScreens) {
    // The first run has no Enter and so ends inside the prompt; the second, on a fresh city, goes
    // on to Enter and ends back in the screen.
    BrowserCity typing(City());
    typing.ui.input.mousePresent = 2;
    s.noteKey(typing.platform);
    typing.platform.Text(" Park ST");
    EXPECT_FALSE(Returns([&] { s.run(typing); })) << s.what;  // in the prompt
    EXPECT_EQ(ScreenText(typing.ui.cells, s.promptColumn, s.promptRow, 24),
              "Type stop name:  Park ST")
        << s.what;

    BrowserCity f(City());
    f.ui.input.mousePresent = 2;
    s.noteKey(f.platform);
    f.platform.Text(" Park ST").Key(key::kEnter);
    EXPECT_FALSE(Returns([&] { s.run(f); })) << s.what;  // back in the screen's keys
    // Kept as typed: the directions screen tidies it when it is used.
    EXPECT_EQ(f.browser.notedStopName, " Park ST") << s.what;
    // Reading stops at column 69 because the Alt-X label begins at column 70 on row 3. On that row
    // the prompt lies over the F2 label, which has to be drawn again; the other prompts have a row
    // to themselves and leave it blank.
    const std::string row = TrimmedText(f.ui.cells, 1, s.promptRow, 69);
    if (s.promptRow == 3) {
      EXPECT_EQ(row, std::string(29, ' ') + "F2=Note Stopname") << s.what;
      EXPECT_EQ(CellsNotInAttr(f.ui.cells, 25, 3, 69, 3, 0x0F), "") << s.what;
    } else {
      EXPECT_EQ(row, "") << s.what;
      EXPECT_EQ(CellsNotInAttr(f.ui.cells, 1, s.promptRow, 80, s.promptRow, 0x0F), "") << s.what;
    }
  }
}

TEST(NoteStopPromptTest, TheFieldsPromptIsBlackOnWhite) {
  BrowserCity f(City());
  f.platform.Ext(scan::kF2);
  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 5, 12, 20, 12, 0x0F), "");
  // The prompt's 16 characters end at column 20, and the field takes the next 30 cells.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 21, 12, 50, 12, 0x70), "");
}

TEST(NoteStopPromptTest, TheFieldOffersTheNotedNameAndBlanksClearIt) {
  struct Case {
    const char* typed;
    const char* noted;
  };
  static const Case kCases[] = {
      {"   ", ""},    // the first key replaces the offered name
      {"", "davis"},  // Enter keeps it
      {"\x1b", ""},   // Escape empties the field
      {"porter", "porter"},
  };
  for (const Case& c : kCases) {
    BrowserCity f(City());
    f.browser.notedStopName = "davis";
    f.platform.Ext(scan::kF2).Text(c.typed).Key(key::kEnter);
    EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.typed;
    EXPECT_EQ(f.browser.notedStopName, c.noted) << c.typed;
  }
}

TEST(NoteStopPromptTest, TheManagersListsNoteNothing) {
  BrowserCity f(City());
  f.ui.managerActive = true;
  f.ui.input.mousePresent = 2;
  // In the manager's layout column 36 of row 10 falls on PgDn, and two names make a single page,
  // so the click turns nothing. No field is open to take the letters.
  f.platform.Ext(scan::kF2).Click(36, 10).Text("davis").Key(key::kEnter);
  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));
  EXPECT_EQ(f.browser.notedStopName, "");
  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 12, 80), "");
}

}  // namespace
}  // namespace qv
