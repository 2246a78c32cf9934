/*
 * Checks the screens that show one route: the stops of a numbered route, asked for by its number,
 * and the stops of a core line, picked from a menu when there are several. Most tests queue keys,
 * run the screen inside Returns and read the cells where it stopped to wait. ShowCoreLineStops is
 * called directly, since it draws and comes back without input. Running a screen twice on the same
 * city starts it from the beginning with whatever was queued in between.
 */
#include "browser/route_lookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser_screens.h"
#include "platform/program_stop.h"

namespace qv {
namespace {

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Route 1A: s01..s17 at places 17..1; route 1B: t01..t17 at places 1..17. The table holds
// s01..s17 before t01..t17.
CityBuilder TwoRoutesOfSeventeen() {
  std::vector<StopAtPlace> falling;
  std::vector<StopAtPlace> rising;
  for (int n = 1; n <= 17; ++n) {
    falling.push_back({"s" + TwoDigits(n), 18 - n});
    rising.push_back({"t" + TwoDigits(n), n});
  }
  CityBuilder builder;
  builder.Route("1A", falling).Route("1B", rising).Route("7", {{"park", 2}, {"alewife", 1}});
  return builder;
}

// Works on the finished model, whose records are counted from 1. The renamed records stay where
// they are in the table, so two routes can be merged into one with two stops at each place.
void RenameRoute(CityModel& city, std::string_view from, std::string_view to) {
  for (int k = 1; k <= city.routeStopCount; ++k) {
    if (city.routeStops[k].routeText == from) city.routeStops[k].routeText = to;
  }
}

// Rows 3..21 of the list window (columns 11-54), trimmed.
std::vector<std::string> ListRows(const ScreenCells& cells) {
  std::vector<std::string> rows;
  for (int row = 3; row <= 21; ++row) rows.push_back(TrimmedText(cells, 11, row, 44));
  return rows;
}

// The limit is applied to the table before sorting: the first 29 records are s01 to s17 and t01 to
// t12. Sorting first would have let t13 in, since it shares place 13 with s05.
TEST(RouteStopsTest, ShowsTheFirst29RecordsByPlaceAndScrollsPastNineteenRows) {
  BrowserCity f(TwoRoutesOfSeventeen());
  RenameRoute(f.city, "1B", "1A");           // 34 records now carry 1A
  f.platform.Text(" 1a ").Key(key::kEnter);  // lower case, blanks around

  EXPECT_FALSE(Returns([&] { ShowRouteStops(f.context, f.browser, 21); }));

  // By place, equal places in table order: s17 t01 s16 t02 ... s06 t12, then s05..s01;
  // t13..t17 lie past the 29th record. The window shows the last 19 of its 31 rows.
  std::vector<std::string> names;
  for (int place = 1; place <= 12; ++place) {
    names.push_back("s" + TwoDigits(18 - place));
    names.push_back("t" + TwoDigits(place));
  }
  for (int n = 5; n >= 1; --n) names.push_back("s" + TwoDigits(n));
  ASSERT_EQ(names.size(), 29u);
  // The heading, a blank row and 29 names make 31 rows. The window holds 19, so 12 have scrolled
  // away: the two at the top and the first ten names.
  EXPECT_EQ(ListRows(f.ui.cells), std::vector<std::string>(names.begin() + 10, names.end()));
}

TEST(RouteStopsTest, AShortRouteKeepsItsHeading) {
  BrowserCity f(TwoRoutesOfSeventeen());
  f.platform.Text("7").Key(key::kEnter);

  EXPECT_FALSE(Returns([&] { ShowRouteStops(f.context, f.browser, 21); }));

  const std::vector<std::string> rows = ListRows(f.ui.cells);
  EXPECT_EQ(rows[0], "Stops for Route: 7           Escape=Exit");
  // The builder was given park first; alewife leads because its place is 1. Index 0 is screen row
  // 3, so the stops begin on row 5.
  EXPECT_EQ(rows[2], "alewife");
  EXPECT_EQ(rows[3], "park");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(ScreenText(f.ui.cells, 5, 23, 16), "F2=Note Stopname");
}

TEST(RouteStopsTest, ANumberWithoutStopsSaysSoAndNothingTypedReturns) {
  BrowserCity f(TwoRoutesOfSeventeen());
  f.platform.Text("99").Key(key::kEnter);
  EXPECT_FALSE(Returns([&] { ShowRouteStops(f.context, f.browser, 21); }));
  EXPECT_EQ(ListRows(f.ui.cells)[3], "no stops found");

  BrowserCity blank(TwoRoutesOfSeventeen());
  blank.platform.Text("  ").Key(key::kEnter);
  EXPECT_TRUE(Returns([&] { ShowRouteStops(blank.context, blank.browser, 21); }));
  // The number was asked over the browser menu's box.
  EXPECT_EQ(ScreenText(blank.ui.cells, 31, 11, 19), "Enter Route Number:");
  // The two corners of the box. The question starts at column 31 of row 11, just inside the upper
  // left one.
  EXPECT_EQ(blank.ui.cells.Char(30, 10), 218);
  EXPECT_EQ(blank.ui.cells.Char(52, 16), 217);
}

TEST(RouteScreenKeysTest, HelpAndNoteKeepTheScreenOtherKeysLeaveAndAltXEnds) {
  struct Case {
    const char* what;
    std::function<void(ScriptedPlatform&)> keys;
    bool returns;
  };
  // The Enter after F1 is used up by the help, which leaves the route screen waiting again. A
  // click that hits no label is ignored, whereas an ordinary key such as q leaves.
  const Case kCases[] = {
      {"Escape", [](ScriptedPlatform& p) { p.Key(key::kEscape); }, true},
      {"a letter", [](ScriptedPlatform& p) { p.Key('q'); }, true},
      {"PgDn", [](ScriptedPlatform& p) { p.Ext(scan::kPgDn); }, true},
      {"the Escape label", [](ScriptedPlatform& p) { p.Click(75, 1); }, true},
      {"a click elsewhere", [](ScriptedPlatform& p) { p.Click(40, 10); }, false},
      {"F1", [](ScriptedPlatform& p) { p.Ext(scan::kF1).Key(key::kEnter); }, false},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    builder.Line("Red", {"alewife", "davis"});
    BrowserCity f(builder);
    f.ui.input.mousePresent = 2;
    c.keys(f.platform);
    EXPECT_EQ(Returns([&] { ShowCoreRoute(f.context, f.browser); }), c.returns) << c.what;
  }

  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"});
  BrowserCity f(builder);
  f.platform.Ext(scan::kAltX);
  EXPECT_THROW(ShowCoreRoute(f.context, f.browser), ProgramStop);
}

TEST(CoreRouteTest, OneLineSkipsTheMenuAndSeveralAreOffered) {
  CityBuilder one;
  one.Line("Red Line", {"alewife", "davis"});
  BrowserCity f(one);
  EXPECT_FALSE(Returns([&] { ShowCoreRoute(f.context, f.browser); }));
  // The core name follows the city's name directly, with no blank between them.
  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 1, 69), "Test CitySubway: Red Line");
  EXPECT_EQ(TrimmedText(f.ui.cells, 2, 3, 33), " 1 alewife");

