// Whole queries on the cities of many routes along shared corridors (support/bench_cities.h),
// the first argument the number of routes sharing a corridor, the second the form: the
// indexed form (0) or the plain loops (1). The growth from 8 to 44 routes is the figure.
// QV_BENCH_ALL_PLAIN=1 runs the plain loops at every size (hours in all).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/city_engine.h"
#include "engine/whole_query.h"
#include "support/bench_cities.h"

namespace qv {
namespace {

// The one place that knows how a form is chosen.
void ChooseForm(HeadlessCityEngine& e, const benchmark::State& state) {
  e.engine.searchForm = state.range(1) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
}

void AskRepeatedly(benchmark::State& state, const CityBuilder& city, const std::string& start,
                   const std::string& dest, QueryOutcome expected) {
  HeadlessCityEngine e(city);
  ChooseForm(e, state);
  for (auto _ : state) {
    if (WholeQuery(e, start, dest).outcome != expected) {
      state.SkipWithError("not the expected outcome");
      break;
    }
  }
}

void BM_CorridorsNoTrip(benchmark::State& state) {
  AskRepeatedly(state, SharedCorridors(static_cast<int>(state.range(0)), false), "start", "dest",
                QueryOutcome::kNotFound);
}

void BM_CorridorsLinked(benchmark::State& state) {
  AskRepeatedly(state, SharedCorridors(static_cast<int>(state.range(0)), true), "start", "dest",
                QueryOutcome::kShown);
}

void BM_OneCorridorNoTrip(benchmark::State& state) {
  AskRepeatedly(state, OneCorridor(static_cast<int>(state.range(0))), "c1", "c81",
                QueryOutcome::kNotFound);
}

void BM_HubWithFeeders(benchmark::State& state) {
  AskRepeatedly(state, HubWithCorridorFeeders(static_cast<int>(state.range(0))), "start", "dest",
                QueryOutcome::kShown);
}

// Both forms at every size, but the plain loops only up to plainUpTo routes (beyond, one
// query takes minutes) unless QV_BENCH_ALL_PLAIN=1.
void Register(const char* name, void (*run)(benchmark::State&), const std::vector<int>& sizes,
              int plainUpTo) {
  const char* all = std::getenv("QV_BENCH_ALL_PLAIN");
  const bool everyPlain = all != nullptr && std::string(all) == "1";
  benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(name, run);
  for (int routes : sizes) bench->Args({routes, 0});
  for (int routes : sizes) {
    if (everyPlain || routes <= plainUpTo) bench->Args({routes, 1});
  }
  bench->Unit(benchmark::kMillisecond);
}

const bool kRegistered = [] {
  Register("BM_CorridorsNoTrip", BM_CorridorsNoTrip, {8, 16, 24, kMostRoutesPerCorridor}, 8);
  Register("BM_CorridorsLinked", BM_CorridorsLinked, {8, 16, 24, kMostRoutesPerCorridor},
           kMostRoutesPerCorridor);
  Register("BM_OneCorridorNoTrip", BM_OneCorridorNoTrip, {8, 16, 24, 44, kMostRoutesOnOneCorridor},
           44);
  Register("BM_HubWithFeeders", BM_HubWithFeeders, {8, 16, 24, kMostRoutesPerCorridor},
           kMostRoutesPerCorridor);
  return true;
}();

}  // namespace
}  // namespace qv
