// The rider's check on a tiny feed: the judge finds each way a trip can mislead, and
// only those; the reference counts the rides the feed needs.

#include <gtest/gtest.h>

#include "city_mapping.h"
#include "feed_reference.h"
#include "feed_values.h"
#include "reference_search.h"
#include "rider_check_test_feed.h"
#include "service_periods.h"
#include "support/temp_dir.h"
#include "trip_judge.h"

namespace qv::rider {
namespace {

// Holds the tiny feed in two forms that have to agree: what its trips do, read back from disk, and
// which city names and route texts stand for its stops and routes. The test framework builds a new
// fixture for each test, so a test may change any of it.
class RiderJudge : public testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the feed must be on disk before the reference loads it, and the mapping
    // is checked against the loaded reference.
    gtfs::WriteFeedDirectory(temp_.path(), RiderTestFeed());
    reference_ = LoadReference(temp_.path());
    mapping_ = ParseCityMapping(kRiderTestStopsCsv, kRiderTestRoutesCsv, reference_);
    terms_.lineNames[1] = {"red line", "red"};
  }

  TempDir temp_;
  FeedReference reference_;
  CityMapping mapping_;
  CityTerms terms_;
};

// The core line number is 0 because the route text names the ride. The stop count is the number of
// hops, not of stops touched: Alpha to Gamma on route 1 passes Beta and counts 2.
AnsweredLeg Bus(const std::string& route, const std::string& board, const std::string& alight,
                int stops) {
  return {Network::kOther, 0, route, board, alight, stops};
}

struct JudgeCase {
  const char* what;
  Ask ask;
  AnsweredTrip trip;
  Fault fault;
  // Defaults to false, so that a row naming no fifth value is judged with counts and numbers
  // shown.
  bool hideCountsAndNumbers = false;
};

TEST_F(RiderJudge, FindsEachWayATripMisleads) {
  // A bad mapping would make the verdicts below meaningless, so the test ends here. The call to
  // front() runs only when the assertion fails, when the list has an entry.
  ASSERT_TRUE(mapping_.problems.empty()) << mapping_.problems.front();
  const AnsweredLeg alphaToGamma = Bus("1", "Alpha", "Gamma, North", 2);
  const AnsweredLeg epsilonToPhi = Bus("14N", "Epsilon", "Phi", 1);
  // Pairs of rows differ in one thing, so that each fault is tied to its cause. The same leg with
  // 3 stops instead of 2 is a fault when counts are shown and none when they are hidden, and 105
  // for route 1050 likewise. The walk from Gamma to Epsilon is 0.0009 degrees of latitude, about
  // 100 m; from Beta it is 0.0099, about 1.1 km, too far for a change.
  const JudgeCase cases[] = {
      {"one ride", {"alpha", "gamma, north"}, {alphaToGamma}, Fault::kNone},
      {"against the only direction",
       {"gamma, north", "alpha"},
       {Bus("2", "Gamma, North", "Alpha", 2)},
       Fault::kAgainstDirection},
      {"night route by day", {"epsilon", "phi"}, {epsilonToPhi}, Fault::kOutOfPeriod},
      {"night route at night", {"epsilon", "phi", true, true}, {epsilonToPhi}, Fault::kNone},
      {"false stop count",
       {"alpha", "gamma, north"},
       {Bus("1", "Alpha", "Gamma, North", 3)},
       Fault::kStopCount},
      {"hidden stop count",
       {"alpha", "gamma, north"},
       {Bus("1", "Alpha", "Gamma, North", 3)},
       Fault::kNone,
       true},
      {"number cut to three characters",
       {"gamma, north", "delta"},
       {Bus("105", "Gamma, North", "Delta", 1)},
       Fault::kRouteNumber},
      {"number hidden",
       {"gamma, north", "delta"},
       {Bus("105", "Gamma, North", "Delta", 1)},
       Fault::kNone,
       true},
      {"change by a walk of 100 m",
       {"alpha", "phi", true},
       {alphaToGamma, epsilonToPhi},
       Fault::kNone},
      {"change over 1 km",
       {"alpha", "phi", true},
       {Bus("1", "Alpha", "Beta", 1), epsilonToPhi},
       Fault::kNoChange},
      {"not from the stop asked",
       {"alpha", "gamma, north"},
       {Bus("1", "Beta", "Gamma, North", 1)},
       Fault::kWrongEnds},
      {"not to the stop asked", {"alpha", "delta"}, {alphaToGamma}, Fault::kWrongEnds},
      {"a ride no trip makes",
       {"alpha", "delta"},
       {Bus("2", "Alpha", "Delta", 3)},
       Fault::kNoSuchRide},
      {"a route the import never made",
       {"alpha", "beta"},
       {Bus("7", "Alpha", "Beta", 1)},
       Fault::kUnknownRoute},
      {"a name no feed stop has",
       {"alpha", "omega"},
       {Bus("1", "Alpha", "Omega", 1)},
       Fault::kUnknownStop},
      {"a core line by its title",
       {"alpha", "delta"},
       {{Network::kCore, 1, "", "Alpha", "Delta", 3}},
       Fault::kNone},
  };
  for (const JudgeCase& c : cases) {
    // A copy for each case, so that hiding counts and numbers in one does not carry over to the
    // next.
    CityTerms terms = terms_;
    if (c.hideCountsAndNumbers) {
      terms.otherCountShown = false;
      terms.otherNumberShown = false;
    }
    const TripJudge judge(reference_, mapping_, terms);
    const TripVerdict verdict = judge.Judge(c.ask, c.trip);
    // Comparing names rather than enum values makes a failure readable, and the std::string on one
    // side makes it a comparison of text, not of pointers.
    EXPECT_EQ(FaultName(verdict.fault), std::string(FaultName(c.fault)))
        << c.what << ": " << verdict.reason;
  }
}

