// Loading the city at every limit (support/bench_cities.h) from its files, and building its search
// index, as every load of the program does both.

#include <benchmark/benchmark.h>

#include "database/load_system.h"
#include "engine/search_index.h"
#include "support/bench_cities.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

void BM_LoadAtLimits(benchmark::State& state) {
  TempDir dir;
  FileSystem files(dir.path());
  LimitCityWithFeeders().WriteFiles(files);
  RecordingMessages messages;
  for (auto _ : state) {
    CityModel city;
    LoadSystemFiles(city, files, ".tr1", messages);
    benchmark::DoNotOptimize(city.routeStopCount);
  }
}
BENCHMARK(BM_LoadAtLimits)->Unit(benchmark::kMicrosecond);

void BM_BuildIndexAtLimits(benchmark::State& state) {
  const CityModel city = LimitCityWithFeeders().Build();
  if (city.routeStopCount != kMaxRouteStops) state.SkipWithError("the city is not at the limits");
  for (auto _ : state) benchmark::DoNotOptimize(BuildSearchIndex(city));
}
BENCHMARK(BM_BuildIndexAtLimits)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
