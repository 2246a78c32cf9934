/*
 * Fills an itinerary by hand, lets ShowDirections draw it, and reads the characters and colours
 * back from the screen cells, so no search takes part. Trip sets the rides on the core, and
 * MixedTrip puts route rides before and after one of them. Panel builds the whole expected frame
 * for the tests that compare complete screens; the others look at single rows. Some tests also
 * check what drawing leaves in the engine's directions state, such as the rows of the core legs
 * and the routes offered for the two fields. The last test needs no screen and asks for a ride's
 * sign and direction text straight from a model.
 */
#include "engine/directions_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "database/model_access.h"
#include "engine/city_engine.h"
#include "engine/trip_text.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// Made of the same character as the frame's horizontal edges, but shorter than the panel's inside,
// so Panel pads it with blanks up to the right border.
constexpr char kRule[] =
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4";

// The directions panel from row `top` to row 23 as it must read: the heading on the top
// line of the frame, then the lines inside it.
std::string Panel(int top, const std::string& heading, const std::vector<std::string>& lines) {
  // With the two borders this makes the 63 columns the tests read. The heading may not be longer
  // than 61, as the subtraction below is unsigned and would wrap.
  constexpr std::size_t kInside = 61;
  std::string panel = "\xDA" + heading + std::string(kInside - heading.size(), '\xC4') + "\xBF\n";
  // Row 23 is the bottom edge, so a panel from row 6 has 16 inside rows and one from row 1 has 21.
  // Rows past the given lines must be blank; lines past the last row would be dropped unnoticed.
  for (int row = top + 1; row < 23; ++row) {
    const std::size_t n = static_cast<std::size_t>(row - top - 1);
    const std::string line = n < lines.size() ? lines[n] : "";
    panel += "\xB3" + line + std::string(kInside - line.size(), ' ') + "\xB3\n";
  }
  return panel + "\xC0" + std::string(kInside, '\xC4') + "\xD9\n";
}

std::string Blank(int width, int height) {
  std::string rows;
  for (int row = 0; row < height; ++row)
    rows += std::string(static_cast<std::size_t>(width), ' ') + "\n";
  return rows;
}

// The lines are numbered in the order they are added: Red 1, Green 2, Orange 3. Changes are
// possible at park street, which is Red 5 and Green 2, and at arlington, which is Green 4 and
// Orange 2. The routes C1 and R1 carry the special letters set below, so they are named Express
// and Rail instead of Bus.
CityBuilder ThreeLines() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter", "harvard", "park street"})
      .Line("Green", {"lechmere", "park street", "boylston", "arlington"})
      .Line("Orange", {"oak grove", "arlington", "back bay", "forest hills"})
      .Route("77", {{"arlington heights", 1}, {"alewife", 6}})
      .Route("1", {{"harvard", 1}, {"central", 2}, {"mit", 4}})
      .Route("C1", {{"arlington heights", 1}, {"alewife", 8}})
      .Route("R1", {{"arlington heights", 1}, {"alewife", 9}});
  builder.general().specialName = "Express";
  builder.general().specialLetter = "C";
  builder.general().special2Name = "Rail";
  builder.general().special2Letter = 'R';
  return builder;
}

CoreLeg Leg(int line, int board, int alight) {
  // The casts are needed because an int does not convert to a 16-bit member inside braces.
  return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
          static_cast<std::int16_t>(alight)};
}

// Searches the records, numbered from 1, for the first one with this route and stop. A misspelt
// name fails the test and gives 0, the same value that stands for no ride in an itinerary.
std::int16_t RecordOf(const CityModel& city, std::string_view route, std::string_view stop) {
  for (int k = 1; k <= city.routeStopCount; ++k) {
    if (city.routeStops[k].routeText == route && RouteStopName(city, k) == stop) {
      return static_cast<std::int16_t>(k);
    }
  }
  ADD_FAILURE() << "no record of " << stop << " on " << route;
  return 0;
}

class DirectionsTextTest : public ::testing::Test {
 protected:
  DirectionsTextTest() { f.ui.palette.lineTextColour[1] = 12; }

