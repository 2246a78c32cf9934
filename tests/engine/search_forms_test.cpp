// The indexed searches against the plain loops, query by query: two engines on copies of
// one city, one running each form, must leave the same whole result (the outcome and the
// trips, the itinerary, the other search's rides, the directions state, the screen, the
// saved panel, the transfer cache in memory and on disk).
//
// The sizes of `make test` take a few seconds. QV_DIFFERENTIAL_FULL=1 runs the full size:
// every ordered pair of Boston stops under all eight switch combinations, 250 queries on
// each of 240 generated cities, the benchmarks' cities under every combination, and the
// corridor cities at larger sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "database/load_system.h"
#include "database/model_access.h"
#include "engine/boston_engine.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/whole_query.h"
#include "platform/program_stop.h"
#include "support/bench_cities.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

bool FullSize() {
  const char* full = std::getenv("QV_DIFFERENTIAL_FULL");
  return full != nullptr && std::string(full) == "1";
}

struct Switches {
  bool night = false;
  bool weekend = false;
  bool ignoreCore = false;
};

Switches SwitchesOf(int combination) {
  return {(combination & 1) != 0, (combination & 2) != 0, (combination & 4) != 0};
}

std::string Describe(const Switches& s) {
  return std::string(s.night ? " night" : "") + (s.weekend ? " weekend" : "") +
         (s.ignoreCore ? " ignore-core" : "");
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One whole query under the switches.
QueryResult Ask(HeadlessCityEngine& e, const std::string& start, const std::string& dest,
                const Switches& switches) {
  e.travel.dayTravel = !switches.night;
  e.travel.weekdayTravel = !switches.weekend;
  e.travel.ignoreCore = switches.ignoreCore;
  return WholeQuery(e, start, dest);
}

// The first part in which the two engines differ after a query, empty when none does.
std::string Difference(const HeadlessCityEngine& indexed, const QueryResult& a,
                       const HeadlessCityEngine& plain, const QueryResult& b) {
  if (a.outcome != b.outcome) return "outcome";
  if (a.trips != b.trips) return "trips";
  if (!(a.express == b.express)) return "express lines";
  if (!(indexed.engine.it == plain.engine.it)) return "itinerary";
  if (!(indexed.engine.other == plain.engine.other)) return "other search rides";
  if (!(indexed.engine.express == plain.engine.express)) return "express table";
  if (!(indexed.engine.directions == plain.engine.directions)) return "directions state";
  if (indexed.ui.cells.bytes != plain.ui.cells.bytes) return "screen cells";
  if (indexed.screenSave.cells().bytes != plain.screenSave.cells().bytes) return "saved panel";
  if (!(indexed.engine.transferCache == plain.engine.transferCache)) return "transfer cache";
  const std::string three = "three" + indexed.system.Extension();
  if (ReadAll(indexed.dir.File(three)) != ReadAll(plain.dir.File(three))) return "three file";
  return {};
}

// Two engines on one city, the second running the plain loops.
struct FormPair {
  FormPair(std::unique_ptr<HeadlessCityEngine> indexedEngine,
           std::unique_ptr<HeadlessCityEngine> plainEngine)
      : indexed(std::move(indexedEngine)), plain(std::move(plainEngine)) {
    plain->engine.searchForm = SearchForm::kPlain;
  }
  explicit FormPair(const CityModel& model)
      : FormPair(std::make_unique<HeadlessCityEngine>(model),
                 std::make_unique<HeadlessCityEngine>(model)) {}

  // Both forms answer; a difference is reported with what reproduces it.
  void Compare(const std::string& city, const std::string& start, const std::string& dest,
               const Switches& switches) {
    const std::string query = city + ": \"" + start + "\" to \"" + dest + "\"" + Describe(switches);
    ++queries;
    try {
      const QueryResult a = Ask(*indexed, start, dest, switches);
      const QueryResult b = Ask(*plain, start, dest, switches);
      const std::string difference = Difference(*indexed, a, *plain, b);
      if (!difference.empty()) ADD_FAILURE() << query << ": the forms differ in the " << difference;
    } catch (const ProgramStop& stop) {
      ADD_FAILURE() << query << ": the program stopped: " << stop.report;
    }
  }

  std::unique_ptr<HeadlessCityEngine> indexed;
  std::unique_ptr<HeadlessCityEngine> plain;
  int queries = 0;
};

// The core stop names, or with the other stops' names too; sorted, each once.
std::vector<std::string> StopNamesOf(const CityModel& city, bool withOtherStops = true) {
  std::vector<std::string> names;
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      names.push_back(city.coreStopNames[line][index].str());
    }
  }
  for (int k = 1; k <= city.routeStopCount && withOtherStops; ++k) {
    names.push_back(RouteStopName(city, k).str());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// ---- Boston ----

class BostonFormsTest : public ::testing::TestWithParam<int> {};

TEST_P(BostonFormsTest, AnswerAlike) {
  FormPair boston(LoadBostonCity());
  const std::vector<std::string> names = StopNamesOf(boston.indexed->city);
  ASSERT_GT(names.size(), 400U);
  const Switches switches = SwitchesOf(GetParam());
  if (FullSize()) {
    for (const std::string& start : names) {
      for (const std::string& dest : names) boston.Compare("boston", start, dest, switches);
    }
  } else {
    std::mt19937 random(static_cast<unsigned>(13 + GetParam()));
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    for (int n = 0; n < 60; ++n) {
      boston.Compare("boston", names[pick(random)], names[pick(random)], switches);
    }
  }
  std::cout << "Boston" << Describe(switches) << ": " << boston.queries << " queries compared\n";
}

INSTANTIATE_TEST_SUITE_P(EverySwitchCombination, BostonFormsTest, ::testing::Range(0, 8),
                         [](const auto& info) {
                           const Switches s = SwitchesOf(info.param);
                           return std::string(s.night ? "Night" : "Day") +
                                  (s.weekend ? "Weekend" : "Weekday") +
                                  (s.ignoreCore ? "IgnoreCore" : "WithCore");
                         });

// ---- Generated cities ----

// What one seed's city looks like.
struct CityPlan {
  int lines = 0;
  int stopsPerLine = 0;
  int routes = 0;
  int namePool = 0;  // names the lines and routes draw from: few names, many shared stops
  bool damaged = false;
  int longestRoute = kMaxRouteStopsOnRoute;
  // > 0: line n draws from names (n - 1) * lineWindow / 2 + 1 onwards, lineWindow of them, so
  // that neighbouring lines share a few stops and trips need three lines; lines longer than
  // the window hold names twice.
  int lineWindow = 0;
};

CityPlan PlanOf(std::mt19937& random, int seed) {
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  CityPlan plan;
  if (seed % 20 == 0) {  // every limit: ten lines of 33 stops, 1500 route stops
    plan = {kMaxLines, kMaxLineStops, 150, 400, false, kMaxRouteStopsOnRoute};
  } else if (seed % 3 == 1) {  // short routes: most trips need changes of route
    plan = {between(0, 3), between(2, 8), between(30, 90), between(40, 120), seed % 7 == 3};
    plan.longestRoute = 4;
  } else if (seed % 3 == 2) {  // chains of lines
    plan = {between(3, kMaxLines), between(6, 16), between(0, 20), 80, seed % 7 == 3};
    plan.lineWindow = between(5, 9);
  } else {
    plan = {between(0, 6), between(2, 12), between(0, 40), between(8, 60), seed % 7 == 3};
  }
  return plan;
}

std::string PoolName(int n) {
  std::string name = "stop ";
  name += std::to_string(n);
  return name;
}

// A seeded city: lines and routes over a small pool of names (so stops are shared by many
// lines and routes, and equal costs are common), near pairs, no-turn stops, day-only and
// weekday-only routes, limited ranges; some cities are written, damaged and loaded again.
CityModel GenerateCity(int seed, const TempDir& scratch) {
  std::mt19937 random(static_cast<unsigned>(seed));
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const CityPlan plan = PlanOf(random, seed);
  auto anyName = [&] { return PoolName(between(1, plan.namePool)); };

  CityBuilder builder;
  builder.general().specialLetter = "C";
  for (int line = 1; line <= plan.lines; ++line) {
    std::vector<std::string> stops;
    const int first = (line - 1) * plan.lineWindow / 2 + 1;
    for (int k = 0; k < plan.stopsPerLine; ++k) {
      stops.push_back(plan.lineWindow > 0 ? PoolName(between(first, first + plan.lineWindow - 1))
                                          : anyName());
    }
    builder.Line("line " + std::to_string(line), stops);
  }
  for (int pair = between(0, 3); pair > 0; --pair) builder.NearPair(anyName(), anyName());
  for (int slot = between(0, kNoTurnStops); slot > 0; --slot) builder.NoTurn(anyName());
  int recordsLeft = kMaxRouteStops;
  for (int route = 1; route <= plan.routes && recordsLeft >= 2; ++route) {
    const int length = std::min(between(2, plan.longestRoute), recordsLeft);
    recordsLeft -= length;
    std::vector<StopAtPlace> stops;
    std::vector<std::string> used;
    for (int k = 0; k < length; ++k) {
      std::string name = anyName();
      if (std::find(used.begin(), used.end(), name) != used.end()) continue;
      used.push_back(name);
      stops.push_back({name, between(0, 3) == 0 ? k : between(0, 40)});
    }
    if (stops.size() < 2) continue;
    const std::int16_t day = between(0, 4) == 0 ? kDayOnly : kDayAndNight;
    const std::int16_t weekend = between(0, 4) == 0 ? kWeekdaysOnly : kEveryDay;
    const std::string text = (route < 100 && between(0, 5) == 0 ? "C" : "") + std::to_string(route);
    builder.Route(text, stops, day, weekend);
  }
  if (between(0, 3) == 0) builder.AliasFor("the alias", anyName());

  CityModel city = builder.Build();
  for (int k = 1; k <= city.routeStopCount; ++k) {
    if (between(0, 9) == 0) city.routeStops[k].inRange = true;
  }
  if (!plan.damaged) return city;

  // The route-stop and route files with bytes changed, as the loader finds and repairs them.
  FileSystem files(scratch.path());
  WriteCityFiles(city, files, ".tr1");
  for (const char* file : {"ralph.tr1", "alice.tr1"}) {
    const std::string path = scratch.File(file);
    if (!std::filesystem::exists(path)) continue;
    std::string bytes = ReadAll(path);
    for (int change = between(1, 6); change > 0 && !bytes.empty(); --change) {
      bytes[static_cast<std::size_t>(between(0, static_cast<int>(bytes.size()) - 1))] =
          static_cast<char>(between(0, 255));
    }
    scratch.WriteFile(file, bytes);
  }
  CityModel loaded;
  RecordingMessages messages;
  LoadSystemFiles(loaded, files, ".tr1", messages);
  return loaded;
}

void CompareOnGeneratedCities(int firstSeed, int cities, int queriesPerCity) {
  int queries = 0;
  for (int seed = firstSeed; seed < firstSeed + cities; ++seed) {
    TempDir scratch;
    FormPair pair(GenerateCity(seed, scratch));
    std::vector<std::string> names = StopNamesOf(pair.indexed->city);
    names.push_back("the alias");
    names.push_back("nowhere at all");
    const std::vector<std::string> coreNames = StopNamesOf(pair.indexed->city, false);
    std::mt19937 random(static_cast<unsigned>(seed) * 7919U);
    // Every other query is between two core stops, where the core searches do their work.
    auto pick = [&](int n) {
      const std::vector<std::string>& from = n % 2 == 0 && !coreNames.empty() ? coreNames : names;
      return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const std::string city = "generated city of seed " + std::to_string(seed);
    // The cities at every limit weigh every candidate of the plain loops: fewer queries.
    const int count = seed % 20 == 0 ? queriesPerCity / 10 : queriesPerCity;
    for (int n = 0; n < count; ++n) {
      const std::string start = pick(n);
      pair.Compare(city, start, pick(n), SwitchesOf(n % 8));
    }
    queries += pair.queries;
    if (::testing::Test::HasFailure()) return;
  }
  std::cout << queries << " queries compared on " << cities << " generated cities\n";
}

TEST(SearchFormsTest, GeneratedCitiesAnswerAlike) {
  if (FullSize()) {
    CompareOnGeneratedCities(1, 240, 250);
  } else {
    CompareOnGeneratedCities(1, 24, 40);
  }
}

// The index describes the model it was built from: a load replaces both.
TEST(SearchFormsTest, ALoadBuildsTheIndexOfTheLoadedModel) {
  HeadlessCityEngine e(CityBuilder().Line("red", {"a", "b"}));
  e.loaded.Replace(CityBuilder().Line("blue", {"x", "y", "z"}).Build());
  ResetAfterLoad(e.engine);
  const QueryResult result = WholeQuery(e, "z", "x");
  ASSERT_EQ(result.outcome, QueryOutcome::kShown);
  ASSERT_EQ(result.trips.size(), 1U);
  EXPECT_EQ(result.trips[0].legs, (std::vector<TripLeg>{CoreLeg{1, 3, 1}}));
}

// The cities of the benchmarks, each the worst case of one search. The plain loops take
// long on them: at the size of make test only the first runs, with the default switches.
TEST(SearchFormsTest, BenchmarkCitiesAnswerAlike) {
  const std::vector<std::pair<std::string, CityBuilder>> cities = {
      {"two-line layout", TwoLineLayout()},
      {"three-line layout", ThreeLinesFoundLayout()},
      {"three-line layout without a trip", ThreeLinesNoTripLayout()},
      {"city with feeders at both ends", LimitCityWithFeeders()},
      {"four-ride layout", FourRideLayout(true)},
      {"four-ride layout without a trip", FourRideLayout(false)}};
  for (const auto& [name, builder] : cities) {
    const bool fourRides = name.starts_with("four-ride");
    if (!FullSize() && name != cities.front().first) break;
    FormPair pair(builder.Build());
    for (int combination = 0; combination < (FullSize() ? 8 : 1); ++combination) {
      pair.Compare(name, "start", "dest", SwitchesOf(fourRides ? combination | 4 : combination));
    }
  }
}

// Cities of many routes along shared corridors, where the plain loops weigh every candidate
// again and again: small sizes by default, the larger ones at the full size.
TEST(SearchFormsTest, CorridorCitiesAnswerAlike) {
  using Ends = std::vector<std::pair<std::string, std::string>>;
  struct Shape {
    std::string name;
    CityBuilder (*build)(int routes);
    std::vector<int> sizes;
    std::vector<int> fullSizes;
    Ends ends;
    // With the core ignored the hub's feeders make a city of four-ride candidates too.
    int ignoreCoreUpTo = kMaxOtherRoutes;
    // Changes made to the built tables.
    void (*alter)(CityModel&) = nullptr;
  };
  // Limited ranges at "start" and "a1", the last stop a walk round a start route reaches:
  // the last ride of every such walk is refused, and every third record elsewhere limited.
  auto limitSome = [](CityModel& city) {
    for (int k = 1; k <= city.routeStopCount; ++k) {
      const StopName name = RouteStopName(city, k);
      city.routeStops[k].inRange = name == "start" || name == "a1" || k % 3 == 0;
    }
  };
  const Ends corridorEnds = {{"start", "dest"}, {"dest", "start"}, {"a16", "b1"},
                             {"a3", "b9"},      {"start", "b1"},   {"a1", "a16"}};
  const std::vector<Shape> shapes = {
      {"corridors",
       [](int routes) { return SharedCorridors(routes, false); },
       {1, 2},
       {3, 4, 8},
       corridorEnds},
      {"linked corridors",
       [](int routes) { return SharedCorridors(routes, true); },
       {2, 5, 8},
       {16, 24, kMostRoutesPerCorridor},
       corridorEnds},
      {"linked corridors with limited ranges",
       [](int routes) { return SharedCorridors(routes, true); },
       {3, 7},
       {16, kMostRoutesPerCorridor},
       corridorEnds,
       kMaxOtherRoutes,
       limitSome},
      {"one corridor",
       OneCorridor,
       {5, 8},
       {16, 24, 44},
       {{"c1", "c81"}, {"c81", "c1"}, {"c1", "c65"}, {"c2", "c50"}, {"c17", "c33"}}},
      {"hub with feeders",
       HubWithCorridorFeeders,
       {2, 4, 6},
       {8, 16, 24, kMostRoutesPerCorridor},
       {{"start", "dest"},
        {"dest", "start"},
        {"start", "hub"},
        {"l1 3", "dest"},
        {"start", "l2 33"}},
       2},
      {"hub with through routes",
       HubWithThroughRoutes,
       {5, 8},
       {16, 24, kMostRoutesPerCorridor},
       {{"start", "dest"}, {"dest", "start"}, {"f", "dest"}, {"l1 1", "dest"}, {"start", "l2 31"}},
       8}};
  const std::vector<int> combinations =
      FullSize() ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7} : std::vector<int>{0, 4};
  for (const Shape& shape : shapes) {
    for (int routes : FullSize() ? shape.fullSizes : shape.sizes) {
      CityModel model = shape.build(routes).Build();
      if (shape.alter != nullptr) shape.alter(model);
      FormPair pair(model);
      const std::string city = shape.name + " of " + std::to_string(routes) + " routes";
      for (const auto& [start, dest] : shape.ends) {
        for (int combination : combinations) {
          const Switches switches = SwitchesOf(combination);
          if (switches.ignoreCore && routes > shape.ignoreCoreUpTo) continue;
          pair.Compare(city, start, dest, switches);
        }
      }
    }
  }
}

}  // namespace
}  // namespace qv
