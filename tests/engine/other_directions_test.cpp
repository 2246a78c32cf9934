/*
 * Checks the directions panel for trips on other routes, both a single ride and a trip of several
 * rides. The fixture loads three routes that differ in kind but serve the same stops, so
 * differences in wording and colour come from the kind of route or the setup switches. A test
 * passes boarding and alighting records to PrintSingleRide, or stores them in
 * engine.other.bestTripLegs for PrintMultiRide, and then reads the panel's text and attributes.
 * RouteKindOf, which picks the kind from the route text, is tested separately.
 */
#include "engine/other_directions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/trip_text.h"
#include "other_network_fixture.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// The three values differ from each other and from 0x0E and 0x0F, which the panel uses for
// headings and plain text, so a mixed-up colour cannot pass unnoticed.
constexpr int kOtherColour = 11;
constexpr int kSpecialColour = 12;
constexpr int kSpecial2Colour = 13;

// Routes "77" (Bus), "C1" (Express) and "T5" (Train), each elm street@0, oak square@4,
// pine hill@9.
CityBuilder ThreeSystems() {
  CityBuilder builder;
  builder.general().specialName = "Express";
  // These letters are matched against the first character of a route: "C" makes C1 an Express and
  // 'T' makes T5 a Train, while 77 matches neither and remains a Bus.
  builder.general().specialLetter = "C";
  builder.general().special2Name = "Train";
  builder.general().special2Letter = 'T';
  for (const char* route : {"77", "C1", "T5"}) {
    builder.Route(route, {{"elm street", 0}, {"oak square", 4}, {"pine hill", 9}});
  }
  return builder;
}

class OtherDirectionsTest : public OtherNetworkTest {
 protected:
  void SetUp() override {
    Use(ThreeSystems());
    ui.palette.otherRouteColour = kOtherColour;
    ui.palette.specialRouteColour = kSpecialColour;
    ui.palette.special2RouteColour = kSpecial2Colour;
  }
};

struct RideCase {
  const char* name;
  const char* route;
  const char* from;
  const char* to;
  // Applied to the loaded city's general setup before printing; cases that need no change pass
  // NoChange, since calling an empty std::function would throw.
  std::function<void(GeneralSetup&)> settings;
  Lines panel;  // rows 1..4 inside the frame
  int colour;   // of the route's texts
  // With a count, the "to" of row 4 belongs to the white text; without one it is printed in the
  // route's colour.
  bool countShown;
};

void NoChange(GeneralSetup&) {}

class SingleRideTest : public OtherDirectionsTest,
                       public ::testing::WithParamInterface<RideCase> {};

TEST_P(SingleRideTest, TheRouteKindDecidesNumberCountLabelAndColour) {
  const RideCase& c = GetParam();
  // SetUp loads a new city for every case, so switches changed here do not carry over to the next
  // one.
  loaded.Edit([&](CityModel& edited) { c.settings(edited.general); });
  PrintSingleRide(engine, Record(c.from, c.route), Record(c.to, c.route));
  EXPECT_EQ(PanelLines(1, 4), c.panel);
  EXPECT_EQ(AttrAt(ui.cells, 3, 3), c.colour) << "the Take line";
  // Panel text starts at screen column 2, so a string index plus 2 is its column: in " 2 stops to
  // Pine Hill" the "to " is at index 9, hence column 11. The space in the search text matters,
  // because "stops" contains "to" as well.
  const int to = 3 + static_cast<int>(c.panel[3].find("to ")) - 1;
  EXPECT_EQ(AttrAt(ui.cells, to, 4), c.countShown ? 0x0F : c.colour) << "the \"to\" of row 4";
}

