// Whole queries of mixed trips on the city at every limit with feeders on both sides
// (support/bench_cities.h), in the indexed form (/0) and the plain loops (/1).

#include <benchmark/benchmark.h>

#include "engine/city_engine.h"
#include "engine/whole_query.h"
#include "support/bench_cities.h"

namespace qv {
namespace {

void BM_BusesAtBothEnds(benchmark::State& state) {
  HeadlessCityEngine e(LimitCityWithFeeders());
  if (e.city.routeStopCount != kMaxRouteStops || e.city.otherRouteCount != kMaxOtherRoutes) {
    state.SkipWithError("the city is not at the limits");
  }
  e.engine.searchForm = state.range(0) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  for (auto _ : state) {
    if (WholeQuery(e, "start", "dest").outcome != QueryOutcome::kShown) {
      state.SkipWithError("no trip found");
      break;
    }
  }
}
BENCHMARK(BM_BusesAtBothEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