  CityBuilder two;
  two.Line("Red Line", {"alewife"}).Line("Blue Line", {"wonderland", "airport"});
  two.general().coreName = "the t";
  BrowserCity g(two);
  EXPECT_FALSE(Returns([&] { ShowCoreRoute(g.context, g.browser); }));  // in the menu
  // The menu's title capitalises each word of the core name, so "the t" appears as "The T".
  EXPECT_EQ(ScreenText(g.ui.cells, 10, 2, 18), "Choose The T Route");
  EXPECT_EQ(ScreenText(g.ui.cells, 15, 5, 30), "Red Line" + std::string(22, ' '));
  EXPECT_EQ(TrimmedText(g.ui.cells, 15, 7, 30), "Exit");

  // The first run ended in the menu with its script used up, so these keys belong to the second
  // run: Down moves from Red Line to Blue Line.
  g.platform.Ext(scan::kDown).Key(key::kEnter);
  EXPECT_FALSE(Returns([&] { ShowCoreRoute(g.context, g.browser); }));
  EXPECT_EQ(TrimmedText(g.ui.cells, 2, 4, 33), " 2 airport");

  BrowserCity h(two);
  h.platform.Key(key::kEscape);
  EXPECT_TRUE(Returns([&] { ShowCoreRoute(h.context, h.browser); }));
}

