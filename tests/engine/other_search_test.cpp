/*
 * Runs SearchOtherNetwork over small crafted cities and checks both the screen and the engine
 * state it leaves. A test builds a city, sets travel, palette or input state, then searches; the
 * end records must be placed between the build and the search, which the Search helper does. A
 * direct ride is printed at once. Trips of two or more rides either wait in engine.other for the
 * mixed search, while the core is in use, or are printed ride by ride when it is ignored. The
 * later tests cover what keeps a ride from being offered, ties, cancelling, core stops as ends and
 * a damaged route ring.
 */
#include "engine/other_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/route_rules.h"
#include "other_network_fixture.h"
#include "ui/input.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// A core line, so that the core is in use unless a test ignores it.
CityBuilder WithCore() {
  // Line hands back a reference to the temporary builder it was called on, so the builder is moved
  // into the return value before the temporary goes away.
  return std::move(CityBuilder().Line("red", {"park street", "kenmore"}));
}

// elm street -1-> hub square -2-> pine hill: two rides of 3 and 5 places.
CityBuilder TwoRideCity() {
  // Hub square is place 3 on route 1 and place 0 on route 2, so a change there gives 3 + 5 = 8
  // places, the sum behind the cost checked further down.
  return std::move(WithCore()
                       .Route("1", {{"elm street", 0}, {"hub square", 3}})
                       .Route("2", {{"hub square", 0}, {"pine hill", 5}}));
}

// A chain of routes "1".."n" of two places each from elm street to pine hill.
CityBuilder ChainCity(int rides) {
  // Ride n boards at stops[n - 1], and a ride that is not the last ends at stops[n]. Six names
  // therefore allow 1 to 6 rides; more would read past the end.
  const std::vector<std::string> stops = {"elm street",   "ash street",     "birch street",
                                          "cedar street", "dogwood street", "fir street"};
  CityBuilder builder = WithCore();
  for (int ride = 1; ride <= rides; ++ride) {
    // The last ride goes to pine hill instead of the next name. ChainCity(3) gives elm street to
    // ash street, ash street to birch street, birch street to pine hill.
    const std::string to = ride == rides ? "pine hill" : stops[static_cast<std::size_t>(ride)];
    // Neighbouring routes share just one stop name, so the chain has a single trip from end to end
    // and it needs exactly `rides` rides.
    builder.Route(std::to_string(ride), {{stops[static_cast<std::size_t>(ride - 1)], 0}, {to, 2}});
  }
  return builder;
}

class OtherSearchTest : public OtherNetworkTest {
 protected:
  // Sets up the ends the way name matching would and then searches. Both travel.ignoreCore and the
  // city must be set before the call: the first is copied into the options here, and the records
  // are looked up in the city as it stands.
  void Search(std::string_view start, std::string_view dest, bool force = false) {
    PlaceEnds(start, dest);
    found = SearchOtherNetwork(engine, StopName(start), StopName(dest),
                               {.coreLeftOut = travel.ignoreCore, .force = force});
  }
  // The search found a trip of several rides and drew it.
  bool RidesShown() const { return found.kind == OtherTrip::Kind::kRides; }
  // The two rides left for the mixed search, as "stop/route" of bestOtherLegs 1..4.
  Lines PendingLegs() const {
    // The slots are not in travel order: 1 and 2 are where the first ride boards and alights, but
    // 3 is the final stop and 4 is where the second ride boards. An empty slot holds record 0 and
    // reads "-/-".
    Lines legs;
    for (int k = 1; k <= 4; ++k) {
      const int record = engine.other.bestOtherLegs[k];
      legs.push_back(StopOf(record) + "/" + RouteOf(record));
    }
    return legs;
  }

  OtherTrip found;
};

// One row of a panel from column 1 to 63: the frame's sides round 61 cells of text.
std::string Framed(std::string text) {
  // resize pads short text with blanks and would also cut longer text, so the row is 63 cells wide
  // either way.
  text.resize(61, ' ');
  return "\xB3" + text + "\xB3\n";
}

