// The core search on the core layouts at every limit (support/bench_cities.h), each in the
// indexed form (/0) and in the plain loops (/1).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/city_engine.h"
#include "engine/core_search.h"
#include "support/bench_cities.h"

namespace qv {
namespace {

std::unique_ptr<CityEngine> EngineOf(const CityBuilder& city, const benchmark::State& state) {
  auto e = std::make_unique<CityEngine>(city);
  e->engine.searchForm = state.range(0) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  return e;
}

void Search(CityEngine& e, const char* start, const char* dest) {
  StopName p(start);
  StopName q(dest);
  SearchCore(e.engine, p, q);
  benchmark::DoNotOptimize(e.engine.it.coreLegs);
}

void BM_TwoLines(benchmark::State& state) {
  auto e = EngineOf(TwoLineLayout(), state);
  for (auto _ : state) Search(*e, "start", "dest");
  if (e->engine.it.coreKind != 2) state.SkipWithError("no two-line trip");
}
BENCHMARK(BM_TwoLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// After the first candidate the middle line is no longer tried. The cache is emptied before
// each search, so each search also remembers its route.
void BM_ThreeLinesFound(benchmark::State& state) {
  auto e = EngineOf(ThreeLinesFoundLayout(), state);
  for (auto _ : state) {
    e->engine.transferCache = TransferCache{};
    Search(*e, "start", "dest");
  }
  if (e->engine.it.coreKind != 3) state.SkipWithError("no three-line trip");
}
BENCHMARK(BM_ThreeLinesFound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ThreeLinesNoTrip(benchmark::State& state) {
  auto e = EngineOf(ThreeLinesNoTripLayout(), state);
  for (auto _ : state) Search(*e, "start", "dest");
  if (e->engine.it.coreKind != 0) state.SkipWithError("a trip was found");
}
BENCHMARK(BM_ThreeLinesNoTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
