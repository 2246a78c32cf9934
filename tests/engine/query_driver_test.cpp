#include "engine/query_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "database/model_access.h"
#include "engine/city_engine.h"
#include "engine/recording_host.h"
#include "engine/stop_field.h"
#include "engine/trip_text.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// Red, Green and Orange join in a row (park street, arlington); Blue stands alone, reached
// only by routes 5 (from alewife) and 6 and 7 (to forest hills, changing at eastie).
CityBuilder Boston() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter", "harvard", "park street"})
      .Line("Green", {"park street", "boylston", "arlington"})
      .Line("Orange", {"arlington", "back bay", "forest hills"})
      .Line("Blue", {"wonderland", "airport"})
      .Express(1, {2, 4})
      .Route("77", {{"arlington heights", 1}, {"alewife", 6}})
      .Route("1", {{"harvard", 1}, {"central", 2}, {"mit", 4}})
      .Route("5", {{"alewife", 1}, {"wonderland", 7}})
      .Route("6", {{"airport", 1}, {"eastie", 2}})
      .Route("7", {{"eastie", 1}, {"forest hills", 4}})
      .AliasFor("harvard yard", "harvard");
  return builder;
}

std::string FrameTop(const std::string& heading) {
  return "\xDA" + heading + std::string(61 - heading.size(), '\xC4') + "\xBF";
}

std::string InPanel(const std::string& line) {
  return "\xB3" + line + std::string(61 - line.size(), ' ') + "\xB3";
}

struct Query {
  Query() : Query(Boston()) {}
  explicit Query(const CityBuilder& builder) : f(builder) {}

  // Types both names (and then `after`, for a message box) and runs the query to its end.
  void Run(std::string_view start, std::string_view dest, std::string_view after = "") {
    f.platform.Text(start).Key(key::kEnter).Text(dest).Key(key::kEnter).Text(after);
    RunOneQuery(f.engine, host);
  }
  std::string Row(int row, int from = 1, int length = 63) const {
    return ScreenText(f.ui.cells, from, row, length);
  }
  std::string MessageShown() const { return ScreenText(f.ui.cells, 27, 11, 20); }

  CityEngine f;
  RecordingHost host;
};

TEST(QueryDriverTest, AOneLineTripIsShownAfterSearching) {
  Query q;
  q.f.engine.flags.sidebarPending = true;
  q.Run("Alewife", "Porter");

  EXPECT_EQ(q.Row(6), FrameTop(" ALEWIFE to PORTER: "));
  EXPECT_EQ(q.Row(7), InPanel("Go to Alewife Subway stop"));
  EXPECT_EQ(q.Row(8), InPanel("Take the Red "));
  EXPECT_EQ(q.Row(9), InPanel("( Park Street Subway )"));
  EXPECT_EQ(q.Row(10), InPanel("2 stops to Porter"));
  EXPECT_EQ(q.Row(5, 65, 9), "Test City");  // the sidebar drawn with the first directions
  // The search line was on the screen while the search ran.
  EXPECT_EQ(ScreenText(q.f.platform.presented(), 6, 24, 20), "         Searching**");
  EXPECT_TRUE(q.f.platform.ScriptDone());
}

TEST(QueryDriverTest, TwoAndThreeLineTrips) {
  Query q;
  q.Run("alewife", "boylston");
  EXPECT_EQ(q.Row(10), InPanel("4 stops to Park Street"));
  EXPECT_EQ(q.Row(11), InPanel("Take the Green "));
  EXPECT_EQ(q.Row(13), InPanel("1 stop to Boylston"));

  q.Run("davis", "forest hills");
  EXPECT_EQ(q.Row(6), FrameTop(" DAVIS to FOREST HILLS: "));
  EXPECT_EQ(q.Row(10), InPanel("3 stops to Park Street"));
  EXPECT_EQ(q.Row(13), InPanel("2 stops to Arlington"));
  EXPECT_EQ(q.Row(14), InPanel("Take the Orange "));
  EXPECT_EQ(q.Row(16), InPanel("2 stops to Forest Hills"));
  EXPECT_EQ(q.f.engine.transferCache.transferCount, 1);  // remembered for the next time
}

TEST(QueryDriverTest, ABusOnlyTripIsPrintedByTheOtherSearch) {
  Query q;
  q.Run("central", "mit");
  EXPECT_EQ(q.Row(1), FrameTop("  Bus: "));
  EXPECT_EQ(q.Row(2), InPanel(" Go to: Central Bus stop"));
  EXPECT_EQ(q.Row(3), InPanel(" Take the No. 1 Mit Bus"));
  EXPECT_EQ(q.Row(4), InPanel(" 1 stop to Mit"));
  EXPECT_TRUE(q.f.platform.ScriptDone());  // no message box waited for a key
}