  // The legs are passed as first, last, middle, so a three-line trip names its final ride second.
  // Shown and queried names start out equal; MixedTrip then changes only the shown ones.
  void Trip(std::string_view from, std::string_view to, int kind, CoreLeg first, CoreLeg last = {},
            CoreLeg middle = {}) {
    Itinerary& it = f.engine.it;
    it.shownStart = from;
    it.shownDest = to;
    it.queryStart = from;
    it.queryDest = to;
    it.coreKind = kind;
    it.coreLegs[kFirstLeg] = first;
    it.coreLegs[kLastLeg] = last;
    it.coreLegs[kMiddleLeg] = middle;
  }

  // A mixed trip from arlington heights by a route to alewife, the Red line to harvard and
  // route 1 on to mit.
  void MixedTrip(std::string_view startRoute) {
    Trip("alewife", "harvard", 1, Leg(1, 1, 4));
    Itinerary& it = f.engine.it;
    it.shownStart = "arlington heights";
    it.shownDest = "mit";
    // Slots 1 and 2 hold where the ride to the core boards and alights. The ride away is stored
    // the other way round: it boards at slot 4 and alights at slot 3.
    it.otherLegRecord[1] = RecordOf(f.city, startRoute, "arlington heights");
    it.otherLegRecord[2] = RecordOf(f.city, startRoute, "alewife");
    it.otherLegRecord[4] = RecordOf(f.city, "1", "harvard");
    it.otherLegRecord[3] = RecordOf(f.city, "1", "mit");
  }

  std::vector<int> LegRows() const {
    const DirectionsState& d = f.engine.directions;
    // Only the first coreLegCount rows belong to the trip on screen, so the rest of the array is
    // left out.
    return std::vector<int>(d.coreLegRow.begin(), d.coreLegRow.begin() + d.coreLegCount);
  }

  CityEngine f{ThreeLines()};
};

TEST_F(DirectionsTextTest, AOneLineTrip) {
  Trip("alewife", "harvard", 1, Leg(1, 1, 4));
  ShowDirections(f.engine);

  // The heading is on row 6 and "Go to" on row 7, so the Red leg starts on row 8. The sign is the
  // line's last stop, as the ride runs towards it, and stop 1 to stop 4 makes 3 stops.
  EXPECT_EQ(RectText(f.ui.cells, 1, 6, 63, 23),
            Panel(6, " ALEWIFE to HARVARD: ",
                  {"Go to Alewife Subway stop", "Take the Red ", "( Park Street Subway )",
                   "3 stops to Harvard"}));
  EXPECT_EQ(LegRows(), std::vector<int>{8});
  // The heading in panelText; "Go to" white, the line's name and its leg in its colour.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 2, 6, 22, 6, 0x0E), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 2, 7, 14, 7, 0x0F), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 15, 7, 26, 7, 0x0C), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 2, 8, 14, 9, 0x0C), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 2, 10, 9, 10, 0x0C), "");    // "3 stops "
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 10, 10, 19, 10, 0x0F), "");  // "to Harvard"
  // The frame is drawn again in white on a colour screen.
  EXPECT_EQ(AttrAt(f.ui.cells, 1, 6), 0x0F);
  EXPECT_EQ(AttrAt(f.ui.cells, 63, 15), 0x0F);
  // The whole panel is kept for the boxes and menus drawn over it.
  EXPECT_EQ(RectText(f.screenSave.cells(), 1, 6, 63, 23), RectText(f.ui.cells, 1, 6, 63, 23));
}

TEST_F(DirectionsTextTest, ATwoLineTrip) {
  Trip("alewife", "boylston", 2, Leg(1, 1, 5), Leg(2, 2, 3));
  ShowDirections(f.engine);

  // A leg takes three rows, so the second starts at 8 + 3 = 11. It has no "Go to" because the Red
  // line already ends at park street, where the Green line boards.
  EXPECT_EQ(RectText(f.ui.cells, 1, 6, 63, 23),
            Panel(6, " ALEWIFE to BOYLSTON: ",
                  {"Go to Alewife Subway stop", "Take the Red ", "( Park Street Subway )",
                   "4 stops to Park Street", "Take the Green ", "( Arlington Subway )",
                   "1 stop to Boylston"}));
  EXPECT_EQ(LegRows(), (std::vector<int>{8, 11}));
}

