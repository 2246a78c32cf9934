/*
 * Checks the search for trips that join rides on other routes with travel on core lines. A test
 * loads a small city, places both end names in the engine and calls MixedSearch, which rewrites
 * the two names to the stops where the rides meet the core. Cost, success flags and ride records
 * are left in engine.it. On the common cost scale a core stop counts 1 and a ride counts its
 * places times 4 / 3, in integer arithmetic. The last tests call NextCoreStop, NextRunRecord and
 * CoreCost directly.
 */
#include "engine/mixed_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/other_search.h"
#include "other_network_fixture.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// One core line: alewife, davis, porter, harvard (indexes 1..4).
CityBuilder RedLine() {
  // The temporary builder lives until the return statement is finished, so moving from the result
  // of the chain still gives the caller a builder of its own.
  return std::move(CityBuilder().Line("red", {"alewife", "davis", "porter", "harvard"}));
}

class MixedSearchTest : public OtherNetworkTest {
 protected:
  // The query as the driver runs it: matching's records, then the mixed search on p and q.
  void Mixed(std::string_view from, std::string_view to) {
    // PlaceEnds comes first because the search works on the records it leaves in the engine. The
    // names go into members because MixedSearch changes them in place and the tests read them
    // afterwards.
    PlaceEnds(from, to);
    start = from;
    dest = to;
    MixedSearch(engine, start, dest);
  }
  // otherLegRecord in print order 5-6, 1-2, 4-3, 8-7, as "stop/route".
  Lines Legs() const {
    Lines legs;
    // In a mixed trip, records 1 to 4 hold the rides that touch the core and 5 to 8 the feeders.
    // The odd index of a pair is the end away from the core and the even one the end towards it,
    // so the destination's pairs are read backwards to follow the direction of travel.
    for (int k : {5, 6, 1, 2, 4, 3, 8, 7}) {
      // Record 0 stands for an end with no ride stored, so real records start at 1.
      const int record = engine.it.otherLegRecord[k];
      legs.push_back(record == 0 ? "-" : StopOf(record) + "/" + RouteOf(record));
    }
    return legs;
  }

  StopName start;
  StopName dest;
};

TEST_F(MixedSearchTest, EachEndGetsAFeederWhenItsRoutesMissTheCore) {
  Use(RedLine()
          .Route("F1", {{"elm street", 0}, {"maple avenue", 2}})
          .Route("R1", {{"maple avenue", 0}, {"davis", 3}})
          .Route("F2", {{"pine hill", 0}, {"oak square", 2}})
          .Route("R2", {{"oak square", 0}, {"harvard", 4}}));
  Mixed("elm street", "pine hill");

  EXPECT_TRUE(engine.it.mixedFound);
  EXPECT_TRUE(engine.it.retryCore);
  EXPECT_EQ(start, "davis");
  EXPECT_EQ(dest, "harvard");
  // 3 * 4 / 3 is 4, the core stretch from davis (2) to harvard (4) is 2, and 4 * 4 / 3 is cut to
  // 5, together 11. The two feeder rides of 2 places each add nothing to the cost.
  EXPECT_EQ(engine.it.otherBestCost, 3 * 4 / 3 + 2 + 4 * 4 / 3);
  EXPECT_EQ(Legs(), (Lines{"elm street/F1", "maple avenue/F1", "maple avenue/R1", "davis/R1",
                           "harvard/R2", "oak square/R2", "oak square/F2", "pine hill/F2"}));
}

TEST_F(MixedSearchTest, ACoreEndKeepsItsNameAndLosesItsRide) {
  Use(RedLine().Route("R3", {{"pine hill", 0}, {"porter", 5}, {"alewife", 8}}));
  Mixed("harvard", "pine hill");

  EXPECT_TRUE(engine.it.mixedFound);
  EXPECT_EQ(start, "harvard");
  EXPECT_EQ(dest, "porter") << "1 core stop and 5 places beat 3 core stops and 8 places";
  // Porter costs 1 + 20 / 3 = 7, while alewife would cost 3 + 32 / 3 = 13. Rounding down is done
  // for the ride by itself, before the core stops are added.
  EXPECT_EQ(engine.it.otherBestCost, 1 + 5 * 4 / 3);
  EXPECT_EQ(Legs(), (Lines{"-", "-", "-", "-", "porter/R3", "pine hill/R3", "-", "-"}));
}