TEST(QueryDriverTest, AMixedTripRidesToTheCoreAcrossItAndAwayAgain) {
  Query q;
  q.Run("arlington heights", "mit");
  EXPECT_EQ(q.Row(1), FrameTop(" ARLINGTON HEIGHTS to MIT: "));
  EXPECT_EQ(q.Row(2), InPanel("Go to Arlington Heights Bus stop,"));
  EXPECT_EQ(q.Row(3), InPanel("Take the No.77 Alewife Bus"));
  EXPECT_EQ(q.Row(4), InPanel("1 stop To Alewife"));
  EXPECT_EQ(q.Row(5), InPanel(std::string(28, '\xC4')));
  EXPECT_EQ(q.Row(6), InPanel("Take the Red "));
  EXPECT_EQ(q.Row(7), InPanel("( Park Street Subway )"));
  EXPECT_EQ(q.Row(8), InPanel("3 stops to Harvard"));
  EXPECT_EQ(q.Row(9), InPanel(std::string(28, '\xC4')));
  EXPECT_EQ(q.Row(10), InPanel("Take the No.1 Mit Bus"));
  EXPECT_EQ(q.Row(11), InPanel("2 stops To Mit"));
  EXPECT_FALSE(q.f.engine.it.retryCore);
  EXPECT_EQ(q.f.engine.directions.typedStart, "arlington heights");
}

TEST(QueryDriverTest, NamesThatMatchOneStopAreTheSamePlace) {
  Query q;
  q.f.platform.Text("harvard yard").Key(key::kEnter).Text("harvard").Key(key::kEnter);
  EXPECT_THROW(RunOneQuery(q.f.engine, q.host), ScriptExhausted);
  EXPECT_EQ(q.MessageShown(), "Stops At Same Place ");
  EXPECT_EQ(q.Row(25, 1, 8), "harvard ");

  // One box only: "Your Route Not Found" does not follow.
  Query dismissed;
  dismissed.Run("harvard yard", "harvard", "x");
  EXPECT_TRUE(dismissed.f.platform.ScriptDone());
}

TEST(QueryDriverTest, CoreStopsThatNoLineJoinsAreNotFound) {
  // Without other routes the search used to come through with no core trip and write a
  // leg of line 0.
  CityBuilder coreOnly;
  coreOnly.Line("Red", {"alewife", "davis"}).Line("Blue", {"wonderland", "airport"});
  coreOnly.general().otherName = "";
  Query q(coreOnly);
  EXPECT_THROW(q.Run("alewife", "wonderland"), ScriptExhausted);
  EXPECT_EQ(q.MessageShown(), "Your Route Not Found");
  EXPECT_NE(q.Row(6, 1, 1), "\xDA");  // no directions panel
}

// A name that matches no stop is named under the message with the names likely meant; the
// note goes with the message, and F3 in the field puts those names in one after another.
TEST(QueryDriverTest, ANameThatMatchesNoStopIsNamedWithTheNamesLikelyMeant) {
  CityBuilder builder = Boston();
  builder.Line("Silver", {"seaport", "courthouse"});  // no route reaches it
  Query plain(builder);  // not found between two known names: the message alone
  EXPECT_THROW(plain.Run("seaport", "alewife"), ScriptExhausted);
  EXPECT_EQ(plain.MessageShown(), "Your Route Not Found");
  const ScreenCells& before = plain.f.ui.cells;

  Query q(builder);
  EXPECT_THROW(q.Run("harvrd", "alewife"), ScriptExhausted);
  EXPECT_EQ(q.MessageShown(), "Your Route Not Found");
  EXPECT_EQ(RectText(q.f.ui.cells, 27, 18, 54, 20),
            "No stop \"harvrd\"            \n"
            "  harvard                   \n"
            "  harvard yard              \n");
  EXPECT_EQ(q.Row(21, 25, 31), "\xC0\xC4 F3 puts one in its field \xC4\xC4\xD9");
  // Nothing but the note: the rest of rows 1 to 23 is as with the message alone.
  for (int row = 1; row <= 23; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (column >= 25 && column <= 55 && row >= 17 && row <= 21) continue;
      ASSERT_EQ(q.f.ui.cells.Char(column, row), before.Char(column, row)) << column << "," << row;
    }
  }

  Query dismissed;
  dismissed.Run("harvrd", "alewife", "x");
  EXPECT_EQ(RectText(dismissed.f.ui.cells, 1, 1, 80, 23),
            RectText(dismissed.f.engine.screenSave.cells(), 1, 1, 80, 23));
  // The next query's start field offers them with F3, the first again after the last.
  dismissed.f.platform.Ext(scan::kF3);
  EXPECT_THROW(ReadStopNames(dismissed.f.engine, dismissed.host), ScriptExhausted);
  EXPECT_EQ(dismissed.Row(24, 6, 30), "Where starting: harvard       ");
  dismissed.f.platform.Ext(scan::kF3).Ext(scan::kF3).Ext(scan::kF3);
  EXPECT_THROW(ReadStopNames(dismissed.f.engine, dismissed.host), ScriptExhausted);
  EXPECT_EQ(dismissed.Row(24, 6, 30), "Where starting: harvard       ");

  // A found trip forgets them.
  Query found;
  found.Run("harvrd", "alewife", "x");
  found.Run("\b\b\b\b\b\bdavis", "");
  EXPECT_TRUE(found.f.engine.directions.startSuggestions.empty());
}

