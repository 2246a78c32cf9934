/*
 * Checks that a loaded system keeps its city model and search index in step when it is edited or
 * replaced, and that whoever holds the tables still sees them unchanged. Further tests cover which
 * travel switches apply to which networks and whether several engines can search one system at
 * once. For the latter, each QueryStream has its own engine, screen, settings and directory, and
 * shares only the loaded system.
 */
#include "engine/loaded_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/model_access.h"
#include "engine/boston_engine.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/whole_query.h"
#include "support/city_builder.h"

namespace qv {
namespace {

// The one trip a query shows, as its legs.
std::vector<TripLeg> OnlyTrip(HeadlessCityEngine& e, const char* start, const char* dest) {
  const QueryResult result = WholeQuery(e, start, dest);
  // Any other outcome, or more than one trip, gives an empty list, so a comparison with real legs
  // fails.
  if (result.outcome != QueryOutcome::kShown || result.trips.size() != 1) return {};
  return result.trips[0].legs;
}

TEST(LoadedSystemTest, AnEditIsSearchedWithAnIndexOfTheEditedModel) {
  HeadlessCityEngine e(CityBuilder().Line("red", {"a", "b", "c"}));
  // Asking before the edit makes sure the old model has already been searched, so an index kept
  // from then would show up below.
  ASSERT_EQ(OnlyTrip(e, "a", "c"), (std::vector<TripLeg>{CoreLeg{1, 1, 3}}));
  // The stop c renamed: the index must know the new name and forget the old one.
  e.loaded.Edit([](CityModel& city) { city.coreStopNames[1][3] = "d"; });
  EXPECT_EQ(OnlyTrip(e, "a", "d"), (std::vector<TripLeg>{CoreLeg{1, 1, 3}}));
  EXPECT_EQ(e.loaded.index().core.IdOf("c"), 0);
}

TEST(LoadedSystemTest, SharedTablesOutliveLaterEditsAndReplacements) {
  LoadedSystem system;
  system.Replace(CityBuilder().Line("red", {"a", "b"}).Build());
  // Holding this pointer is what makes the tables shared. The edit and the replacement must then
  // work on other tables and leave these as they were, index included.
  const std::shared_ptr<const SystemTables> before = system.Tables();

  system.Edit([](CityModel& city) { city.general.systemName = "Edited"; });
  EXPECT_NE(before->city.general.systemName, "Edited");
  EXPECT_EQ(system.city().general.systemName, "Edited");
  EXPECT_NE(before->index.core.IdOf("a"), 0) << "the held index still describes its model";

  system.Replace(CityBuilder().Line("blue", {"x", "y"}).Build());
  EXPECT_EQ(before->city.coreStopNames[1][1], "a");
  EXPECT_EQ(system.index().core.IdOf("a"), 0);
  EXPECT_NE(system.index().core.IdOf("x"), 0);
}

TEST(LoadedSystemTest, UnsharedTablesStayWhereTheyAre) {
  LoadedSystem system;
  // Nobody holds the tables here, so both changes must happen in place. References such as
  // BasicCityEngine::city depend on this address staying the same.
  const CityModel* model = &system.city();
  system.Replace(CityBuilder().Line("red", {"a", "b"}).Build());
  system.Edit([](CityModel& city) { city.general.systemName = "Edited"; });
  EXPECT_EQ(&system.city(), model);
}

TEST(LoadedSystemTest, ATravelSwitchAppliesWhereItsNetworksAre) {
  struct Case {
    std::string name;
    CityBuilder city;
    bool night;  // and weekend: both need routes
    bool ignoreCore;
  };
  CityBuilder coreOnly;
  coreOnly.Line("red", {"a", "b"});
  CityBuilder routesOnly;
  routesOnly.general().coreName = "";
  routesOnly.Route("77", {{"x", 0}, {"y", 3}});
  CityBuilder both;
  both.Line("red", {"a", "b"}).Route("77", {{"x", 0}, {"a", 3}});
  CityBuilder bothUnnamedOther = both;
  bothUnnamedOther.general().otherName = "";
  // The night and weekend switches need only routes. Ignoring the core needs a usable core and a
  // named other network, so it is refused in the last case, where the name is empty.
  const std::vector<Case> cases = {
      {"core only", coreOnly, false, false},
      {"routes only", routesOnly, true, false},
      {"both networks", both, true, true},
      {"routes without an other network's name", bothUnnamedOther, true, false},
  };
  for (const Case& c : cases) {
    LoadedSystem system;
    system.Replace(c.city.Build());
    EXPECT_EQ(system.Applies(TravelSwitch::kNight), c.night) << c.name;
    EXPECT_EQ(system.Applies(TravelSwitch::kWeekend), c.night) << c.name;
    EXPECT_EQ(system.Applies(TravelSwitch::kIgnoreCore), c.ignoreCore) << c.name;
    EXPECT_EQ(system.CoreUsable(), c.name != "routes only") << c.name;
    // Without a core, travel starts with the core already ignored, although the user cannot switch
    // that himself.
    EXPECT_EQ(system.StartingTravel().ignoreCore, c.name == "routes only") << c.name;
  }
}

// One stream of queries over a system loaded elsewhere, on a screen of its own.
struct QueryStream {
  explicit QueryStream(const LoadedSystem& system)
      : engine(system, {ui, travel, files, messages}, screenSave) {
    ResetAfterLoad(engine);
  }