TEST_F(DirectionsTextTest, AThreeLineTripShowsFirstMiddleAndLastLegWithoutRules) {
  // The Orange ride is passed second but drawn last, at row 14; the Green middle leg comes between
  // the two.
  Trip("alewife", "forest hills", 3, Leg(1, 1, 5), Leg(3, 2, 4), Leg(2, 2, 4));
  ShowDirections(f.engine);

  EXPECT_EQ(RectText(f.ui.cells, 1, 6, 63, 23),
            Panel(6, " ALEWIFE to FOREST HILLS: ",
                  {"Go to Alewife Subway stop", "Take the Red ", "( Park Street Subway )",
                   "4 stops to Park Street", "Take the Green ", "( Arlington Subway )",
                   "2 stops to Arlington", "Take the Orange ", "( Forest Hills Subway )",
                   "2 stops to Forest Hills"}));
  EXPECT_EQ(LegRows(), (std::vector<int>{8, 11, 14}));
}

TEST_F(DirectionsTextTest, AMixedTripFillsThePanelWithRulesBetweenItsBlocks) {
  MixedTrip("77");
  ShowDirections(f.engine);

  // The panel now starts on row 1. The route's block takes rows 2 to 4 and the rule row 5, which
  // puts the Red leg on row 6. That leg needs no "Go to", since the bus ends at alewife, where it
  // boards.
  EXPECT_EQ(RectText(f.ui.cells, 1, 1, 63, 23),
            Panel(1, " ARLINGTON HEIGHTS to MIT: ",
                  {"Go to Arlington Heights Bus stop,", "Take the No.77 Alewife Bus",
                   "1 stop To Alewife", kRule, "Take the Red ", "( Park Street Subway )",
                   "3 stops to Harvard", kRule, "Take the No.1 Mit Bus", "2 stops To Mit"}));
  EXPECT_EQ(LegRows(), std::vector<int>{6});
  EXPECT_EQ(f.engine.directions.startFieldRoute, "77");
  EXPECT_EQ(f.engine.directions.destFieldRoute, "1");
}

TEST_F(DirectionsTextTest, AMixedTripWithoutTheRideAwayOffersItsRouteWithBothFields) {
  MixedTrip("77");
  // Without a ride away, the destination field falls back to the route ridden to the core.
  f.engine.it.otherLegRecord[3] = 0;
  f.engine.it.otherLegRecord[4] = 0;
  ShowDirections(f.engine);
  EXPECT_EQ(f.engine.directions.startFieldRoute, "77");
  EXPECT_EQ(f.engine.directions.destFieldRoute, "77");
}

// The mixed search may choose rides that get off where they got on; they are left out and
// the next ride takes their place, "Go to" and route text included.
TEST_F(DirectionsTextTest, AMixedTripLeavesOutRidesThatGoNowhere) {
  MixedTrip("77");
  ShowDirections(f.engine);
  // The plain trip drawn first is the standard: each variation below must look exactly like it.
  const std::string expected = RectText(f.ui.cells, 1, 1, 63, 23);
  struct Case {
    const char* what;
    std::function<void(Itinerary&)> change;
  };
  // The feeder before the ride to the core uses slots 5 and 6; the one after the ride away boards
  // at slot 8 and alights at slot 7. In the second case the feeder takes over arlington heights to
  // alewife, which leaves slots 1 and 2 both at alewife, a ride to nowhere.
  const Case cases[] = {
      {"a feeder from the start to itself",
       [&](Itinerary& it) { it.otherLegRecord[5] = it.otherLegRecord[6] = it.otherLegRecord[1]; }},
      {"the ride to the core, after a feeder",
       [&](Itinerary& it) {
         it.otherLegRecord[5] = it.otherLegRecord[1];
         it.otherLegRecord[6] = it.otherLegRecord[2];
         it.otherLegRecord[1] = it.otherLegRecord[2];
       }},
      {"the ride away, before a feeder",
       [&](Itinerary& it) {
         it.otherLegRecord[8] = it.otherLegRecord[4];
         it.otherLegRecord[7] = it.otherLegRecord[3];
         it.otherLegRecord[3] = it.otherLegRecord[4];
       }},
  };
  for (const Case& c : cases) {
    // Both states start afresh, so neither slots nor field routes from the previous case can make
    // this one pass.
    f.engine.it = Itinerary{};
    f.engine.directions = DirectionsState{};
    MixedTrip("77");
    c.change(f.engine.it);
    ShowDirections(f.engine);
    EXPECT_EQ(RectText(f.ui.cells, 1, 1, 63, 23), expected) << c.what;
    EXPECT_EQ(f.engine.directions.startFieldRoute, "77") << c.what;
    EXPECT_EQ(f.engine.directions.destFieldRoute, "1") << c.what;
    // The same trip is checked as data too: the empty ride may not turn up among the reported legs
    // either.
    QueryResult shown;
    shown.trips = {DirectionsShown(f.engine)};
    EXPECT_EQ(TripsText(f.city, shown),
              std::vector<std::string>{
                  "1-23: 77 arlington heights>alewife Red alewife>harvard 1 harvard>mit"})
        << c.what;
  }
}

