/*
 * Checks the table of express hints for a trip and the window that lists it. AnalyseExpress turns
 * the itinerary's subway legs into lines of text, ShowDirections then draws the panel and notes
 * the rows of its "Take" lines, and ShowExpressInfo opens the window over that screen and waits
 * for a key. Some tests script no key: the wait then throws ScriptExhausted and leaves the open
 * window on the screen to be read.
 */
#include "engine/express.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/city_engine.h"
#include "engine/directions_text.h"
#include "platform/program_stop.h"
#include "support/screen_text.h"

namespace qv {
namespace {

CoreLeg Leg(int line, int board, int alight) {
  return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
          static_cast<std::int16_t>(alight)};
}

// Collects the lines in use in table order. Empty lines are dropped, so the comparison covers the
// text and its order but not the line numbers in the table.
std::vector<std::string> TableOf(const ExpressTable& table) {
  std::vector<std::string> lines;
  for (const FixedString<50>& line : table.lines) {
    if (!line.empty()) lines.push_back(line.str());
  }
  return lines;
}

// The number in each name is the stop's position on the line, so "s6" in an expected text is stop
// 6 of the ride.
const std::vector<std::string> kNineStops = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"};

// The express part runs from the first express stop on the ride to the last one, and there must be
// two. From 1 to 9 with express stops 3, 5 and 7, the trip is local to s3, express to s7 and local
// to s9; s5 is passed without mention.
TEST(ExpressAnalysisTest, LinesForOneLegByWhereItBoardsAndAlights) {
  struct Case {
    const char* what;
    int from;
    int to;
    std::vector<int> express;
    std::vector<std::string> lines;
  };
  const Case kCases[] = {
      {"one express stop only", 1, 5, {3}, {}},
      {"express to express", 2, 6, {2, 6}, {"1. EXPRESS to s6"}},
      {"local, then express to the end", 1, 6, {3, 6}, {"1. local to s3", " EXPRESS to s6"}},
      {"express, then local to the end", 2, 7, {2, 5}, {"1. EXPRESS to s5", " local to s7"}},
      {"local, express, local",
       1,
       9,
       {3, 5, 7},
       {"   1. local to s3", " EXPRESS to s7", " local to s9"}},
      {"riding down the line",
       9,
       1,
       {3, 7},
       {"   1. local to s7", " EXPRESS to s3", " local to s1"}},
      {"express stops outside the ride do not count", 3, 6, {1, 4, 8}, {}},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    builder.Line("Red", kNineStops).Express(1, c.express);
    CityEngine f(builder);
    f.engine.it.coreKind = 1;
    f.engine.it.coreLegs[kFirstLeg] = Leg(1, c.from, c.to);
    // The leg count and the table line set here stand for an earlier query; both must be gone
    // after the analysis.
    f.engine.directions.coreLegCount = 2;
    f.engine.express.lines[9] = "left over";
    AnalyseExpress(f.engine);
    EXPECT_EQ(TableOf(f.engine.express), c.lines) << c.what;
    EXPECT_EQ(f.engine.directions.coreLegCount, 0) << c.what;
  }
}

TEST(ExpressAnalysisTest, LegsAreNumberedInDisplayOrder) {
  CityBuilder builder;
  builder.Line("Red", kNineStops).Express(1, {1, 4});
  builder.Line("Green", kNineStops).Express(2, {2, 3});
  builder.Line("Blue", kNineStops).Express(3, {5, 9});
  CityEngine f(builder);
  Itinerary& it = f.engine.it;
  // Memory order is first, last, middle.
  it.coreKind = 3;
  it.coreLegs[kFirstLeg] = Leg(1, 1, 4);
  it.coreLegs[kLastLeg] = Leg(3, 5, 9);
  it.coreLegs[kMiddleLeg] = Leg(2, 2, 3);
  AnalyseExpress(f.engine);
  EXPECT_EQ(TableOf(f.engine.express),
            (std::vector<std::string>{"1. EXPRESS to s4", "2. EXPRESS to s3", "3. EXPRESS to s9"}));

  // The middle leg is still stored, but with two lines it must be ignored, and the last leg
  // becomes number 2.
  it.coreKind = 2;
  AnalyseExpress(f.engine);
  EXPECT_EQ(TableOf(f.engine.express),
            (std::vector<std::string>{"1. EXPRESS to s4", "2. EXPRESS to s9"}));
}

// A two-line trip with express lines on both legs, displayed as the driver would.
class ExpressWindowTest : public ::testing::Test {
 protected:
  ExpressWindowTest() {
    Itinerary& it = f.engine.it;
    it.shownStart = it.queryStart = "s1";
    it.shownDest = it.queryDest = "b9";
    it.coreKind = 2;
    it.coreLegs[kFirstLeg] = Leg(1, 1, 5);
    it.coreLegs[kLastLeg] = Leg(2, 5, 9);
    // The analysis has to come first because it sets the count of leg rows back to 0. Run after
    // ShowDirections, it would drop the rows at which the window numbers the legs.
    AnalyseExpress(f.engine);
    ShowDirections(f.engine);
    // A window and cursor position of the test's own, so that it can tell whether they are put
    // back.
    f.ui.console.SetWindow(6, 24, 52, 25);
    f.ui.console.GotoCell(20, 1);
  }