  QueryResult Ask(const StopName& start, const StopName& dest) {
    // The reset comes before the names are set, so each query starts from a clean state. The cache
    // is saved in the stream's own directory, away from the other streams.
    ResetQuery(engine);
    engine.it.queryStart = start;
    engine.it.queryDest = dest;
    QueryResult result = SearchQuery(engine);
    SaveGrownTransferCache(engine);
    return result;
  }

  // The order of these members matters: the directory must exist before the platform and the files
  // take its path, and the engine is built last from the members above it.
  TempDir dir;
  AnsweringPlatform platform{dir.path()};
  Ui ui{platform};
  FileSystem files{dir.path()};
  TravelSettings travel;
  RecordingMessages messages;
  ScreenImage screenSave;
  Engine engine;
};

// Several engines search one loaded Boston at once, each with its own state and screen,
// and each answers as one engine alone does.
TEST(LoadedSystemTest, EnginesOverOneSystemSearchAtOnce) {
  BostonEngine boston;
  std::vector<StopName> names;
  for (int line = 1; line <= boston.city.general.lineCount; ++line) {
    // A sample keeps the number of queries down: every third core stop, every ninth route record,
    // and below, every fifth name as a destination.
    for (int index = 1; index <= boston.city.lineStopCounts[line]; index += 3) {
      names.push_back(boston.city.coreStopNames[line][index]);
    }
  }
  for (int k = 1; k <= boston.city.routeStopCount; k += 9) {
    names.push_back(RouteStopName(boston.city, k));
  }
  auto askAll = [&](QueryStream& stream, std::vector<QueryResult>& results) {
    for (const StopName& start : names) {
      for (std::size_t d = 0; d < names.size(); d += 5)
        results.push_back(stream.Ask(start, names[d]));
    }
  };
  // One stream asks everything first, on this thread, to give the answers the others are measured
  // against.
  std::vector<QueryResult> alone;
  {
    QueryStream stream(boston.loaded);
    askAll(stream, alone);
  }

  constexpr int kStreams = 4;
  std::vector<std::unique_ptr<QueryStream>> streams;
  // Sized before the threads start, so each one appends to a list of its own and no lock is
  // needed.
  std::vector<std::vector<QueryResult>> answers(kStreams);
  for (int n = 0; n < kStreams; ++n)
    streams.push_back(std::make_unique<QueryStream>(boston.loaded));
  std::vector<std::thread> threads;
  for (int n = 0; n < kStreams; ++n) {
    // The number n is captured by value because the loop goes on changing it. Everything else is
    // captured by reference and stays alive until the joins below.
    threads.emplace_back([&, n] { askAll(*streams[n], answers[n]); });
  }
  for (std::thread& thread : threads) thread.join();

  for (int n = 0; n < kStreams; ++n) {
    // Stops the test on a wrong count, before the loop could index past the end.
    ASSERT_EQ(answers[n].size(), alone.size());
    for (std::size_t q = 0; q < alone.size(); ++q) {
      EXPECT_EQ(answers[n][q].outcome, alone[q].outcome) << "stream " << n << " query " << q;
      EXPECT_EQ(answers[n][q].trips, alone[q].trips) << "stream " << n << " query " << q;
    }
  }
}

}  // namespace
}  // namespace qv
