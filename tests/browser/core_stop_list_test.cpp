/*
 * Runs the core stop list on scripted keys and clicks and checks the cells it leaves on the
 * screen. Each test builds a city, wraps it in a BrowserCity, queues input on its platform and
 * then calls ShowCoreStopNames inside Returns. A false result means that the script ran out while
 * the list or a message was still waiting, and the cells then show what the user would see; a true
 * result means that the screen was left. Input has to be queued before the run it is meant for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/list_pager.h"
#include "browser/stop_lists.h"
#include "browser_screens.h"
#include "platform/program_stop.h"

namespace qv {
namespace {

// The leading zero makes character order agree with number order: without it "stop 10" would sort
// before "stop 2". One zero is enough for counts up to 99.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n)
    names.push_back("stop " + std::string(n < 10 ? "0" : "") + std::to_string(n));
  return names;
}

// The names on the page, one per row from row 14.
std::vector<std::string> PageNames(const ScreenCells& cells) {
  std::vector<std::string> names;
  for (int row = 14; row <= 23; ++row) {
    // Columns 25 to 55 are one row inside the box. Blank rows are dropped, so a short last page
    // gives a short vector.
    const std::string name = TrimmedText(cells, 25, row, 31);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// "park" is on three lines but is listed once. Capitals have lower codes than small letters, so
// Park and Zed come before alewife, and Park and park count as two names.
TEST(CoreStopListTest, ListsEachNameOnceByCharacterCode) {
  CityBuilder builder;
  builder.Line("Red", {"park", "Park", "downtown", "alewife"})
      .Line("Green", {"park", "boylston", "Zed"})
      .Line("Blue", {"aquarium", "park"});
  BrowserCity f(builder);

  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));

  const ScreenCells& cells = f.ui.cells;
  EXPECT_EQ(PageNames(cells), (std::vector<std::string>{"Park", "Zed", "alewife", "aquarium",
                                                        "boylston", "downtown", "park"}));
  EXPECT_EQ(CellsNotInAttr(cells, 25, 14, 55, 23, 0x70), "");  // black on white
  EXPECT_EQ(ScreenText(cells, 5, 8, 6), "Subway");
  EXPECT_EQ(ScreenText(cells, 5, 9, 15), "Stop Names     ");
  EXPECT_EQ(ScreenText(cells, 5, 10, 35), " PgUp     PgDn     F2=Note the stop");
  // Column 14 is the blank in front of PgDn, so the label's colour reaches beyond its letters.
  EXPECT_EQ(AttrAt(cells, 14, 10), 0x70);
  EXPECT_EQ(ScreenText(cells, 70, 1, 11), "Escape=Exit");
  EXPECT_EQ(cells.Char(24, 13), 218);  // the box around the names
}

TEST(CoreStopListTest, InTheManagerTheTagStaysBesideTheCommandLabels) {
  CityBuilder builder;
  builder.Line("Red", {"park", "alewife"});
  BrowserCity f(builder);
  f.ui.managerActive = true;

  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));

  const ScreenCells& cells = f.ui.cells;
  // The tag fills columns 58 to 68 and the command labels begin at 70, so neither may grow without
  // covering the other.
  EXPECT_EQ(ScreenText(cells, 58, 3, 11), "In Database");
  EXPECT_EQ(RectText(cells, 70, 1, 80, 3), "Escape=Exit\n    F1=Help\n  AltX=Quit\n");
  EXPECT_EQ(ScreenText(cells, 25, 6, 28), "Core Stop Names     (Subway)");
  EXPECT_EQ(ScreenText(cells, 25, 10, 15), " PgUp     PgDn ");
}

TEST(CoreStopListTest, PagesTurnOnlyWhereThereAreNamesToShow) {
  struct Case {
    const char* what;
    int names;
    std::function<void(ScriptedPlatform&)> keys;
    std::vector<std::string> page;
  };
  const std::vector<std::string> first = {"stop 01", "stop 02", "stop 03", "stop 04", "stop 05",
                                          "stop 06", "stop 07", "stop 08", "stop 09", "stop 10"};
  // A page holds ten names: with 10 there is no second page to turn to, with 11 the second page
  // holds one. The clicks land on the labels' padding, column 19 being the blank after PgDn and
  // column 5 the blank before PgUp.
  const Case kCases[] = {
      {"10 names, PgDn", 10, [](ScriptedPlatform& p) { p.Ext(scan::kPgDn); }, first},
      {"11 names, PgDn", 11, [](ScriptedPlatform& p) { p.Ext(scan::kPgDn); }, {"stop 11"}},
      {"11 names, PgDn PgUp", 11, [](ScriptedPlatform& p) { p.Ext(scan::kPgDn).Ext(scan::kPgUp); },
       first},
      {"PgUp on the first page", 11, [](ScriptedPlatform& p) { p.Ext(scan::kPgUp); }, first},
      {"click on PgDn", 11, [](ScriptedPlatform& p) { p.Click(19, 10); }, {"stop 11"}},
      {"click on PgUp", 11, [](ScriptedPlatform& p) { p.Click(19, 10).Click(5, 10); }, first},
      {"letters do nothing", 11, [](ScriptedPlatform& p) { p.Text("n "); }, first},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    builder.Line("Red", Numbered(c.names));
    BrowserCity f(builder);
    f.ui.input.mousePresent = 2;
    c.keys(f.platform);
    EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.what;
    EXPECT_EQ(PageNames(f.ui.cells), c.page) << c.what;
  }
}

// Typing turns to the page of the first name that begins with what was typed and marks it;
// Backspace starts afresh; the paging keys keep their meaning.
TEST(CoreStopListTest, TypedLettersFindTheFirstNameThatBeginsWithThem) {
  struct Case {
    const char* what;
    std::string keys;
    const char* firstOnPage;
    const char* marked;  // nullptr: no row marked
  };
  // Sorted, the 33 names fill four pages: alpha to stop 08, stop 09 to stop 18, stop 19 to stop
  // 28, then stop 29, stop 30 and tram. So "stop 2" marks stop 20 on the third page, whose first
  // name is stop 19. Backspace removes the mark but leaves that page in view.
  const Case kCases[] = {
      {"a letter", "t", "stop 29", "tram"},  // pages of ten: alpha, beta, stop 01 ...
      {"a capital", "B", "alpha", "beta"},
      {"a beginning", "stop 2", "stop 19", "stop 20"},
      {"a longer beginning", "stop 25", "stop 19", "stop 25"},
      {"a letter that matches nothing is dropped", "stop 2x5", "stop 19", "stop 25"},
      {"Backspace unmarks", "stop 25\b", "stop 19", nullptr},
      {"Backspace starts afresh", "stop 25\bb", "alpha", "beta"},
      {"nothing matches", "q", "alpha", nullptr},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    std::vector<std::string> names = Numbered(30);
    names.insert(names.end(), {"alpha", "beta", "tram"});
    builder.Line("Red", names);
    BrowserCity f(builder);
    f.platform.Text(c.keys);
    EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.what;
    const std::vector<std::string> page = PageNames(f.ui.cells);
    // Stops the test here if the page is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(page.empty()) << c.what;
    EXPECT_EQ(page.front(), c.firstOnPage) << c.what;
    std::vector<std::string> marked;
    for (int row = 14; row <= 23; ++row) {
      // The colour of a row's first cell tells whether it is marked; the check below then requires
      // the same colour across the full width of the row.
      if (AttrAt(f.ui.cells, 25, row) == MarkedListColours(f.ui)) {
        marked.push_back(TrimmedText(f.ui.cells, 25, row, 31));
        EXPECT_EQ(CellsNotInAttr(f.ui.cells, 25, row, 55, row, MarkedListColours(f.ui)), "");
      }
    }
    EXPECT_EQ(marked, c.marked ? std::vector<std::string>{c.marked} : std::vector<std::string>{})
        << c.what;
  }

  // After typing, PgUp and PgDn turn the pages as before.
  CityBuilder builder;
  builder.Line("Red", Numbered(30));
  BrowserCity f(builder);
  // With 30 names, "stop 2" leads to stop 20 on the second page, so one PgUp reaches the first.
  f.platform.Text("stop 2").Ext(scan::kPgUp);
  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));
  EXPECT_EQ(PageNames(f.ui.cells).front(), "stop 01");
}

TEST(CoreStopListTest, MissingPartsOfTheCoreAreReported) {
  struct Case {
    const char* what;
    std::function<void(CityBuilder&)> city;
    bool manager;
    const char* message;
  };
  // In the browser the core name is checked before the stops: the first city has a line with a
  // stop and is still not available. In the manager an empty name is passed over and the stops
  // decide the message.
  const Case kCases[] = {
      {"no core name", [](CityBuilder& b) { b.Line("Red", {"a"}).general().coreName = ""; }, false,
       "Not available"},
      {"no lines", [](CityBuilder&) {}, false, "No routes"},
      {"lines without stops", [](CityBuilder& b) { b.Line("Red", {}); }, false, "No stops"},
      // The manager checks a system being set up, name or not.
      {"no core name in the manager",
       [](CityBuilder& b) { b.Line("Red", {}).general().coreName = ""; }, true, "No stops"},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    c.city(builder);
    BrowserCity f(builder);
    f.ui.managerActive = c.manager;
    EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.what;
    EXPECT_EQ(MessageText(f.ui.cells), c.message) << c.what;
    f.platform.Key(key::kEnter);  // the message goes, and the list is not shown
    // This call starts the screen again from the beginning, so the message is shown a second time
    // and the queued Enter dismisses it.
    EXPECT_TRUE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.what;
  }
}

TEST(CoreStopListTest, EscapeLeavesAndAltXQuitsOrUnwindsInTheManager) {
  struct Case {
    const char* what;
    bool manager;
    std::function<void(ScriptedPlatform&)> keys;
    bool programEnds;
  };
  const Case kCases[] = {
      {"Escape", false, [](ScriptedPlatform& p) { p.Key(key::kEscape); }, false},
      {"right button", false, [](ScriptedPlatform& p) { p.Click(40, 5, true); }, false},
      {"Escape label", false, [](ScriptedPlatform& p) { p.Click(75, 1); }, false},
      {"Alt-X", false, [](ScriptedPlatform& p) { p.Ext(scan::kAltX); }, true},
      {"Alt-X label", false, [](ScriptedPlatform& p) { p.Click(72, 3); }, true},
      {"Alt-X in the manager", true, [](ScriptedPlatform& p) { p.Ext(scan::kAltX); }, false},
      {"Alt-X label in the manager", true, [](ScriptedPlatform& p) { p.Click(72, 3); }, false},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    builder.Line("Red", {"a", "b"});
    BrowserCity f(builder);
    f.ui.input.mousePresent = 2;
    // The two flags go together here: with quitUnwinds set, Alt-X records the request and returns
    // to the caller instead of throwing ProgramStop.
    f.ui.managerActive = f.ui.input.quitUnwinds = c.manager;
    c.keys(f.platform);
    if (c.programEnds) {
      EXPECT_THROW(ShowCoreStopNames(f.context, f.browser), ProgramStop) << c.what;
      continue;
    }
    EXPECT_TRUE(Returns([&] { ShowCoreStopNames(f.context, f.browser); })) << c.what;
    // Comparing with c.manager works because both manager cases in the table are Alt-X cases. A
    // manager case that leaves by Escape would need an expectation of its own.
    EXPECT_EQ(f.ui.input.quitRequested, c.manager) << c.what;
  }
}

TEST(CoreStopListTest, TheManagersListIsTaggedAndHasNoNoteLabel) {
  CityBuilder builder;
  builder.Line("Red", {"a", "b"});
  BrowserCity f(builder);
  f.ui.managerActive = true;
  f.platform.Ext(scan::kF2);  // nothing to note in the manager

  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));

  const ScreenCells& cells = f.ui.cells;
  EXPECT_EQ(ScreenText(cells, 25, 6, 28), "Core Stop Names     (Subway)");
  // The paging labels begin at column 25 here, not at column 5 as in the browser. Row 12, where
  // the browser's list asks for a stop name, has to stay blank.
  EXPECT_EQ(TrimmedText(cells, 1, 10, 80), "                         PgUp     PgDn");
  EXPECT_EQ(TrimmedText(cells, 1, 12, 80), "");
}

}  // namespace
}  // namespace qv
