// The other network search with the core ignored on the four-ride layouts at every limit
// (support/bench_cities.h): passes 2 and 3 find nothing after trying every candidate, and
// pass 4 weighs every pair of rings at both levels. Each runs in the indexed form (/0) and
// in the plain loops (/1).

#include <benchmark/benchmark.h>

#include <memory>

#include "database/stop_names.h"
#include "engine/city_engine.h"
#include "engine/other_search.h"
#include "engine/query_driver.h"
#include "support/bench_cities.h"

namespace qv {
namespace {

std::unique_ptr<CityEngine> LimitCity(bool sharedHubs, const benchmark::State& state) {
  const CityBuilder city = FourRideLayout(sharedHubs);
  auto e = std::make_unique<CityEngine>(city);
  e->travel.ignoreCore = true;
  e->ui.input.mousePresent = 2;  // every poll reads the keyboard and the buttons
  e->engine.searchForm = state.range(0) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  return e;
}

OtherTrip Search(CityEngine& e) {
  e.engine.it = Itinerary{};
  e.engine.other = OtherSearchState{};
  const StopRun start = FindStopRun(e.city, "start", true, e.messages);
  const StopRun dest = FindStopRun(e.city, "dest", true, e.messages);
  e.engine.it.startInOther = e.engine.it.destInOther = true;
  e.engine.it.startOtherRecord = static_cast<std::int16_t>(start.index);
  e.engine.it.destOtherRecord = static_cast<std::int16_t>(dest.index);
  const OtherTrip trip =
      SearchOtherNetwork(e.engine, "start", "dest", {.coreLeftOut = e.travel.ignoreCore});
  benchmark::DoNotOptimize(e.engine.other.bestTripLegs);
  return trip;
}

void CheckLimits(benchmark::State& state, const CityEngine& e) {
  if (e.city.routeStopCount != kMaxRouteStops || e.city.otherRouteCount != kMaxOtherRoutes) {
    state.SkipWithError("the city is not at the limits");
  }
}

void BM_FourRidesFound(benchmark::State& state) {
  auto e = LimitCity(true, state);
  CheckLimits(state, *e);
  OtherTrip trip;
  for (auto _ : state) trip = Search(*e);
  if (trip.kind != OtherTrip::Kind::kRides) state.SkipWithError("no four-ride trip");
}
BENCHMARK(BM_FourRidesFound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FourRidesNoTrip(benchmark::State& state) {
  auto e = LimitCity(false, state);
  CheckLimits(state, *e);
  OtherTrip trip;
  for (auto _ : state) trip = Search(*e);
  if (trip.kind == OtherTrip::Kind::kRides) state.SkipWithError("a trip was found");
}
BENCHMARK(BM_FourRidesNoTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