TEST(CoreRouteTest, WithoutCoreLinesItIsNotAvailable) {
  CityBuilder noLines;
  CityBuilder noName;
  noName.Line("Red", {"a"}).general().coreName = "";
  // One city has no line and the other a line but an empty core name; both get the same message.
  for (const CityBuilder& builder : {noLines, noName}) {
    BrowserCity f(builder);
    EXPECT_FALSE(Returns([&] { ShowCoreRoute(f.context, f.browser); }));
    EXPECT_EQ(MessageText(f.ui.cells), "not available");
  }
}

TEST(CoreLineStopsTest, EachEntryHasItsCellInTwoColumnsWithExpressNumbersReversed) {
  // The first column holds stops 1 to 17, with stop n on row n + 2; the second starts again at row
  // 3, with stop n on row n - 15. Stop 33 therefore ends on row 18.
  std::vector<std::string> stops;
  for (int n = 1; n <= 33; ++n) stops.push_back("stop " + TwoDigits(n));
  // Index 8 is stop 9. Two digits, a blank and 30 letters fill columns 2 to 34, and the second
  // column begins at 35.
  stops[8] = std::string(30, 'x');  // a full name still ends before the second column
  CityBuilder builder;
  builder.Line("Red", stops).Express(1, {2, 18});
  BrowserCity f(builder);
  // Fills the cells beforehand, so that the blanks expected below show that the screen clears what
  // was there.
  FillWithPattern(f.ui.cells);

  ShowCoreLineStops(f.context, 1);

  const ScreenCells& cells = f.ui.cells;
  EXPECT_EQ(ScreenText(cells, 2, 3, 33), " 1 stop 01" + std::string(23, ' '));
  EXPECT_EQ(ScreenText(cells, 2, 11, 33), " 9 " + std::string(30, 'x'));
  EXPECT_EQ(ScreenText(cells, 2, 12, 10), "10 stop 10");
  EXPECT_EQ(ScreenText(cells, 2, 19, 10), "17 stop 17");
  EXPECT_EQ(ScreenText(cells, 35, 3, 10), "18 stop 18");
  EXPECT_EQ(ScreenText(cells, 35, 18, 10), "33 stop 33");
  EXPECT_EQ(TrimmedText(cells, 35, 19, 35), "");
  EXPECT_EQ(TrimmedText(cells, 2, 20, 68), "");

  // The reversed colours cover the digits alone: for stop 2 that is column 3, with the blank in
  // column 2 left as it was, and for stop 18 both columns 35 and 36.
  EXPECT_EQ(AttrAt(cells, 3, 4), 0x70);  // express stop 2
  EXPECT_EQ(AttrAt(cells, 2, 4), 0x0F);
  EXPECT_EQ(AttrAt(cells, 3, 3), 0x0F);
  EXPECT_EQ(CellsNotInAttr(cells, 35, 3, 36, 3, 0x70), "");  // express stop 18
  EXPECT_EQ(AttrAt(cells, 37, 3), 0x0F);

  EXPECT_EQ(ScreenText(cells, 1, 2, 1), "\xDA");
  EXPECT_EQ(ScreenText(cells, 70, 21, 1), "\xD9");
  EXPECT_EQ(ScreenText(cells, 5, 22, 16), "F2=Note Stopname");
  EXPECT_EQ(ScreenText(cells, 70, 2, 11), "    F1=Help");
  EXPECT_EQ(CellsNotInAttr(cells, 21, 22, 70, 25, 0x0F), "");
  // The console's window must be back at its default when the call returns, or later output would
  // be placed relative to this screen's window.
  EXPECT_EQ(f.ui.console.window(), WindowRect{});
}

}  // namespace
}  // namespace qv