// The count in the panel is of stops, not places: pine hill is at place 9, but oak square and pine
// hill make "2 stops".
TEST_F(OtherSearchTest, OneRidePrintsItsPanelAtOnce) {
  Use(WithCore().Route("77", {{"elm street", 0}, {"oak square", 4}, {"pine hill", 9}}));
  // Colour 11 is 0x0B, which differs from the white 0x0F and the label's 0x0E, so the checks below
  // can tell the three apart.
  ui.palette.otherRouteColour = 11;
  FillScreen();
  Search("elm street", "pine hill");

  // The label "  Bus: " takes 7 cells and the line after it 54, which fills the 61 cells between
  // the corners.
  EXPECT_EQ(RectText(ui.cells, 1, 1, 63, 5),
            "\xDA  Bus: " + std::string(54, '\xC4') + "\xBF\n" +
                Framed(" Go to: Elm Street Bus stop") + Framed(" Take the No. 77 Pine Hill Bus") +
                Framed(" 2 stops to Pine Hill") + "\xC0" + std::string(61, '\xC4') + "\xD9\n");
  EXPECT_EQ(AttrAt(ui.cells, 1, 1), 0x0F) << "a colour screen frames the panel in white";
  EXPECT_EQ(CellsNotInAttr(ui.cells, 2, 1, 8, 1, 0x0E), "") << "the label in panelText";
  EXPECT_EQ(CellsNotInAttr(ui.cells, 3, 2, 19, 2, 0x0F), "") << "Go to: and the stop in white";
  EXPECT_EQ(CellsNotInAttr(ui.cells, 20, 2, 28, 2, 0x0B), "") << "the label in the route's colour";
  EXPECT_EQ(CellsNotInAttr(ui.cells, 3, 3, 31, 3, 0x0B), "");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 3, 4, 10, 4, 0x0B), "") << "the count in the route's colour";
  EXPECT_EQ(CellsNotInAttr(ui.cells, 11, 4, 22, 4, 0x0F), "") << "white after a count";

  // What the panel clears around itself, and what it leaves.
  EXPECT_EQ(ScreenText(ui.cells, 2, 22, 60), std::string(60, ' ')) << "rows 8..22 below the panel";
  EXPECT_EQ(ScreenText(ui.cells, 62, 22, 3), "x  ") << "the frame's gap at column 63";
  // Beside the panel the clearing starts at row 20: row 19 keeps its fill from column 64 on, row
  // 20 is blank.
  EXPECT_EQ(RectText(ui.cells, 64, 19, 80, 20),
            std::string(17, 'x') + "\n" + std::string(17, ' ') + "\n");
  EXPECT_EQ(ScreenText(ui.cells, 64, 25, 17), std::string(17, ' ')) << "the sidebar corner";

  // A direct ride is reported through otherRouteShown alone; the kind returned is kRides just for
  // trips with a change.
  EXPECT_TRUE(engine.it.otherRouteShown);
  EXPECT_FALSE(RidesShown());
  // One ride serves both ends, so both fields get the same route.
  EXPECT_EQ(engine.directions.startFieldRoute, "77");
  EXPECT_EQ(engine.directions.destFieldRoute, "77");
  EXPECT_TRUE(PanelSaved());
}

TEST_F(OtherSearchTest, BeforeTheFirstMainScreenTheRowsBelowStayAndAMonochromeFrameKeepsItsColour) {
  Use(WithCore().Route("77", {{"elm street", 0}, {"pine hill", 9}}));
  // With sidebarFresh set, row 22 keeps the fill that the test above finds blanked.
  engine.flags.sidebarFresh = true;
  ui.monoAdapter = true;
  FillScreen();
  Search("elm street", "pine hill");
  EXPECT_EQ(ScreenText(ui.cells, 2, 22, 60), std::string(60, 'x'));
  // 0x0E is the label's colour, where a colour screen has 0x0F. The fill was 0x1E, so the corner
  // was really drawn.
  EXPECT_EQ(AttrAt(ui.cells, 1, 1), 0x0E);
}