TEST_F(DirectionsTextTest, ARouteLineShowsItsNumberByItsKind) {
  struct Case {
    const char* route;
    bool hideOther;
    bool hideSpecial;
    const char* takeLine;
  };
  static const Case kCases[] = {
      {"77", false, false, "Take the No.77 Alewife Bus"},
      {"77", true, false, "Take the Alewife Bus"},
      {"C1", false, false, "Take the No.C1 Alewife Express"},
      {"C1", false, true, "Take the Alewife Express"},
      {"R1", false, false, "Take the Alewife Rail"},  // never a number
  };
  for (const Case& c : kCases) {
    // Both flags are set for every case, so none inherits a setting from the one before.
    f.loaded.Edit([&](CityModel& city) {
      city.general.hideOtherRouteNumbers = c.hideOther;
      city.general.hideSpecialRouteNumbers = c.hideSpecial;
    });
    MixedTrip(c.route);
    ShowDirections(f.engine);
    // One column more than the text is read, so a longer line that merely begins with the expected
    // words fails.
    EXPECT_EQ(ScreenText(f.ui.cells, 2, 3, static_cast<int>(std::strlen(c.takeLine)) + 1),
              std::string(c.takeLine) + " ")
        << c.route;
  }
}

TEST_F(DirectionsTextTest, HiddenStopCountsLeaveTheStopName) {
  f.loaded.Edit([](CityModel& city) {
    city.general.hideCoreStopCount = true;
    city.general.hideOtherStopCount = true;
  });
  MixedTrip("77");
  ShowDirections(f.engine);
  // The two networks differ once the count is gone: the route's row starts with "To", while the
  // core's row keeps the blank that followed the count.
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 4, 12), "To Alewife  ");
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 8, 12), " to Harvard ");
}

TEST_F(DirectionsTextTest, ARideEndingBesideTheCoreGetsItsOwnGoTo) {
  // The Red line leaves the traveller at porter; route 1 boards at harvard.
  MixedTrip("77");
  // The "Go to" line takes row 10, where the ride on route 1 would otherwise start, and pushes
  // that ride down to row 11.
  f.engine.it.coreLegs[kFirstLeg] = Leg(1, 1, 3);
  ShowDirections(f.engine);
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 10, 23), "Go to Harvard Bus stop,");
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 11, 21), "Take the No.1 Mit Bus");
}

TEST_F(DirectionsTextTest, AStartOffTheRouteGetsAGoToTheCore) {
  // The ride towards the core ends at davis, the Red line boards at alewife.
  MixedTrip("77");
  f.engine.it.otherLegRecord[2] = RecordOf(f.city, "77", "alewife");
  // The bus gets off at alewife, but this leg boards at stop 2, davis. The two places differ, so
  // row 6 holds a "Go to" ahead of the Red line.
  f.engine.it.coreLegs[kFirstLeg] = Leg(1, 2, 4);
  ShowDirections(f.engine);
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 6, 23), "Go to Davis Subway stop");
}

