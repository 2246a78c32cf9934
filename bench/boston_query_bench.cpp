// Whole queries on the built-in Boston city as a traveller types them: matching and every
// pass of the driver, the directions written into the cells.

#include <benchmark/benchmark.h>

#include "engine/boston_engine.h"

namespace qv {
namespace {

void QueryBench(benchmark::State& state, const char* start, const char* dest,
                bool forgetCache = false) {
  BostonEngine boston;
  for (auto _ : state) {
    if (forgetCache) boston.engine.transferCache.transferCount = 0;
    if (boston.Query(start, dest).outcome != QueryOutcome::kShown) {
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