TEST_F(OtherSearchTest, OneRideGoesToTheFirstRouteInTableOrderWhateverTheCore) {
  // Route 6 is added first and is shorter, 2 places against 9. Route 5 still wins because the
  // table is sorted by route text, so neither the order of adding nor the length decides a direct
  // ride.
  Use(WithCore()
          .Route("6", {{"elm street", 0}, {"pine hill", 2}})
          .Route("5", {{"elm street", 0}, {"pine hill", 9}}));
  Search("elm street", "pine hill");
  EXPECT_EQ(PanelLine(3), " Take the No. 5 Pine Hill Bus");
  // The records of a direct ride are kept in the middleOfThree slot.
  EXPECT_EQ(engine.other.tripLegs.middleOfThree.board, Record("elm street", "5"));
  EXPECT_EQ(engine.other.tripLegs.middleOfThree.alight, Record("pine hill", "5"));
}

TEST_F(OtherSearchTest, TwoRidesAreLeftForTheMixedSearchWhileTheCoreIsInUse) {
  Use(TwoRideCity());
  FillScreen();
  Search("elm street", "pine hill");

  // The 3 + 5 places are scaled by 4/3 in whole numbers: 32 / 3 gives 10.
  EXPECT_EQ(engine.it.otherBestCost, 8 * 4 / 3);
  EXPECT_TRUE(engine.other.otherTripPending);
  EXPECT_EQ(PendingLegs(), (Lines{"elm street/1", "hub square/1", "pine hill/2", "hub square/2"}));
  const auto& best = engine.other.bestTripLegs;
  // The same trip is also kept ride by ride, here in travel order. The second ride of two sits in
  // the slot it shares with the third ride of four.
  EXPECT_EQ(Lines({StopOf(best.first.board), StopOf(best.first.alight),
                   StopOf(best.secondOfTwoThirdOfFour.board),
                   StopOf(best.secondOfTwoThirdOfFour.alight)}),
            (Lines{"elm street", "hub square", "hub square", "pine hill"}));
  EXPECT_FALSE(RidesShown());
  EXPECT_FALSE(engine.it.otherRouteShown);
  EXPECT_EQ(RowText(ui.cells, 3), std::string(80, 'x')) << "nothing is printed";
  EXPECT_EQ(ui.cells.Char(53, 2), 255) << "the search leaves its marker";
}

// The panel text must have 15 entries, with empty strings for the rows below the trip, since it is
// compared with rows 1 to 15 as a whole.
struct MultiRideCase {
  const char* name;
  int rides;
  Lines panel;  // rows 1..15 inside the frame
};

class MultiRideTest : public OtherSearchTest,
                      public ::testing::WithParamInterface<MultiRideCase> {};

TEST_P(MultiRideTest, WithTheCoreIgnoredTheTripIsPrintedRideByRide) {
  Use(ChainCity(GetParam().rides));
  travel.ignoreCore = true;
  Search("elm street", "pine hill");
  EXPECT_EQ(PanelLines(1, 15), GetParam().panel);
  EXPECT_EQ(ui.cells.Char(63, 23), 217) << "the panel reaches row 23";
  EXPECT_TRUE(RidesShown());
  EXPECT_TRUE(engine.it.otherRouteShown);
  EXPECT_FALSE(engine.it.cancelled);
  // The start field gets the route of the last ride, so "3" for a trip of three.
  EXPECT_EQ(engine.directions.startFieldRoute, std::to_string(GetParam().rides));
}