TEST(QueryDriverTest, CoreStopsJoinedOnlyByOneRideShowThatRideAlone) {
  Query q;
  q.Run("alewife", "wonderland");
  EXPECT_EQ(q.Row(3), InPanel(" Take the No. 5 Wonderland Bus"));
  EXPECT_NE(q.Row(6, 1, 1), "\xDA");  // no core panel under it
  EXPECT_TRUE(q.f.platform.ScriptDone());
}

TEST(QueryDriverTest, CoreStopsJoinedByRoutesOnlyAreSearchedWithoutTheCore) {
  Query q;
  q.Run("airport", "forest hills");
  EXPECT_EQ(q.Row(3, 4, 23), "Go to: Airport Bus stop");
  EXPECT_FALSE(q.f.travel.ignoreCore);
  EXPECT_TRUE(q.f.platform.ScriptDone());
}

TEST(QueryDriverTest, AMixedTripWhoseCorePartIsMissingIsNotFound) {
  // The state a mixed search leaves for its second pass, between two core stops that no
  // core trip joins, and no route either.
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"})
      .Line("Blue", {"wonderland", "airport"})
      .Route("77", {{"arlington heights", 1}, {"alewife", 6}});
  Query q(builder);
  Itinerary& it = q.f.engine.it;
  it.queryStart = "alewife";
  it.queryDest = "wonderland";
  it.retryCore = true;
  it.mixedFound = true;
  for (int k = 1; k <= q.f.city.routeStopCount; ++k) {
    if (q.f.city.routeStops[k].routeText != "77") continue;
    it.otherLegRecord[RouteStopName(q.f.city, k) == "alewife" ? 2 : 1] =
        static_cast<std::int16_t>(k);
  }
  EXPECT_THROW(SearchQuery(q.f.engine), ScriptExhausted);
  EXPECT_EQ(q.MessageShown(), "Your Route Not Found");
}

TEST(QueryDriverTest, AMixedTripWhoseRidesAllGoNowhereIsTheSamePlace) {
  // Its rides meet at one core stop, and the only one gets off where it got on.
  Query q;
  Itinerary& it = q.f.engine.it;
  it.queryStart = "alewife";
  it.queryDest = "alewife";
  it.retryCore = true;
  it.mixedFound = true;
  for (int k = 1; k <= q.f.city.routeStopCount; ++k) {
    if (q.f.city.routeStops[k].routeText == "77" && RouteStopName(q.f.city, k) == "alewife") {
      it.otherLegRecord[1] = it.otherLegRecord[2] = static_cast<std::int16_t>(k);
    }
  }
  EXPECT_THROW(SearchQuery(q.f.engine), ScriptExhausted);
  EXPECT_EQ(q.MessageShown(), "Stops At Same Place ");
  EXPECT_NE(q.Row(1, 1, 1), "\xDA");  // no directions panel
}

TEST(QueryDriverTest, BeforeNotFoundTheOtherNetworkAloneIsTried) {
  // Routes 77 and 5 join the two ends; but arlington heights is a bus stop and wonderland a
  // core stop, so the other search tried only one ride, and no core trip reaches wonderland.
  Query q;
  q.f.platform.Text("arlington heights").Key(key::kEnter).Text("wonderland").Key(key::kEnter);
  ReadStopNames(q.f.engine, q.host);
  const QueryResult result = SearchQuery(q.f.engine);
  EXPECT_EQ(result.outcome, QueryOutcome::kShown);
  EXPECT_EQ(TripsText(q.f.city, result),
            std::vector<std::string>{"1-23: 77 arlington heights>alewife 5 alewife>wonderland"});
  EXPECT_EQ(q.Row(1, 2, 32), "Arlington Heights to Wonderland:");
  EXPECT_EQ(q.Row(8, 2, 29), "Take the No. 5 Wonderland Bus");
  EXPECT_FALSE(q.f.travel.ignoreCore);
  EXPECT_TRUE(q.f.platform.ScriptDone());
}