TEST_F(MixedSearchTest, EqualNamesCostNothing) {
  Use(RedLine().Route("R3", {{"pine hill", 0}, {"porter", 5}}));
  Mixed("pine hill", "pine hill");
  EXPECT_TRUE(engine.it.mixedFound);
  EXPECT_EQ(engine.it.otherBestCost, 0);
}

TEST_F(MixedSearchTest, TwoCoreEndsAreNotMixedTrips) {
  Use(RedLine().Route("R3", {{"alewife", 0}, {"porter", 5}}));
  Mixed("alewife", "porter");
  // In the night and cancelled cases retryCore ends false together with mixedFound, but here it
  // stays true, so one flag cannot stand in for the other.
  EXPECT_FALSE(engine.it.mixedFound);
  EXPECT_TRUE(engine.it.retryCore) << "left for the driver to clear";
  EXPECT_EQ(start, "alewife");
}

struct KeptCase {
  const char* name;
  int davisPlace;    // route 3: elm street@0 -> davis
  int harvardPlace;  // route 4: pine hill@0 -> harvard
  // Expected start and destination after the search. Both are the transfer stop "hub square" when
  // the two rides are kept.
  Lines names;
};

// MixedSearchTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class TwoRideKeptTest : public MixedSearchTest, public ::testing::WithParamInterface<KeptCase> {};

// The other search's two rides (3 + 5 places) cost 10 on the common scale.
TEST_P(TwoRideKeptTest, OnlyAStrictlyCheaperMixedTripBeatsTheTwoRides) {
  Use(CityBuilder()
          .Line("red", {"davis", "harvard"})
          .Route("1", {{"elm street", 0}, {"hub square", 3}})
          .Route("2", {{"hub square", 0}, {"pine hill", 5}})
          .Route("3", {{"elm street", 0}, {"davis", GetParam().davisPlace}})
          .Route("4", {{"pine hill", 0}, {"harvard", GetParam().harvardPlace}}));
  PlaceEnds("elm street", "pine hill");
  // This search leaves its best cost in engine.it as the figure a mixed trip has to beat, so it
  // must run before MixedSearch.
  SearchOtherNetwork(engine, "elm street", "pine hill", {});
  ASSERT_TRUE(engine.other.otherTripPending);
  ASSERT_EQ(engine.it.otherBestCost, 10);
  start = "elm street";
  dest = "pine hill";
  MixedSearch(engine, start, dest);

  // True in all three cases, so this flag does not tell which kind of trip won; the rewritten
  // names and otherTripPending do.
  EXPECT_TRUE(engine.it.mixedFound);
  EXPECT_EQ(Lines({start.str(), dest.str()}), GetParam().names);
  EXPECT_EQ(engine.other.otherTripPending, GetParam().names[0] == "hub square");
}