TEST_F(DirectionsTextTest, TheOtherSearchsMarkerClearsItsRowsAndAPrintedRideStays) {
  for (bool marker : {true, false}) {
    // The pattern makes rows 1 to 5 recognisable, so untouched rows can be told from cleared ones.
    // The panel itself starts at row 6 and does not cover them.
    FillWithPattern(f.ui.cells);
    // Character 255 at column 53 of row 2 is the marker. With it the five rows are blanked in
    // white; without it they must keep their text.
    if (marker) f.ui.cells.Put(53, 2, 255, 0x07);
    const std::string rideRows = RectText(f.ui.cells, 1, 1, 63, 5);
    Trip("alewife", "harvard", 1, Leg(1, 1, 4));
    ShowDirections(f.engine);
    if (marker) {
      EXPECT_EQ(RectText(f.ui.cells, 1, 1, 63, 5), Blank(63, 5));
      EXPECT_EQ(CellsNotInAttr(f.ui.cells, 1, 1, 63, 5, 0x0F), "");
    } else {
      EXPECT_EQ(RectText(f.ui.cells, 1, 1, 63, 5), rideRows);
    }
  }
}

TEST_F(DirectionsTextTest, ALongHeadingGetsNoColon) {
  Trip("alewife", "harvard", 1, Leg(1, 1, 4));
  // The names have 30 and 27 characters. With the leading blank and " to " that is 62, which fills
  // columns 2 to 63 and puts the closing blank in column 64. Panel cannot build such a heading, as
  // it has room for 61.
  f.engine.it.shownStart = "a very long name of a stopping";
  f.engine.it.shownDest = "another long name of a stop";
  ShowDirections(f.engine);
  // It reaches column 63: no colon, only the blank.
  EXPECT_EQ(ScreenText(f.ui.cells, 2, 6, 63),
            " A VERY LONG NAME OF A STOPPING to ANOTHER LONG NAME OF A STOP ");
}

TEST_F(DirectionsTextTest, TheExpressHintShowsWhenTheTripHasExpressLines) {
  Trip("alewife", "harvard", 1, Leg(1, 1, 4));
  f.engine.express.lines[1] = "1. EXPRESS to harvard";
  ShowDirections(f.engine);
  EXPECT_EQ(RectText(f.ui.cells, 64, 21, 80, 24),
            "\xDA Press F2\xC4\xC4\xC4\xC4\xC4\xC4\xBF\n"
            "\xB3 for Express   \xB3\n"
            "\xB3 information   \xB3\n"
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9\n");

  // The second drawing must leave nothing of the box from the first, so the area is read with one
  // row to spare above and below.
  f.engine.express.Clear();
  ShowDirections(f.engine);
  EXPECT_EQ(RectText(f.ui.cells, 64, 20, 80, 25), Blank(17, 6));
}

TEST(SignAndDirectionTest, RangesApplyInTheDirectionOfTheRide) {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter", "harvard", "park street"});
  CityModel city = builder.Build();
  // An entry names the stops it runs from and to, and their order gives the direction: {1, 5}
  // serves rides up the line and {5, 1} rides down it. Where no sign entry fits, the terminal in
  // the direction of travel is used.
  LineOptions& options = city.lineOptions[1];
  options.carDirections[1] = {1, 5, "Southbound to the far end"};
  options.carDirections[2] = {5, 1, "Northbound"};
  options.carSigns[1] = {2, 5, "Braintree"};
  options.carSigns[2] = {5, 1, "Alewife Only"};

  struct Case {
    int from;
    int to;
    const char* sign;
    const char* direction;
  };
  // The ride from 4 to 2 lies inside {5, 1} and takes its texts. Of the first direction text, only
  // the first 18 characters are expected back.
  static const Case kCases[] = {
      {1, 4, "Park Street", "Southbound to the "},  // the sign's range misses stop 1
      {2, 5, "Braintree", "Southbound to the "},
      {5, 1, "Alewife Only", "Northbound"},
      {4, 2, "Alewife Only", "Northbound"},
      {3, 3, "Alewife", ""},  // no ride: the terminal behind
  };
  for (const Case& c : kCases) {
    const SignAndDirection found = LookupSignAndDirection(city, 1, c.from, c.to);
    EXPECT_EQ(found.carSign, c.sign) << c.from << "->" << c.to;
    EXPECT_EQ(found.carDirection, c.direction) << c.from << "->" << c.to;
  }

  // A list whose first entry is empty is not read at all.
  options.carDirections[1] = {};
  options.carSigns[1] = {};
  const SignAndDirection found = LookupSignAndDirection(city, 1, 5, 1);
  EXPECT_EQ(found.carSign, "Alewife");
  EXPECT_EQ(found.carDirection, "");
}

}  // namespace
}  // namespace qv