TEST(QueryDriverTest, ExpressLinesGoWithTheTripOnTheScreen) {
  Query q;
  q.Run("alewife", "harvard");
  ASSERT_FALSE(q.f.engine.express.Empty());
  EXPECT_EQ(q.Row(21, 64, 17), "\xDA Press F2\xC4\xC4\xC4\xC4\xC4\xC4\xBF");

  // Near stops are the same place: the search still runs, and its express line would be
  // left for F2 beside the old trip.
  q.f.loaded.Edit([](CityModel& city) {
    city.general.nearStops[1] = "davis";
    city.general.nearStops[2] = "harvard";
    city.nearPairCount = 1;
  });
  q.Run("davis", "harvard", "x");
  EXPECT_TRUE(q.f.engine.express.Empty());
  EXPECT_EQ(q.Row(21, 64, 17), std::string(17, ' '));

  q.Run("alewife", "harvard");
  ASSERT_FALSE(q.f.engine.express.Empty());
  q.Run("central", "mit");  // no core search finds anything: the old table stayed
  EXPECT_TRUE(q.f.engine.express.Empty());
}

TEST(QueryDriverTest, RunQueriesAsksAgainAfterEveryQuery) {
  Query q;
  q.f.platform.Text("alewife").Key(key::kEnter).Text("porter").Key(key::kEnter);
  q.f.platform.Text("alewife").Key(key::kEnter).Text("davis").Key(key::kEnter);
  EXPECT_THROW(RunQueries(q.f.engine, q.host), ScriptExhausted);
  EXPECT_EQ(q.Row(6), FrameTop(" ALEWIFE to DAVIS: "));
  // Waiting in the start field, which offers the last names.
  EXPECT_EQ(q.Row(24, 6, 23), "Where starting: alewife");
  EXPECT_EQ(q.Row(25, 6, 21), "   Where going: davis");
}

struct ResultCase {
  const char* start;
  const char* dest;
  bool ignoreCore;
  bool keyWaiting;  // a key typed: it cancels a search under way, or dismisses a message
  QueryOutcome outcome;
  std::vector<std::string> trips;
  bool express = false;  // express information comes with the trip
};

TEST(QueryDriverTest, SearchQueryReturnsHowItEndedAndTheTripsItShows) {
  const ResultCase cases[] = {
      {"alewife", "porter", false, false, QueryOutcome::kShown, {"1-23: Red alewife>porter"}},
      {"alewife",
       "boylston",
       false,
       false,
       QueryOutcome::kShown,
       {"1-23: Red alewife>park street Green park street>boylston"},
       true},
      {"alewife",
       "back bay",
       false,
       false,
       QueryOutcome::kShown,
       {"1-23: Red alewife>park street Green park street>arlington Orange arlington>back bay"},
       true},
      {"central", "mit", false, false, QueryOutcome::kShown, {"1-5: 1 central>mit"}},
      {"arlington heights",
       "porter",
       false,
       false,
       QueryOutcome::kShown,
       {"1-23: 77 arlington heights>alewife Red alewife>porter"}},
      {"airport",
       "forest hills",
       false,
       false,
       QueryOutcome::kShown,
       {"1-23: 6 airport>eastie 7 eastie>forest hills"}},
      {"harvard yard", "harvard", false, true, QueryOutcome::kSamePlace, {}},
      {"alewife", "nowhere", false, true, QueryOutcome::kNotFound, {}},
      {"arlington heights", "wonderland", true, true, QueryOutcome::kCancelled, {}},
  };
  for (const ResultCase& c : cases) {
    Query q;
    q.f.travel.ignoreCore = c.ignoreCore;
    if (c.keyWaiting) q.f.platform.Key('x');
    ResetQuery(q.f.engine);
    q.f.engine.it.queryStart = c.start;
    q.f.engine.it.queryDest = c.dest;
    const QueryResult result = SearchQuery(q.f.engine);
    EXPECT_STREQ(OutcomeName(result.outcome), OutcomeName(c.outcome)) << c.start << " " << c.dest;
    EXPECT_EQ(TripsText(q.f.city, result), c.trips) << c.start << " " << c.dest;
    EXPECT_TRUE(q.f.platform.ScriptDone()) << c.start << " " << c.dest;
    EXPECT_EQ(!result.express.Empty(), c.express) << c.start << " " << c.dest;
    EXPECT_EQ(result.express.lines, q.f.engine.express.lines) << c.start << " " << c.dest;
  }
}

}  // namespace
}  // namespace qv
