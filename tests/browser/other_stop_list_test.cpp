/*
 * Checks the list of stops on the other network, where each stop is followed by the routes that
 * serve it. Expected rows are put together as whole 80-column strings with Padded and RouteNumbers
 * and compared with the screen's cells, so a shift of one column shows up. The tests cover
 * wrapping of long route lists, paging, search by typed letters, the manager's headings and the
 * messages shown in place of a list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/list_pager.h"
#include "browser/stop_lists.h"
#include "browser_screens.h"

namespace qv {
namespace {

// The mark in front of a stop that is on a core line too, such as hub and kendall below; other
// stops have a blank in its place.
const std::string kCheck = "\xFB";

// " 10 11 ... last"
std::string RouteNumbers(int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) text += " " + std::to_string(n);
  return text;
}

// Padding to 34 puts whatever is appended next at column 35, where the routes begin. Text longer
// than width would be cut, because resize works both ways.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// "end" and "hub" (also a core stop) on forty routes; "zoo", the table's last stop, on one.
CityBuilder ManyRoutes() {
  CityBuilder builder;
  builder.Line("Red", {"hub", "kendall"});
  for (int n = 10; n <= 49; ++n) builder.Route(std::to_string(n), {{"end", 1}, {"hub", 2}});
  builder.Route("7", {{"kendall", 1}, {"zoo", 2}});
  builder.general().specialLetter = "C";
  builder.general().specialName = "Commuter Rail";
  builder.general().special2Letter = 'F';
  builder.general().special2Name = "Ferry";
  return builder;
}

TEST(OtherStopListTest, RoutesWrapOntoASecondRowAndEndWithDotsAfter150Characters) {
  BrowserCity f(ManyRoutes());

  EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); }));

  const ScreenCells& cells = f.ui.cells;
  // Routes start at column 35; from 75 characters on the next route goes to the next row.
  const std::string firstRow = Padded(Padded("  end", 34) + RouteNumbers(10, 23), 80);
  // A blank and 24 routes of three characters make 73, and the dots bring the row to 76. Routes 48
  // and 49 are not shown.
  const std::string secondRow = Padded(" " + RouteNumbers(24, 47) + "...", 80);
  EXPECT_EQ(RowText(cells, 4), firstRow);
  EXPECT_EQ(RowText(cells, 5), secondRow);
  EXPECT_EQ(RowText(cells, 6), Padded(Padded(kCheck + " hub", 34) + RouteNumbers(10, 23), 80));
  EXPECT_EQ(RowText(cells, 7), secondRow);
  EXPECT_EQ(RowText(cells, 8), Padded(Padded(kCheck + " kendall", 34) + " 7", 80));
  EXPECT_EQ(RowText(cells, 9), Padded(Padded("  zoo", 34) + " 7", 80));
  EXPECT_EQ(TrimmedText(cells, 1, 10, 80), "");
  EXPECT_EQ(CellsNotInAttr(cells, 1, 4, 80, 25, 0x70), "");

  EXPECT_EQ(TrimmedText(cells, 1, 1, 69), "Bus                C = Commuter Rail        F = Ferry");
  EXPECT_EQ(TrimmedText(cells, 1, 2, 69),
            "Stop Names    PgUp     PgDn  ( " + kCheck + " =is also Subway stop)");
  // Column 23 is the blank before PgDn and has the label's colour; column 31 is already inside the
  // legend.
  EXPECT_EQ(AttrAt(cells, 23, 2), 0x70);
  EXPECT_EQ(AttrAt(cells, 31, 2), 0x0F);
  EXPECT_EQ(ScreenText(cells, 30, 3, 16), "F2=Note Stopname");
  EXPECT_EQ(ScreenText(cells, 70, 3, 11), "  AltX=Quit");
  EXPECT_EQ(AttrAt(cells, 75, 3), 0x0F);
}

TEST(OtherStopListTest, PgDnShowsAPageOfOneAfterTenStops) {
  CityBuilder builder;
  builder.Route("1", {{"a01", 1},
                      {"a02", 2},
                      {"a03", 3},
                      {"a04", 4},
                      {"a05", 5},
                      {"a06", 6},
                      {"a07", 7},
                      {"a08", 8},
                      {"a09", 9},
                      {"a10", 10},
                      {"a11", 11}});
  BrowserCity f(builder);
  // The first PgDn reaches the page that holds a11 alone; the second finds no further page and
  // must leave it in place.
  f.platform.Ext(scan::kPgDn).Ext(scan::kPgDn);

  EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); }));

  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 4, 80), Padded("  a11", 34) + " 1");
  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 5, 80), "");
}

TEST(OtherStopListTest, TypedLettersTurnToTheFirstStopThatBeginsWithThemAndMarkIt) {
  CityBuilder builder;
  std::vector<StopAtPlace> stops;
  for (int n = 1; n <= 11; ++n) {
    stops.push_back({"a" + std::string(n < 10 ? "0" : "") + std::to_string(n), n});
  }
  stops.push_back({"b1", 12});
  builder.Route("1", stops);
  BrowserCity f(builder);
  // The capital A finds small letters. The first page ends with a10, so the match is the top row
  // of the second page.
  f.platform.Text("A11");

  EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); }));

  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 4, 80), Padded("  a11", 34) + " 1");  // the second page
  // The 36 columns are the padded name and the route after it, so the mark covers the whole entry.
  // The row below keeps the list's ordinary colours.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 1, 4, 36, 4, MarkedListColours(f.ui)), "");
  EXPECT_EQ(TrimmedText(f.ui.cells, 1, 5, 80), Padded("  b1", 34) + " 1");
  EXPECT_EQ(AttrAt(f.ui.cells, 1, 5), ListColours(f.ui));
}

TEST(OtherStopListTest, InTheManagerTheListNamesTheNetworkAndKnowsNoCoreName) {
  BrowserCity f(ManyRoutes());
  f.ui.managerActive = true;

  EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); }));

  const ScreenCells& cells = f.ui.cells;
  EXPECT_EQ(ScreenText(cells, 1, 1, 10), "Other: Bus");
  EXPECT_EQ(TrimmedText(cells, 1, 2, 69),
            "Stop Names    PgUp     PgDn  " + kCheck + " = is also core stop");
  // Reads 56 columns, to stop short of the tag at column 58. Of the two special names the heading
  // holds the first.
  EXPECT_EQ(TrimmedText(cells, 1, 3, 56), "(Bus/Commuter Rail)");
  // The tag stays in sight beside the command labels, which it used to lie under.
  EXPECT_EQ(ScreenText(cells, 58, 3, 11), "In Database");
  EXPECT_EQ(RectText(cells, 70, 1, 80, 3), "Escape=Exit\n    F1=Help\n  AltX=Quit\n");
}

TEST(OtherStopListTest, AMissingNetworkIsReported) {
  struct Case {
    const char* what;
    std::function<void(CityBuilder&)> city;
    bool manager;
    const char* message;
  };
  // Without a name for the network the browser answers "Not available" although route 1 has a
  // stop. The manager passes over the name, and its message for the same city is "no stops".
  const Case kCases[] = {
      {"no other name",
       [](CityBuilder& b) {
         b.Route("1", {{"a", 1}}).general().otherName = "";
       },
       false, "Not available"},
      {"no other name in the manager",
       [](CityBuilder& b) {
         b.Route("1", {{"a", 1}}).general().otherName = "";
       },
       true, "no stops"},
      {"no route stops", [](CityBuilder&) {}, false, "no stops"},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    c.city(builder);
    BrowserCity f(builder);
    f.ui.managerActive = c.manager;
    EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); })) << c.what;
    EXPECT_EQ(MessageText(f.ui.cells), c.message) << c.what;
  }
}

}  // namespace
}  // namespace qv