// The core stretch from davis to harvard is 1 stop. Places 10 and 10 give 13 + 1 + 13 = 27, 3 and
// 4 give 4 + 1 + 5 = 10, which only ties, and 3 and 3 give 4 + 1 + 4 = 9, which wins.
INSTANTIATE_TEST_SUITE_P(
    Costs, TwoRideKeptTest,
    ::testing::Values(KeptCase{"MixedDearer", 10, 10, {"hub square", "hub square"}},
                      KeptCase{"MixedEqual", 3, 4, {"hub square", "hub square"}},
                      KeptCase{"MixedCheaper", 3, 3, {"davis", "harvard"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixedSearchTest, TheKeptTwoRidesFillTheFirstFourLegs) {
  Use(CityBuilder()
          .Line("red", {"davis", "harvard"})
          .Route("1", {{"elm street", 0}, {"hub square", 3}})
          .Route("2", {{"hub square", 0}, {"pine hill", 5}}));
  PlaceEnds("elm street", "pine hill");
  SearchOtherNetwork(engine, "elm street", "pine hill", {});
  start = "elm street";
  dest = "pine hill";
  MixedSearch(engine, start, dest);
  // The first ride goes into records 1 and 2 and the second into 4 and 3, the places that rides to
  // and from the core take in a mixed trip. Records 5 to 8 stay 0 because there are no feeders.
  EXPECT_EQ(Legs(), (Lines{"-", "-", "elm street/1", "hub square/1", "hub square/2", "pine hill/2",
                           "-", "-"}));
}

struct NightCase {
  const char* name;
  bool dayTravel;
  bool found;
};

class NightTest : public MixedSearchTest, public ::testing::WithParamInterface<NightCase> {};

// Both routes at pine hill are day-only, so the night case has no record left to board. The day
// case uses the same city and finds a trip, which pins the failure on dayTravel.
TEST_P(NightTest, ARunOfDayOnlyRoutesGivesNothingAtNight) {
  Use(RedLine()
          .Route("R3", {{"pine hill", 0}, {"porter", 5}}, kDayOnly)
          .Route("R4", {{"pine hill", 0}, {"alewife", 2}}, kDayOnly));
  travel.dayTravel = GetParam().dayTravel;
  Mixed("harvard", "pine hill");
  EXPECT_EQ(engine.it.mixedFound, GetParam().found);
  EXPECT_EQ(engine.it.retryCore, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Travel, NightTest,
                         ::testing::Values(NightCase{"Day", true, true},
                                           NightCase{"Night", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IgnoreCoreCase {
  const char* name;
  const char* destRouteCoreStop;  // where route 6 from pine hill meets the core
  bool ignoreCore;
  bool found;
};

class IgnoreCoreTest : public MixedSearchTest,
                       public ::testing::WithParamInterface<IgnoreCoreCase> {};

// Ignoring the core rules out riding its lines, but a core stop may still serve as the transfer
// point between two routes. Route 5 ends at davis, so route 6 must reach davis as well; reaching
// porter helps only while the core is in use.
TEST_P(IgnoreCoreTest, WithTheCoreIgnoredTheRoutesMustMeetAtOneCoreStop) {
  const IgnoreCoreCase& c = GetParam();
  Use(RedLine()
          .Route("5", {{"elm street", 0}, {"davis", 2}})
          .Route("6", {{"pine hill", 0}, {c.destRouteCoreStop, 3}}));
  travel.ignoreCore = c.ignoreCore;
  Mixed("elm street", "pine hill");
  EXPECT_EQ(engine.it.mixedFound, c.found);
  if (c.found) {
    EXPECT_EQ(start, "davis");
  }
}

INSTANTIATE_TEST_SUITE_P(Cores, IgnoreCoreTest,
                         ::testing::Values(IgnoreCoreCase{"SameStopIgnored", "davis", true, true},
                                           IgnoreCoreCase{"OtherStopIgnored", "porter", true,
                                                          false},
                                           IgnoreCoreCase{"OtherStopInUse", "porter", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MixedRangeCase {
  const char* name;
  // The records to flag as in range. A ride is refused when the records of both its ends, on the
  // same route, are flagged.
  std::vector<std::pair<const char*, const char*>> inRange;  // (stop, route)
  Lines names;
};

class MixedRangeTest : public MixedSearchTest,
                       public ::testing::WithParamInterface<MixedRangeCase> {};

// Route 5 reaches davis (2 places) and porter (6); route 6 from pine hill reaches harvard.
TEST_P(MixedRangeTest, ARideToOrFromTheCoreInsideItsRangeIsRefused) {
  // Unflagged, davis wins with 2 * 4 / 3 + 2 + 3 * 4 / 3 = 8 against 8 + 1 + 4 = 13 for porter.
  // Porter therefore appears in the result just when the ride to davis is refused.
  Use(RedLine()
          .Route("5", {{"elm street", 0}, {"davis", 2}, {"porter", 6}})
          .Route("6", {{"harvard", 0}, {"pine hill", 3}}));
  loaded.Edit([&](CityModel& edited) {
    for (const auto& [stop, route] : GetParam().inRange) {
      edited.routeStops[Record(stop, route)].inRange = true;
    }
  });
  Mixed("elm street", "pine hill");
  EXPECT_EQ(Lines({start.str(), dest.str()}), GetParam().names);
}

// Flagging harvard and pine hill on route 6 removes the sole ride on that side, so the names stay
// as typed. In the last case no ride has both ends flagged, and the result equals the one without
// ranges.
INSTANTIATE_TEST_SUITE_P(Rides, MixedRangeTest,
                         ::testing::Values(MixedRangeCase{"NoRange", {}, {"davis", "harvard"}},
                                           MixedRangeCase{"TowardsTheNearCore",
                                                          {{"elm street", "5"}, {"davis", "5"}},
                                                          {"porter", "harvard"}},
                                           MixedRangeCase{"AwayFromTheCore",
                                                          {{"harvard", "6"}, {"pine hill", "6"}},
                                                          {"elm street", "pine hill"}},
                                           MixedRangeCase{"EndsOnDifferentRoutes",
                                                          {{"elm street", "5"}, {"pine hill", "6"}},
                                                          {"davis", "harvard"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same city and ends give a trip to porter in an earlier test, so the waiting key alone
// accounts for the empty result. The destination must keep its name when the search is cancelled.
TEST_F(MixedSearchTest, AKeyCancelsAndIsConsumed) {
  Use(RedLine().Route("R3", {{"pine hill", 0}, {"porter", 5}, {"alewife", 8}}));
  platform.Key('q');
  Mixed("harvard", "pine hill");
  EXPECT_TRUE(engine.it.cancelled);
  EXPECT_FALSE(engine.it.mixedFound);
  EXPECT_FALSE(engine.it.retryCore);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(dest, "pine hill");
}

// Route 7 (x street@0, davis@3, y street@5, alewife@8) in table order alewife, davis,
// x street, y street; each record links to the one before it, the first to the last.
class CoreStopWalkTest : public MixedSearchTest {
 protected:
  void SetUp() override {
    Use(RedLine().Route("7", {{"x street", 0}, {"davis", 3}, {"y street", 5}, {"alewife", 8}}));
  }
  // The core stops NextCoreStop gives from a boarding record, until exhausted.
  Lines CoreStopsFrom(std::string_view boarding) {
    // Record 1 is the boarding record and record 2 the position of the walk; 0 in record 2 starts
    // the walk afresh.
    engine.it.otherLegRecord[1] = static_cast<std::int16_t>(Record(boarding, "7"));
    engine.it.otherLegRecord[2] = 0;
    Lines stops;
    // The limit of 10 turns a walk that does not end into a failed comparison instead of a hanging
    // test.
    while (NextCoreStop(engine, 1) && stops.size() < 10)
      stops.push_back(StopOf(engine.it.otherLegRecord[2]));
    EXPECT_EQ(engine.it.otherLegRecord[2], engine.it.otherLegRecord[1])
        << "back at the boarding record";
    return stops;
  }
};

// The links run y street, x street, davis, alewife and back to y street. X street is passed
// because it is not a core stop, which leaves davis before alewife.
TEST_F(CoreStopWalkTest, TheCoreStopsOfARouteComeInRingOrder) {
  EXPECT_EQ(CoreStopsFrom("y street"), (Lines{"davis", "alewife"}));
}

TEST_F(CoreStopWalkTest, ABoardingRecordThatIsACoreStopComesFirst) {
  EXPECT_EQ(CoreStopsFrom("alewife"), (Lines{"alewife", "davis"}));
  travel.ignoreCore = true;
  EXPECT_EQ(CoreStopsFrom("alewife"), (Lines{"davis"})) << "with the core ignored it is passed";
}

// Davis is a core stop one link away, yet it must not be offered, because the ring does not lead
// back to the boarding record. Record 2 must still end equal to record 1, as after a normal walk.
TEST_F(CoreStopWalkTest, ADamagedRingEndsTheWalk) {
  // x street -> davis -> y street -> davis -> ...: never back at x street, one core stop.
  const int x = Record("x street", "7");
  const int davis = Record("davis", "7");
  const int y = Record("y street", "7");
  loaded.Edit([&](CityModel& edited) {
    edited.routeStops[x].prevSameRoute = static_cast<std::int16_t>(davis);
    edited.routeStops[davis].prevSameRoute = static_cast<std::int16_t>(y);
    edited.routeStops[y].prevSameRoute = static_cast<std::int16_t>(davis);
  });
  EXPECT_EQ(CoreStopsFrom("x street"), Lines{}) << "a ring that never comes back offers nothing";
}

TEST_F(CoreStopWalkTest, NextRunRecordWalksTheRunAndForgetsTheCoreStop) {
  Use(RedLine()
          .Route("1", {{"elm street", 0}, {"davis", 2}})
          .Route("2", {{"elm street", 0}, {"porter", 2}}));
  engine.it.otherLegRecord[1] = static_cast<std::int16_t>(Record("elm street", "1"));
  // Any non-zero value would do here; it stands for a core stop found for the previous boarding
  // record. It must be reset to 0, or the next walk would go on from a record of another route.
  engine.it.otherLegRecord[2] = 7;
  EXPECT_TRUE(NextRunRecord(engine, 1));
  EXPECT_EQ(engine.it.otherLegRecord[1], Record("elm street", "2"));
  EXPECT_EQ(engine.it.otherLegRecord[2], 0);
  // Elm street has two records, so the second step fails. It leaves record 1 on the last record of
  // the run.
  EXPECT_FALSE(NextRunRecord(engine, 1));
  EXPECT_EQ(engine.it.otherLegRecord[1], Record("elm street", "2"));
}

struct CoreCostCase {
  const char* name;
  const char* from;
  const char* to;
  bool noTurnAtPark;
  int cost;
};

class CoreCostTest : public ::testing::TestWithParam<CoreCostCase> {};

TEST_P(CoreCostTest, StopsOnOneLineOrWithOneChange) {
  const CoreCostCase& c = GetParam();
  CityBuilder builder;
  // Park street is the one stop that red and green share, so a trip between them has to change
  // there. Blue shares no stop with either and cannot be reached from them.
  builder.Line("red", {"alewife", "davis", "park street", "harvard"})
      .Line("green", {"lechmere", "park street", "kenmore"})
      .Line("blue", {"wonderland", "airport"});
  if (c.noTurnAtPark) builder.NoTurn("park street");
  const CityModel city = builder.Build();
  EXPECT_EQ(CoreCost(SearchPrimitives(city, TravelSettings{}, nullptr), c.from, 0, c.to, 0),
            c.cost);
}

// Alewife to kenmore is 2 stops to park street plus 1 on green, so the change itself costs
// nothing. Forbidding the turn at park street leaves no other way, hence kImpossibleCost.
INSTANTIATE_TEST_SUITE_P(
    Names, CoreCostTest,
    ::testing::Values(CoreCostCase{"Same", "davis", "davis", false, 0},
                      CoreCostCase{"OneLine", "alewife", "harvard", false, 3},
                      CoreCostCase{"OneChange", "alewife", "kenmore", false, 2 + 1},
                      CoreCostCase{"NoTurnAtTheChange", "alewife", "kenmore", true,
                                   kImpossibleCost},
                      CoreCostCase{"NotJoined", "alewife", "airport", false, kImpossibleCost}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal names cost 0 when the stop is on a line, as in the case "Same"; without lines even equal
// names are impossible.
TEST(CoreCostWithoutLinesTest, IsImpossible) {
  const CityModel city = CityBuilder().Build();
  EXPECT_EQ(CoreCost(SearchPrimitives(city, TravelSettings{}, nullptr), "davis", 0, "davis", 0),
            kImpossibleCost);
}

}  // namespace
}  // namespace qv
