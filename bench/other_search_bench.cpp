// The other network search with the core ignored, on a city at every limit: 600 routes and
// 1500 route stops, the longest routes of 17 stops. Every trip needs four rides and costs
// at least 40 places, so no pass ends early: passes 2 and 3 find nothing after trying every
// candidate, and pass 4 weighs every pair of rings at both levels.
//
// Ten routes of 17 stops leave "start" and ten leave "dest" (places 0, 10, .., 160).
// 290 two-stop routes join the 160 other stops of the start routes to 145 hubs, and 290
// more join hubs to the stops of the destination routes: with shared hubs a four-ride trip
// exists, with separate hubs there is none. Each runs in the indexed form (/0) and in the
// plain loops (/1).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/stop_names.h"
#include "engine/city_engine.h"
#include "engine/other_search.h"

namespace qv {
namespace {

constexpr int kLongRoutes = 10;  // at each end
constexpr int kStopsAfterEnd = kMaxRouteStopsOnRoute - 1;
constexpr int kSideStops = kLongRoutes * kStopsAfterEnd;  // 160
constexpr int kFeedersPerSide = 290;
constexpr int kHubs = 145;
constexpr int kPlaceStep = 10;

std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

// Stop k (0-based) of the long routes of one side ("a" or "b").
std::string SideStop(std::string_view side, int k) {
  return Numbered(Numbered(side, k / kStopsAfterEnd + 1) + " ", k % kStopsAfterEnd + 1);
}

std::unique_ptr<CityEngine> LimitCity(bool sharedHubs, const benchmark::State& state) {
  CityBuilder city;
  for (int route = 1; route <= kLongRoutes; ++route) {
    std::vector<StopAtPlace> fromStart = {{"start", 0}};
    std::vector<StopAtPlace> fromDest = {{"dest", 0}};
    for (int k = 1; k <= kStopsAfterEnd; ++k) {
      const int stop = (route - 1) * kStopsAfterEnd + k - 1;
      fromStart.push_back({SideStop("a", stop), k * kPlaceStep});
      fromDest.push_back({SideStop("b", stop), k * kPlaceStep});
    }
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), fromDest);
  }
  for (int s = 0; s < kFeedersPerSide; ++s) {
    city.Route(Numbered("", s),
               {{SideStop("a", s % kSideStops), 0}, {Numbered("hub ", s % kHubs), kPlaceStep}});
    const std::string hub = Numbered(sharedHubs ? "hub " : "far hub ", s % kHubs);
    city.Route(Numbered("", kFeedersPerSide + s),
               {{hub, 0}, {SideStop("b", s % kSideStops), kPlaceStep}});
  }
  auto e = std::make_unique<CityEngine>(city);
  e->travel.ignoreCore = true;
  e->ui.input.mousePresent = 2;  // every poll reads the keyboard and the buttons
  e->engine.searchForm = state.range(0) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  return e;
}

void Search(CityEngine& e) {
  e.engine.it = Itinerary{};
  e.engine.other = OtherSearchState{};
  const StopRun start = FindStopRun(e.city, "start", true, e.messages);
  const StopRun dest = FindStopRun(e.city, "dest", true, e.messages);
  e.engine.it.startInOther = e.engine.it.destInOther = true;
  e.engine.it.startOtherRecord = static_cast<std::int16_t>(start.index);
  e.engine.it.destOtherRecord = static_cast<std::int16_t>(dest.index);
  OtherSearch(e.engine, "start", "dest", {.coreLeftOut = e.travel.ignoreCore});
  benchmark::DoNotOptimize(e.engine.other.bestTripLegs);
}

void CheckLimits(benchmark::State& state, const CityEngine& e) {
  if (e.city.routeStopCount != kMaxRouteStops || e.city.otherRouteCount != kMaxOtherRoutes) {
    state.SkipWithError("the city is not at the limits");
  }
}

void BM_FourRidesFound(benchmark::State& state) {
  auto e = LimitCity(true, state);
  CheckLimits(state, *e);
  for (auto _ : state) Search(*e);
  if (!e->engine.it.otherShown) state.SkipWithError("no four-ride trip");
}
BENCHMARK(BM_FourRidesFound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FourRidesNoTrip(benchmark::State& state) {
  auto e = LimitCity(false, state);
  CheckLimits(state, *e);
  for (auto _ : state) Search(*e);
  if (e->engine.it.otherShown) state.SkipWithError("a trip was found");
}
BENCHMARK(BM_FourRidesNoTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