// The name before the vehicle word is the stop at the route's end in the direction of travel, so a
// ride from elm street to oak square still reads "Pine Hill Bus". Row 4 counts stops and not
// places: pine hill, at place 9, is 2 stops from elm street. A missing number leaves its space
// behind, which gives two spaces after "the".
INSTANTIATE_TEST_SUITE_P(
    Kinds, SingleRideTest,
    ::testing::Values(RideCase{"Other",
                               "77",
                               "elm street",
                               "pine hill",
                               NoChange,
                               {"  Bus:", " Go to: Elm Street Bus stop",
                                " Take the No. 77 Pine Hill Bus", " 2 stops to Pine Hill"},
                               kOtherColour,
                               true},
                      RideCase{"OtherTowardsTheStart",
                               "77",
                               "pine hill",
                               "elm street",
                               NoChange,
                               {"  Bus:", " Go to: Pine Hill Bus stop",
                                " Take the No. 77 Elm Street Bus", " 2 stops to Elm Street"},
                               kOtherColour,
                               true},
                      RideCase{"OneStop",
                               "77",
                               "elm street",
                               "oak square",
                               NoChange,
                               {"  Bus:", " Go to: Elm Street Bus stop",
                                " Take the No. 77 Pine Hill Bus", " 1 stop to Oak Square"},
                               kOtherColour,
                               true},
                      RideCase{"OtherNumberHidden",
                               "77",
                               "elm street",
                               "pine hill",
                               [](GeneralSetup& g) { g.hideOtherRouteNumbers = true; },
                               {"  Bus:", " Go to: Elm Street Bus stop", " Take the  Pine Hill Bus",
                                " 2 stops to Pine Hill"},
                               kOtherColour,
                               true},
                      RideCase{"OtherCountHidden",
                               "77",
                               "elm street",
                               "pine hill",
                               [](GeneralSetup& g) { g.hideOtherStopCount = true; },
                               {"  Bus:", " Go to: Elm Street Bus stop",
                                " Take the No. 77 Pine Hill Bus", " to Pine Hill"},
                               kOtherColour,
                               false},
                      RideCase{"Special",
                               "C1",
                               "elm street",
                               "pine hill",
                               NoChange,
                               {"  Express:", " Go to: Elm Street Express stop.",
                                " Take the No. C1 Pine Hill Express", " 2 stops to Pine Hill"},
                               kSpecialColour,
                               true},
                      RideCase{"SpecialNumberHidden",
                               "C1",
                               "elm street",
                               "pine hill",
                               [](GeneralSetup& g) { g.hideSpecialRouteNumbers = true; },
                               {"  Express:", " Go to: Elm Street Express stop.",
                                " Take the  Pine Hill Express", " 2 stops to Pine Hill"},
                               kSpecialColour,
                               true},
                      RideCase{"SpecialUnderOtherSwitches",
                               "C1",
                               "elm street",
                               "pine hill",
                               [](GeneralSetup& g) {
                                 // Both switches for ordinary routes are on, yet the Express keeps
                                 // its number and count, because special routes have switches of
                                 // their own.
                                 g.hideOtherRouteNumbers = g.hideOtherStopCount = true;
                               },
                               {"  Express:", " Go to: Elm Street Express stop.",
                                " Take the No. C1 Pine Hill Express", " 2 stops to Pine Hill"},
                               kSpecialColour,
                               true},
                      RideCase{"SpecialCountHidden",
                               "C1",
                               "elm street",
                               "pine hill",
                               [](GeneralSetup& g) { g.hideSpecialStopCount = true; },
                               {"  Express:", " Go to: Elm Street Express stop.",
                                " Take the No. C1 Pine Hill Express", " to Pine Hill"},
                               kSpecialColour,
                               false},
                      RideCase{"SecondSpecial",
                               "T5",
                               "elm street",
                               "pine hill",
                               NoChange,
                               {"  Train:", " Go to: Elm Street Train stop.",
                                " Take the  Pine Hill Train", " to Pine Hill"},
                               kSpecial2Colour,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

struct KindCase {
  const char* name;
  const char* specialLetter;
  // Unlike the first letter, which is a string, this is a single character code, and 0 means that
  // there is no second special kind.
  std::uint8_t special2Letter;
  const char* route;
  RouteKind kind;
};

class RouteKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RouteKindTest, TheFirstCharacterOfTheRouteTextDecides) {
  const KindCase& c = GetParam();
  CityBuilder builder;
  builder.general().specialLetter = c.specialLetter;
  builder.general().special2Letter = c.special2Letter;
  builder.Route(c.route, {{"elm street", 0}});
  const CityModel city = builder.Build();
  // The city has one route with one stop, so its single record has index 1.
  EXPECT_EQ(RouteKindOf(city, 1), c.kind);
}

// With 0 as the second letter, T5 falls back to an ordinary route. A "c" does not match C1, so
// letter case counts.
INSTANTIATE_TEST_SUITE_P(
    Letters, RouteKindTest,
    ::testing::Values(KindCase{"Other", "C", 'T', "77", RouteKind::kOther},
                      KindCase{"Special", "C", 'T', "C1", RouteKind::kSpecial},
                      KindCase{"SecondSpecial", "C", 'T', "T5", RouteKind::kSpecial2},
                      KindCase{"NoSpecialLetter", "", 'T', "C1", RouteKind::kOther},
                      KindCase{"NoSecondLetter", "C", 0, "T5", RouteKind::kOther},
                      KindCase{"LettersCompareExactly", "c", 'T', "C1", RouteKind::kOther}),
    [](const auto& info) { return std::string(info.param.name); });

// A bus ride, then a second-special ride: the multi-ride panel colours special rides of
// both kinds alike and never numbers or counts a second-special ride.
TEST_F(OtherDirectionsTest, MultiRidePanelWritesEachRideUnderItsHeading) {
  // The fields are named after the ride's position in trips of different lengths: a trip of two
  // rides uses first and secondOfTwoThirdOfFour. Each pair holds the boarding record, then the
  // alighting one.
  auto& legs = engine.other.bestTripLegs;
  legs.first = {Record("elm street", "77"), Record("oak square", "77")};
  legs.secondOfTwoThirdOfFour = {Record("oak square", "T5"), Record("pine hill", "T5")};
  PrintMultiRide(engine, 2, "elm street", "pine hill");

  EXPECT_EQ(PanelLines(1, 10),
            (Lines{"Elm Street to Pine Hill:", "", "  Go to: Elm Street Bus stop", "",
                   "Take the No. 77 Pine Hill Bus", "  1 stop to Oak Square", "",
                   "Take the  Pine Hill Train", "  to Pine Hill", ""}));
  // "Elm Street to Pine Hill:" has 24 characters, which from column 2 reach column 25.
  EXPECT_EQ(CellsNotInAttr(ui.cells, 2, 1, 25, 1, 0x0E), "") << "the heading in panelText";
  EXPECT_EQ(AttrAt(ui.cells, 2, 5), kOtherColour);
  // T5 is of the second special kind and would be printed in kSpecial2Colour as a single ride, but
  // here it takes kSpecialColour.
  EXPECT_EQ(AttrAt(ui.cells, 2, 8), kSpecialColour);
  EXPECT_EQ(AttrAt(ui.cells, 4, 9), kSpecialColour) << "\"to \" without a count";
  EXPECT_EQ(AttrAt(ui.cells, 7, 9), 0x0F) << "the stop in white";
  EXPECT_EQ(ui.console.window(), (WindowRect{2, 1, 67, 25}));
  // The field ends up with the route of the last ride written, not of the first.
  EXPECT_EQ(engine.directions.startFieldRoute, "T5");
  EXPECT_TRUE(engine.it.otherRouteShown);
  EXPECT_TRUE(PanelSaved());
}

// The search may get off where it got on; such a ride is left out, wherever it stands,
// and "Go to" names the first ride written.
TEST_F(OtherDirectionsTest, RidesThatGoNowhereAreLeftOut) {
  // A stop has a separate record for each route that serves it, so oak and oakTrain are different
  // numbers for the same place. A ride that goes nowhere has the same record at both ends.
  const int elm = Record("elm street", "77");
  const int oak = Record("oak square", "77");
  const int oakTrain = Record("oak square", "T5");
  const int pine = Record("pine hill", "T5");
  struct Case {
    const char* what;
    std::array<int, 4> legs;  // the two rides' boarding and alighting records
    Lines panel;
    std::vector<std::string> trips;
  };
  // The remaining ride moves up to rows 5 and 6 in both cases, so no gap shows where the other was
  // left out. In the first case the vehicle in "Go to" changes too, from Bus to Train, because it
  // follows the ride that is written.
  const Case cases[] = {
      {"the first ride, from the start to itself",
       {oakTrain, oakTrain, oakTrain, pine},
       {"Oak Square to Pine Hill:", "", "  Go to: Oak Square Train stop", "",
        "Take the  Pine Hill Train", "  to Pine Hill", ""},
       {"1-23: T5 oak square>pine hill"}},
      {"the last ride, after arriving",
       {elm, oak, oak, oak},
       {"Elm Street to Oak Square:", "", "  Go to: Elm Street Bus stop", "",
        "Take the No. 77 Pine Hill Bus", "  1 stop to Oak Square", ""},
       {"1-23: 77 elm street>oak square"}},
  };
  for (const Case& c : cases) {
    auto& legs = engine.other.bestTripLegs;
    legs.first = {c.legs[0], c.legs[1]};
    legs.secondOfTwoThirdOfFour = {c.legs[2], c.legs[3]};
    // The heading names come from the first and last records, so they stay right even if the ride
    // at that end is left out.
    const std::string from = RouteStopName(city, c.legs[0]).str();
    const std::string to = RouteStopName(city, c.legs[3]).str();
    PrintMultiRide(engine, 2, StopName(from), StopName(to));
    EXPECT_EQ(PanelLines(1, 7), c.panel) << c.what;
    QueryResult shown;
    // The trip reported to callers must leave out the same ride as the panel, which is why one
    // entry is expected although two rides are stored.
    shown.trips = {*TripShown(engine, {.kind = OtherTrip::Kind::kRides, .ride = {}, .pass = 2})};
    EXPECT_EQ(TripsText(city, shown), c.trips) << c.what;
  }
  // Both cases ran on one engine, so this checks the second of them, where the Bus ride was
  // written last.
  EXPECT_EQ(engine.directions.startFieldRoute, "77");  // the ride written, not the one left out
}

TEST_F(OtherDirectionsTest, AHeadingShorterThanTheLabelLeavesTheLabelsTail) {
  loaded.Edit([](CityModel& edited) { edited.general.otherName = "Metropolitan Buses"; });
  auto& legs = engine.other.bestTripLegs;
  // Both rides get the same records because this test looks at row 1 alone; the heading takes its
  // names from the arguments below.
  legs.first =
      legs.secondOfTwoThirdOfFour = {Record("elm street", "77"), Record("oak square", "77")};
  PrintMultiRide(engine, 2, "a", "b");
  // The label "Metropolitan Buses:" is written first, and the heading then covers it from the same
  // column. "A to B:" has 7 characters and replaces "Metropo", so "litan Buses:" remains visible.
  EXPECT_EQ(PanelLine(1), "A to B:litan Buses:");
}

}  // namespace
}  // namespace qv
