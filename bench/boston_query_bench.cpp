// Whole queries on the built-in Boston city as a traveller types them: matching and every
// pass of the driver, the directions written into the cells. The city comes from the run
// directory's .tr1 files, copied so that the transfer cache a search writes stays here.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"

namespace qv {
namespace {

// The Boston city in an Engine of the test support: the builder's empty city is replaced
// by the files of the run directory.
struct BostonEngine : CityEngine {
  BostonEngine() : CityEngine(CityBuilder()) {
    for (const auto& entry : std::filesystem::directory_iterator(QV_RUN_DIR)) {
      if (entry.path().extension() == ".tr1") {
        std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
      }
    }
    const LoadReport report = LoadSystemFiles(city, platform.Files(), ".tr1", messages);
    travel = TravelSettings{.ignoreCore = !report.coreUsable};
  }

  void Query(const char* start, const char* dest) {
    ResetQuery(engine);
    engine.it.queryStart = start;
    engine.it.queryDest = dest;
    SearchQuery(engine);
  }
};

void QueryBench(benchmark::State& state, const char* start, const char* dest,
                bool forgetCache = false) {
  BostonEngine boston;
  for (auto _ : state) {
    if (forgetCache) boston.city.transferCache.transferCount = 0;
    boston.Query(start, dest);
    if (boston.engine.it.sameShown) {  // "Your Route Not Found" was shown
      state.SkipWithError("no trip found");
      break;
    }
  }
}

BENCHMARK_CAPTURE(QueryBench, OneLine, "davis", "south station");
BENCHMARK_CAPTURE(QueryBench, TwoLines, "harvard", "kenmore");
BENCHMARK_CAPTURE(QueryBench, ThreeLinesCached, "alewife", "wonderland");
BENCHMARK_CAPTURE(QueryBench, ThreeLinesUncached, "alewife", "wonderland", true);
BENCHMARK_CAPTURE(QueryBench, OneBusRide, "arlington heights", "cambridge common");
BENCHMARK_CAPTURE(QueryBench, BusToTheSubway, "watertown square", "kenmore");
BENCHMARK_CAPTURE(QueryBench, BusesAtBothEnds, "arlington heights", "watertown square");

}  // namespace
}  // namespace qv