TEST_F(RiderJudge, ReferenceCountsTheRidesInThePeriodAsked) {
  // The stations are copied out, because the judge is a temporary that is gone after this
  // statement.
  const std::vector<int> alpha = *TripJudge(reference_, mapping_, terms_).StationsOf("alpha");
  // Searches on weekdays only, by day or at night, and takes the fewest rides to any station the
  // name stands for.
  const auto fewest = [&](const char* name, bool night) {
    const std::vector<int>& to = mapping_.stations.at(name);
    return FewestRidesTo(FewestRides(reference_, alpha, PeriodBit(night, false)), to);
  };
  EXPECT_EQ(fewest("delta", false), 1);
  EXPECT_EQ(fewest("epsilon", false), 1);  // a walk from gamma ends the ride there
  // Only 14N calls at Phi, and it runs at night.
  EXPECT_EQ(fewest("phi", false), kUnreached);
  // Route 1 to Gamma, the walk to Epsilon, then 14N. Route 1's night trip runs from Delta to
  // Alpha, yet the ride towards Gamma counts: periods belong to the route, not to each direction.
  EXPECT_EQ(fewest("phi", true), 2);
}

// A route runs in a period when it does so in most of its weeks: a holiday run to the
// Sunday timetable, a one-off date or a season of a few weeks does not make it run then.
TEST(RiderPeriods, ARouteRunsInAPeriodWhenItDoesSoInMostWeeks) {
  // This date is a Monday, so the day offsets below read as weekdays: 1 is a Tuesday, 5 a
  // Saturday, and adding 7 gives the same day a week later.
  const int monday = *gtfs::ParseDate("20240101");
  // Bit 0 of the weekdays is Monday, so 0x1F is Monday to Friday and 0x40 Sunday. With 0 weeks the
  // end lies before the start, which leaves only the added dates; 10 weeks run from offset 0 to
  // 69.
  auto service = [&](std::uint8_t weekdays, int weeks, std::vector<int> added) {
    gtfs::Service s;
    s.weekdays = weekdays;
    s.startDay = weeks > 0 ? monday : 0;
    s.endDay = weeks > 0 ? monday + 7 * weeks - 1 : -1;
    for (int& day : added) day += monday;
    s.added = std::move(added);
    return s;
  };
  const Periods weekdayDay = PeriodBit(false, false);
  const Periods weekendDay = PeriodBit(false, true);
  const Periods weekendNight = PeriodBit(true, true);
  // The share is taken of the weeks the route itself runs in. Saturdays in 3 of 10 weeks are too
  // few, but the last row's route runs only in weeks 8 to 10, with a Monday and a Saturday in
  // each, and so has both periods.
  const struct {
    const char* what;
    std::vector<gtfs::Service> services;  // of the route's trip by day, and of its night trip
    Periods expected;
    int feedWeeks = 10;
  } cases[] = {
      {"weekdays by day, Sundays also at night, and a Tuesday holiday on Sundays' timetable",
       {service(0x1F, 10, {}), service(0x40, 10, {1})},
       Periods(weekdayDay | weekendNight)},
      {"weekdays, and one Saturday", {service(0x1F, 10, {}), service(0, 0, {5})}, weekdayDay},
      {"weekdays, and Saturdays in 3 of its 10 weeks",
       {service(0x1F, 10, {}), service(0, 0, {5, 12, 19})},
       weekdayDay},
      {"a route of the only week of a feed",
       {service(0x7F, 1, {}), service(0x7F, 1, {})},
       Periods(weekdayDay | weekendDay | PeriodBit(true, false) | weekendNight),
       1},
      {"a route of 3 weeks at the end of the feed's 10",
       {service(0, 0, {49, 54, 56, 61, 63, 68}), service(0, 0, {})},
       Periods(weekdayDay | weekendDay)},
  };
  for (const auto& c : cases) {
    gtfs::Feed feed;
    feed.routes.resize(1);
    // The route's services keep indexes 0 and 1, which the trips below refer to; the one appended
    // after them has no trip.
    feed.services = c.services;
    // The feed's dates run over its weeks.
    feed.services.push_back(service(0x7F, c.feedWeeks, {}));
    feed.trips.resize(2);
    for (int t = 0; t < 2; ++t) {
      feed.trips[t].route = 0;
      feed.trips[t].service = t;
    }
    // Trip 0 runs from 10:00 to 11:00 and trip 1 from 22:00 to 23:00, so the first service decides
    // the day periods and the second the night ones.
    feed.stopTimes = {
        {0, 0, 1, 10 * 3600}, {0, 1, 2, 11 * 3600}, {1, 0, 1, 22 * 3600}, {1, 1, 2, 23 * 3600}};
    EXPECT_EQ(int(RoutePeriods(feed)[0]), int(c.expected)) << c.what;
  }
}