  // The lines meet at s5, which is stop 5 on both. Red is express all the way from 1 to 5, while
  // Blue is express from 5 to 7 and local to b9, so the table has three lines for two legs.
  static CityBuilder TwoLines() {
    CityBuilder builder;
    builder.Line("Red", kNineStops).Express(1, {1, 5});
    builder.Line("Blue", {"b1", "b2", "b3", "b4", "s5", "b6", "b7", "b8", "b9"}).Express(2, {5, 7});
    return builder;
  }

  CityEngine f{TwoLines()};
};

TEST_F(ExpressWindowTest, ListsTheTableAndNumbersTheLegsOnThePanelsEdge) {
  const ScreenCells before = f.ui.cells;
  // No key is scripted, so the wait ends in this exception before the window is taken away.
  EXPECT_THROW(ShowExpressInfo(f.engine), ScriptExhausted);

  EXPECT_EQ(RectText(f.ui.cells, 45, 4, 79, 12),
            "      Express for your route       \n"
            "      For order of                 \n"
            "      Subway                       \n"
            "      on the left                  \n"
            "                                   \n"
            "1. EXPRESS to s5                   \n"
            "2. EXPRESS to b7                   \n"
            " local to b9                       \n"
            "                                   \n");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 45, 4, 79, 19, 0x30), "");  // black on cyan
  EXPECT_EQ(ScreenText(f.ui.cells, 44, 3, 2), "\xDA\xC4");
  EXPECT_EQ(ScreenText(f.ui.cells, 55, 20, 23), "press any key to return");
  EXPECT_EQ(AttrAt(f.ui.cells, 55, 20), 0x0F);

  // The "Take" lines are on rows 8 and 11.
  EXPECT_EQ(ScreenText(f.ui.cells, 1, 8, 2), "1T");
  EXPECT_EQ(ScreenText(f.ui.cells, 1, 11, 2), "2T");
  EXPECT_EQ(AttrAt(f.ui.cells, 1, 8), 0x70);
  // Row 9 belongs to the same leg but is not its "Take" line, so the frame there must be as it
  // was.
  EXPECT_EQ(ScreenText(f.ui.cells, 1, 9, 1), ScreenText(before, 1, 9, 1));
  EXPECT_FALSE(f.ui.console.cursorVisible());
}

// The inside of the window is columns 45 to 79, 35 characters wide. "   1. local to the longest
// station name here" is longer, so its last words are cut off and must not run over the frame in
// column 80.
TEST(ExpressWindowClipTest, AnEntryLongerThanTheWindowKeepsItsFirstCharactersInsideTheFrame) {
  CityBuilder builder;
  builder
      .Line("Red", {"first stop", "the longest station name here", "third stop",
                    "harbourside convention centre", "last stop"})
      .Express(1, {2, 4});
  CityEngine f(builder);
  Itinerary& it = f.engine.it;
  it.shownStart = it.queryStart = "first stop";
  it.shownDest = it.queryDest = "last stop";
  it.coreKind = 1;
  it.coreLegs[kFirstLeg] = Leg(1, 1, 5);
  AnalyseExpress(f.engine);
  ShowDirections(f.engine);
  EXPECT_THROW(ShowExpressInfo(f.engine), ScriptExhausted);

  EXPECT_EQ(RectText(f.ui.cells, 45, 9, 79, 12),
            "   1. local to the longest station \n"
            " EXPRESS to harbourside convention \n"
            " local to last stop                \n"
            "                                   \n");
  std::string rightSide;  // the frame's right side, whole
  for (int row = 4; row <= 21; ++row) rightSide += "\xB3\n";
  EXPECT_EQ(RectText(f.ui.cells, 80, 4, 80, 21), rightSide);
}

TEST_F(ExpressWindowTest, AKeyPutsTheScreenAndTheCursorBack) {
  const ScreenCells before = f.ui.cells;
  // An extended key arrives as two bytes. If the window took just one, the other would be read as
  // the next key, which the check of the script's end below would show.
  f.platform.Ext(scan::kDown);
  ShowExpressInfo(f.engine);
  EXPECT_EQ(RectText(f.ui.cells, 1, 1, 80, 25), RectText(before, 1, 1, 80, 25));
  EXPECT_EQ(f.ui.cells.bytes, before.bytes);
  EXPECT_EQ(f.ui.console.window(), (WindowRect{6, 24, 52, 25}));
  EXPECT_EQ(f.ui.console.CursorColumn(), 20);
  EXPECT_EQ(f.ui.console.attribute(), 0x70);
  EXPECT_TRUE(f.ui.console.cursorVisible());
  EXPECT_TRUE(f.platform.ScriptDone());  // both bytes of the key were taken
}

TEST_F(ExpressWindowTest, AltXEndsTheProgram) {
  f.platform.Ext(scan::kAltX);
  try {
    ShowExpressInfo(f.engine);
    // Reached only if the window closes as it would for another key; without this line the test
    // would then pass with nothing checked.
    ADD_FAILURE() << "Alt-X returned";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitCode, kExitChosen);
  }
}

TEST_F(ExpressWindowTest, WithoutExpressLinesNothingOpens) {
  f.engine.express.Clear();
  const ScreenCells before = f.ui.cells;
  // The script is empty, so a window that opened would wait for a key and end the test with an
  // exception.
  ShowExpressInfo(f.engine);
  EXPECT_EQ(f.ui.cells.bytes, before.bytes);
}

}  // namespace
}  // namespace qv
