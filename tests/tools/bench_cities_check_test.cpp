// The generated benchmark cities are valid systems: `qvcity check` finds nothing in their
// files at the smallest and the largest size.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qvcity_test_city.h"
#include "support/bench_cities.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// Builds corridor, linked-corridor, hub and one-corridor cities at the lowest and highest route
// counts, writes each into a temporary directory of its own and runs the command-line checker on
// it, expecting exit status 0. The models built at the end show that the largest cities really
// come near the route-stop limit, so the upper size does test it.
TEST(BenchCitiesCheck, EveryShapeIsCleanAtEverySize) {
  std::vector<std::pair<std::string, CityBuilder>> cities;
  for (int routes : {1, kMostRoutesPerCorridor}) {
    cities.emplace_back("corridors of " + std::to_string(routes), SharedCorridors(routes, false));
    cities.emplace_back("linked corridors of " + std::to_string(routes),
                        SharedCorridors(routes, true));
    cities.emplace_back("hub with feeders " + std::to_string(routes),
                        HubWithCorridorFeeders(routes));
  }
  for (int routes : {1, kMostRoutesOnOneCorridor}) {
    cities.emplace_back("one corridor of " + std::to_string(routes), OneCorridor(routes));
  }
  for (const auto& [name, builder] : cities) {
    TempDir dir;
    FileSystem files(dir.path());
    builder.WriteFiles(files, ".tr1");
    const city::RunResult check = city::RunQvcity("check --ext .tr1 --dir " + dir.path());
    EXPECT_EQ(check.status, 0) << name << ":\n" << check.output;
  }
  const CityModel full = SharedCorridors(kMostRoutesPerCorridor, true).Build();
  EXPECT_LE(full.routeStopCount, kMaxRouteStops);
  // More than the limit less the stops of one longest route: one further route of that length
  // would not fit.
  EXPECT_GT(full.routeStopCount, kMaxRouteStops - kMaxRouteStopsOnRoute);
  EXPECT_GT(OneCorridor(kMostRoutesOnOneCorridor).Build().routeStopCount,
            kMaxRouteStops - kMaxRouteStopsOnRoute);
}

}  // namespace
}  // namespace qv