// The heading part takes 4 rows and a ride 2, with a blank row between rides. Two rides end at row
// 9, three at row 12, and four fill row 15 exactly.
INSTANTIATE_TEST_SUITE_P(
    Rides, MultiRideTest,
    ::testing::Values(
        MultiRideCase{
            "two",
            2,
            {"Elm Street to Pine Hill:", "", "  Go to: Elm Street Bus stop", "",
             "Take the No. 1 Ash Street Bus", "  1 stop to Ash Street", "",
             "Take the No. 2 Pine Hill Bus", "  1 stop to Pine Hill", "", "", "", "", "", ""}},
        MultiRideCase{"three",
                      3,
                      {"Elm Street to Pine Hill:", "", "  Go to: Elm Street Bus stop", "",
                       "Take the No. 1 Ash Street Bus", "  1 stop to Ash Street", "",
                       "Take the No. 2 Birch Street Bus", "  1 stop to Birch Street", "",
                       "Take the No. 3 Pine Hill Bus", "  1 stop to Pine Hill", "", "", ""}},
        MultiRideCase{"four",
                      4,
                      {"Elm Street to Pine Hill:", "", "  Go to: Elm Street Bus stop", "",
                       "Take the No. 1 Ash Street Bus", "  1 stop to Ash Street", "",
                       "Take the No. 2 Birch Street Bus", "  1 stop to Birch Street", "",
                       "Take the No. 3 Cedar Street Bus", "  1 stop to Cedar Street", "",
                       "Take the No. 4 Pine Hill Bus", "  1 stop to Pine Hill"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherSearchTest, PassFourShowsEscapeCancelWhileItRuns) {
  // Five rides are one more than the longest trip the search offers, so no earlier pass finds a
  // trip and pass 4 is reached.
  Use(ChainCity(5));
  travel.ignoreCore = true;
  // The window, cursor and attribute are given known values here because drawing the Escape text
  // must leave them as they were; they are compared after the search.
  ui.console.SetWindow(6, 24, 52, 25);
  ui.console.GotoCell(5, 1);
  ui.console.SetAttribute(0x0F);
  Search("elm street", "pine hill");

  EXPECT_EQ(ScreenText(ui.cells, 20, 2, 17), " Escape = Cancel ");
  EXPECT_EQ(CellsNotInAttr(ui.cells, 20, 2, 36, 2, 0x70), "");
  EXPECT_EQ(ScreenText(platform.presented(), 20, 2, 17), " Escape = Cancel ")
      << "shown on the screen while the pass runs";
  EXPECT_EQ(ui.console.window(), (WindowRect{6, 24, 52, 25}));
  EXPECT_EQ(ui.console.CursorColumn(), 5);
  EXPECT_EQ(ui.console.attribute(), 0x0F);
  EXPECT_FALSE(RidesShown());
  EXPECT_FALSE(engine.it.otherRouteShown);
  EXPECT_EQ(engine.it.otherBestCost, kNoCost);
}

TEST_F(OtherSearchTest, AMiddleRideInsideALimitedRangeIsNotOffered) {
  Use(ChainCity(3));
  travel.ignoreCore = true;
  loaded.Edit([&](CityModel& edited) {
    // Both ends of the middle ride are flagged on route 2, and the chain has no other way round.
    // Setting flags moves no records, so the numbers looked up through `city` stay right.
    edited.routeStops[Record("ash street", "2")].inRange = true;
    edited.routeStops[Record("birch street", "2")].inRange = true;
  });
  Search("elm street", "pine hill");
  EXPECT_FALSE(RidesShown());
  EXPECT_EQ(ScreenText(ui.cells, 20, 2, 17), " Escape = Cancel ") << "pass 4 ran and found nothing";
}

// The two codes go into the route; dayTravel false stands for a night query and weekdayTravel
// false for a weekend one.
struct TravelCase {
  const char* name;
  std::int16_t dayCode;
  std::int16_t weekendCode;
  bool dayTravel;
  bool weekdayTravel;
  bool ridden;
};

class TravelRulesTest : public OtherSearchTest, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(TravelRulesTest, NightAndWeekendQueriesSkipRestrictedRoutes) {
  const TravelCase& c = GetParam();
  Use(WithCore().Route("77", {{"elm street", 0}, {"pine hill", 9}}, c.dayCode, c.weekendCode));
  travel.dayTravel = c.dayTravel;
  travel.weekdayTravel = c.weekdayTravel;
  Search("elm street", "pine hill");
  // The city has one direct ride, so whether a panel was shown tells whether the route was
  // allowed.
  EXPECT_EQ(engine.it.otherRouteShown, c.ridden);
}

// The pairs 200 and 201, and 799 and 800, pin the borders of the day codes refused at night: 201
// and 799 are refused, 200 and 800 are ridden.
INSTANTIATE_TEST_SUITE_P(
    Routes, TravelRulesTest,
    ::testing::Values(
        TravelCase{"DayOnlyAtNight", kDayOnly, kEveryDay, false, true, false},
        TravelCase{"DayOnlyByDay", kDayOnly, kEveryDay, true, true, true},
        TravelCase{"Code201AtNight", 201, kEveryDay, false, true, false},
        TravelCase{"Code799AtNight", 799, kEveryDay, false, true, false},
        TravelCase{"Code200AtNight", 200, kEveryDay, false, true, true},
        TravelCase{"Code800AtNight", 800, kEveryDay, false, true, true},
        TravelCase{"WeekdaysOnlyAtTheWeekend", kDayAndNight, kWeekdaysOnly, true, false, false},
        TravelCase{"WeekdaysOnlyOnAWeekday", kDayAndNight, kWeekdaysOnly, true, true, true},
        TravelCase{"EveryDayAtTheWeekend", kDayAndNight, kNewRouteWeekendCode, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherSearchTest, TheRouteTableIsSearchedInByteOrderAndMissingRoutesAreUsable) {
  // "10" sorts before "5" and "9"; "5" is then taken out of the table.
  Use(WithCore()
          .Route("10", {{"a", 0}}, kDayOnly)
          .Route("5", {{"b", 0}}, kDayOnly)
          .Route("9", {{"c", 0}}, kDayOnly));
  // The edit below removes entry 2 by its position, so the test first makes sure that it is route
  // 5.
  ASSERT_EQ(city.otherRoutes[2].routeText, "5");
  // Entry 3 moves down over entry 2, leaving "10", "9", still in byte order. The stop record at
  // "b" keeps its route text "5", which now has no table entry. The day-only data is then computed
  // again for the changed table.
  loaded.Edit([](CityModel& edited) {
    edited.otherRoutes[2] = edited.otherRoutes[3];
    edited.otherRouteCount = 2;
    ComputeDayOnlyRoutes(edited);
  });
  travel.dayTravel = false;
  // A route that is not found counts as usable, so false here and for "9" also proves that the
  // lookup found their entries.
  EXPECT_FALSE(RouteUsable(city, travel, Record("a", "10")));
  EXPECT_TRUE(RouteUsable(city, travel, Record("b", "5")));
  EXPECT_FALSE(RouteUsable(city, travel, Record("c", "9")));
}

struct RangeCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> inRange;  // (stop, route)
  bool found;
};

class LimitedRangeTest : public OtherSearchTest, public ::testing::WithParamInterface<RangeCase> {};

// Each ride actually taken is tested, never two records of different routes.
TEST_P(LimitedRangeTest, ARideInsideItsRouteRangeIsRefused) {
  Use(TwoRideCity());
  loaded.Edit([&](CityModel& edited) {
    for (const auto& [stop, route] : GetParam().inRange) {
      edited.routeStops[Record(stop, route)].inRange = true;
    }
  });
  Search("elm street", "pine hill");
  // The core is in use and the trip has two rides, so success shows as a pending trip and not as a
  // panel.
  EXPECT_EQ(engine.other.otherTripPending, GetParam().found);
}

// A ride is refused when the records where it boards and alights are both in range. The city has a
// single trip, so losing either ride loses the trip. In the second case each ride has just one
// flagged end, and so it stands.
INSTANTIATE_TEST_SUITE_P(
    Rides, LimitedRangeTest,
    ::testing::Values(
        RangeCase{"NoRange", {}, true},
        RangeCase{"EndsInRangesOfDifferentRoutes", {{"elm street", "1"}, {"pine hill", "2"}}, true},
        RangeCase{"FirstRideInsideItsRange", {{"elm street", "1"}, {"hub square", "1"}}, false},
        RangeCase{"LastRideInsideItsRange", {{"hub square", "2"}, {"pine hill", "2"}}, false},
        RangeCase{
            "ChangeStopInRangeOfBothRoutes", {{"hub square", "1"}, {"hub square", "2"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherSearchTest, AOneRideInsideALimitedRangeIsNotPrinted) {
  Use(WithCore().Route("77", {{"elm street", 0}, {"oak square", 4}, {"pine hill", 9}}));
  loaded.Edit([&](CityModel& edited) {
    edited.routeStops[Record("elm street", "77")].inRange = true;
    edited.routeStops[Record("pine hill", "77")].inRange = true;
  });
  Search("elm street", "pine hill");
  EXPECT_FALSE(engine.it.otherRouteShown);
  // Elm street is still flagged, but oak square is not, so the same route may be ridden that far.
  Search("elm street", "oak square");
  EXPECT_TRUE(engine.it.otherRouteShown) << "one end outside the range";
}

// The rival trip by routes 2 and 4 costs 2 places plus placeOnRoute4, against 2 + 3 = 5 by routes
// 1 and 3.
struct TieCase {
  const char* name;
  int placeOnRoute4;  // route 4: hub b -> pine hill; routes 1 and 3 make a trip of 5
  Lines legs;
};

class TieTest : public OtherSearchTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(TieTest, OnlyAStrictlyCheaperTripReplacesTheFirstMetInLoopOrder) {
  Use(WithCore()
          .Route("1", {{"elm street", 0}, {"hub a", 2}})
          .Route("2", {{"elm street", 0}, {"hub b", 2}})
          .Route("3", {{"hub a", 0}, {"pine hill", 3}})
          .Route("4", {{"hub b", 0}, {"pine hill", GetParam().placeOnRoute4}}));
  Search("elm street", "pine hill");
  EXPECT_EQ(PendingLegs(), GetParam().legs);
}

// The rival sums are 5, 4 and 6. At 5 the trip by hub a, met first, stays; at 4 the trip by hub b
// replaces it; at 6 it does not.
INSTANTIATE_TEST_SUITE_P(
    TwoRides, TieTest,
    ::testing::Values(
        TieCase{"EqualCost", 3, {"elm street/1", "hub a/1", "pine hill/3", "hub a/3"}},
        TieCase{"LaterCheaper", 2, {"elm street/2", "hub b/2", "pine hill/4", "hub b/4"}},
        TieCase{"LaterDearer", 4, {"elm street/1", "hub a/1", "pine hill/3", "hub a/3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// mouseButtons goes into mousePresent, where 0 means no mouse. The script queues its input before
// the search starts.
struct CancelCase {
  const char* name;
  int mouseButtons;
  std::function<void(ScriptedPlatform&)> script;
  bool cancelled;
  bool keyLeft;  // a key is still waiting afterwards
};

class CancelTest : public OtherSearchTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, AnyKeyOrButtonStopsTheTransferSearch) {
  const CancelCase& c = GetParam();
  // No trip of up to four rides exists here, so without input the search runs on into pass 4 and
  // the Escape text tells how far it came.
  Use(ChainCity(5));
  travel.ignoreCore = true;
  ui.input.mousePresent = c.mouseButtons;
  c.script(platform);
  Search("elm street", "pine hill");
  EXPECT_EQ(engine.it.cancelled, c.cancelled);
  EXPECT_EQ(KeyWaiting(ui), c.keyLeft);
  EXPECT_FALSE(ui.input.pendingScan.has_value()) << "both bytes of an extended key are read";
  EXPECT_FALSE(RidesShown());
  EXPECT_EQ(ScreenText(ui.cells, 20, 2, 17) == " Escape = Cancel ", !c.cancelled)
      << "a cancelled search ends in pass 2";
}

// A key that cancels is consumed, but a button cancels without touching the keyboard, so the 'a'
// queued with it is still waiting. Without a mouse the click is not seen and the search runs to
// its end.
INSTANTIATE_TEST_SUITE_P(
    Input, CancelTest,
    ::testing::Values(
        CancelCase{"Letter", 0, [](ScriptedPlatform& p) { p.Key('q'); }, true, false},
        CancelCase{"Escape", 2, [](ScriptedPlatform& p) { p.Key(key::kEscape); }, true, false},
        CancelCase{"ExtendedKey", 0, [](ScriptedPlatform& p) { p.Ext(scan::kF1); }, true, false},
        CancelCase{"Click", 2, [](ScriptedPlatform& p) { p.Click(10, 10); }, true, false},
        CancelCase{"ClickConsumesNoKey", 2,
                   [](ScriptedPlatform& p) { p.Click(10, 10, true).Key('a'); }, true, true},
        CancelCase{"KeyWhileTheButtonIsHeld", 2,
                   [](ScriptedPlatform& p) { p.Press(10, 10).Key('a'); }, true, true},
        CancelCase{"ClickWithoutAMouse", 0, [](ScriptedPlatform& p) { p.Click(10, 10); }, false,
                   false},
        CancelCase{"Nothing", 2, [](ScriptedPlatform&) {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherSearchTest, WithTheCoreInUseAnEndAtACoreStopGetsOnlyTheDirectRide) {
  Use(WithCore()
          .Route("1", {{"park street", 0}, {"hub square", 3}})
          .Route("2", {{"hub square", 0}, {"pine hill", 5}}));
  // Routes 1 and 2 do join these ends, but park street is on the red line, so with the core in use
  // the two-ride trip is not looked for and the cost stays at kNoCost.
  Search("park street", "pine hill");
  EXPECT_FALSE(engine.other.otherTripPending);
  EXPECT_EQ(engine.it.otherBestCost, kNoCost);

  // Same city and same ends: ignoring the core is what lets the trip with a change be found.
  travel.ignoreCore = true;
  Search("park street", "pine hill");
  EXPECT_TRUE(RidesShown());
}

TEST_F(OtherSearchTest, TheSameStopAtBothEndsIsNotSearched) {
  Use(TwoRideCity());
  FillScreen();
  Search("hub square", "hub square");
  EXPECT_FALSE(engine.it.otherRouteShown);
  EXPECT_EQ(ui.cells.Char(53, 2), 255);
  // The marker is written even though nothing is searched. It is overwritten with the fill so that
  // the loop can require the whole screen to be untouched.
  ui.cells.Put(53, 2, 'x', 0x1E);
  for (int row = 1; row <= kScreenRows; ++row)
    EXPECT_EQ(RowText(ui.cells, row), std::string(80, 'x'));
}

// The driver's second attempt between two core stops: matching gave them no records.
TEST_F(OtherSearchTest, TheSecondAttemptFindsTheRunsOfCoreStopsByName) {
  Use(CityBuilder()
          .Line("red", {"park street", "kenmore", "alewife"})
          .Route("57", {{"park street", 0}, {"kenmore", 6}}));
  // Called directly and without PlaceEnds, so both end records start at 0 and the search has to
  // fill them in from the names.
  SearchOtherNetwork(engine, "park street", "kenmore", {.coreLeftOut = true, .force = true});
  EXPECT_EQ(PanelLine(3), " Take the No. 57 Kenmore Bus");
  EXPECT_EQ(engine.it.startOtherRecord, Record("park street", "57"));

  // Clears the shown flag and the records left by the first search, which would otherwise still be
  // there to be read by the checks below.
  engine.it = {};
  FillScreen();
  SearchOtherNetwork(engine, "park street", "alewife", {.coreLeftOut = true, .force = true});
  EXPECT_FALSE(engine.it.otherRouteShown) << "no route serves alewife";
  EXPECT_EQ(engine.it.destOtherRecord, 0);
  EXPECT_EQ(RowText(ui.cells, 3), std::string(80, 'x'));
}

// A walk that stops only on returning to its first record would go round between fir street and
// hub square forever, so a step limit has to end it. Five route stop records allow five steps.
TEST_F(OtherSearchTest, ADamagedRingEndsItsWalkAfterAsManyStepsAsRecords) {
  Use(WithCore()
          .Route("1", {{"elm street", 0}, {"fir street", 1}, {"hub square", 3}})
          .Route("2", {{"hub square", 0}, {"pine hill", 5}}));
  // elm street -> fir street -> hub square -> fir street -> ...: never back at elm street.
  const int elm = Record("elm street", "1");
  const int fir = Record("fir street", "1");
  const int hub = Record("hub square", "1");
  loaded.Edit([&](CityModel& edited) {
    edited.routeStops[elm].prevSameRoute = static_cast<std::int16_t>(fir);
    edited.routeStops[fir].prevSameRoute = static_cast<std::int16_t>(hub);
    edited.routeStops[hub].prevSameRoute = static_cast<std::int16_t>(fir);
  });
  travel.ignoreCore = true;
  Search("elm street", "pine hill");
  // Hub square is the second step from elm street, well within the limit, so the change to route 2
  // is still found.
  EXPECT_TRUE(RidesShown());
}

}  // namespace
}  // namespace qv