TEST_F(RiderJudge, SaysWhatTheMappingFilesDoNotTell) {
  ASSERT_TRUE(mapping_.problems.empty()) << mapping_.problems.front();
  const std::string header = "stop_id,stop_name,city_name,left_out_reason,nearest_kept\n";
  const std::string listed =
      "B,Beta,beta,,\nC,Gamma,gamma,,\nD,Delta,delta,,\nE,Epsilon,epsilon,,\n"
      "F,Phi,phi,,\n";
  // The two files are not held to the same rule: a stop that trips call at must be listed, while
  // the last case lists none of the feed's routes and is faulted only for the unknown R9.
  const struct {
    std::string stops;
    std::string routes;
    std::string problem;  // the only one
  } cases[] = {
      {"stop_id,name,city_name,left_out_reason,nearest_kept\n", kRiderTestRoutesCsv,
       "stops.csv: the header is not the expected one"},
      {header + listed, kRiderTestRoutesCsv, "stops.csv: trips call at A, which it lists not"},
      {header + listed + "A,Alpha,,,beta\n", kRiderTestRoutesCsv,
       "stops.csv:7: left out with no reason"},
      {header + listed + "A,Alpha,,far,\n", kRiderTestRoutesCsv,
       "stops.csv:7: left out with no nearest kept stop"},
      {header + listed + "A,Alpha,,far,omega\n", kRiderTestRoutesCsv,
       "stops.csv:7: the nearest kept stop \"omega\" is no city name"},
      {header + listed + "A,Alpha,,far,beta\nZ,Zed,zed,,\n", kRiderTestRoutesCsv,
       "stops.csv:8: no feed stop Z"},
      {header + listed + "A,Alpha,,far,beta\n",
       "route_id,route_short_name,route_text,left_out_reason\nR9,9,9,\n",
       "routes.csv:2: no feed route R9"},
  };
  for (const auto& c : cases) {
    const CityMapping mapping = ParseCityMapping(c.stops, c.routes, reference_);
    // Compares the whole list, so a second problem that follows from the first also fails the
    // case.
    EXPECT_EQ(mapping.problems, std::vector<std::string>{c.problem});
  }
  // A stop left out stands for no city name.
  const CityMapping leftOut =
      ParseCityMapping(header + listed + "A,Alpha,,far,beta\n", kRiderTestRoutesCsv, reference_);
  EXPECT_TRUE(leftOut.problems.empty());
  EXPECT_FALSE(leftOut.stations.contains("alpha"));
}

}  // namespace
}  // namespace qv::rider
