#include "engine/other_search.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "database/model_access.h"
#include "database/stop_names.h"
#include "engine/transfer_candidates.h"
#include "ui/console_helpers.h"
#include "ui/ui.h"

namespace qv {

namespace {

constexpr int kLastPass = 4;
constexpr int kGoodThreeRideCost = 10;  // pass 3 stops at the first trip below this
constexpr int kGoodFourRideCost = 20;   // pass 4 stops at the first trip below this

// The primitives of a search that asks again and again which routes may be ridden now.
SearchPrimitives UsableOnce(SearchPrimitives routes) {
  routes.RememberUsable();
  return routes;
}

// The first ride on one route from a record of A's run to one of B's, in table order; it
// becomes the working middle ride. Pass 1 prints it; pass 3 weighs it as the middle ride.
std::optional<OtherRideLeg> DirectRide(Engine& engine, const SearchPrimitives& routes, int A,
                                       int B) {
  const CityModel& city = engine.city();
  for (int a = RunFirst(city, A); a != 0; a = NextInRun(city, a)) {
    engine.it.otherRouteShown = false;
    for (int b = RunFirst(city, B); b != 0; b = NextInRun(city, b)) {
      if (!routes.SameRoute(a, b) || !routes.Usable(a) || RideRefused(city, a, b)) continue;
      engine.other.tripLegs.middleOfThree = {a, b};
      return OtherRideLeg{a, b};
    }
  }
  return std::nullopt;
}

// One pass of the transfer search; best is shared by both levels of the four-ride pass.
struct TransferPass {
  TransferPass(Engine& e, OtherSearchRules r)
      : engine(e), rules(r), routes(UsableOnce(e.Primitives())), pairs(e, routes) {}

  // DirectRide from x's run to y's, which depends on the two runs only: long pairs of runs
  // are worked out once, and what DirectRide leaves behind is repeated.
  std::optional<OtherRideLeg> Direct(int x, int y) {
    if (!routes.WorthRemembering(x, y)) return DirectRide(engine, routes, x, y);
    const CityModel& city = engine.city();
    const auto key = (static_cast<std::uint32_t>(RunFirst(city, x)) << 16) |
                     static_cast<std::uint32_t>(RunFirst(city, y));
    const auto known = directRides.find(key);
    if (known == directRides.end()) {
      return directRides.emplace(key, DirectRide(engine, routes, x, y)).first->second;
    }
    engine.it.otherRouteShown = false;
    if (known->second) engine.other.tripLegs.middleOfThree = *known->second;
    return known->second;
  }

  Engine& engine;
  OtherSearchRules rules;
  SearchPrimitives routes;
  RingPairs pairs;
  int pass = 2;
  int best = kNoCost;
  std::unordered_map<std::uint32_t, std::optional<OtherRideLeg>> directRides;
};

// The inner level of the four-ride pass leaves out the outer level's first boarding and
// last alighting records.
struct LevelExclusions {
  int firstBoard = 0;
  int lastAlight = 0;
};

// Every candidate of one level in the search's order: i of B's run, j of A's run (not on
// i's route), then the pairs of their rings. joiningRides 0: a level of two rides meeting at
// one stop; otherwise an outer level, its rides to be joined by so many rides between them.
template <typename Visit>
LevelEnd ForEachRidePair(TransferPass& search, int A, int B, int accumulated,
                         LevelExclusions exclude, int joiningRides, Visit visit) {
  const CityModel& city = search.engine.city();
  const Itinerary& it = search.engine.it;
  if (!search.rules.force && !(it.startInOther && it.destInOther)) return LevelEnd::kExhausted;
  for (int i = B; i != 0; i = NextInRun(city, i)) {
    if (search.routes.SameName(A, i) || !search.routes.Usable(i) || i == exclude.lastAlight) {
      continue;
    }
    for (int j = A; j != 0; j = NextInRun(city, j)) {
      if (!search.routes.Usable(j) || j == exclude.firstBoard || search.routes.SameRoute(j, i)) {
        continue;
      }
      const LevelEnd end = joiningRides != 0
                               ? search.pairs.ForEachJoinable(j, i, joiningRides, visit)
                               : search.pairs.ForEachMeeting(j, i, accumulated, visit);
      if (end != LevelEnd::kExhausted) return end;
    }
  }
  return LevelEnd::kExhausted;
}

// Two rides that meet at one stop and beat the best so far. Only a strictly cheaper trip
// replaces the best, so among equal costs the first in the search's order stays.
bool MeetsAndBeats(const TransferPass& search, const RidePair& pair) {
  return SameStop(search.engine.city(), pair.x, pair.y) && pair.cost < search.best;
}

// A trip whose rides meet at one stop (two rides, or the inner two of four) is kept for
// the mixed search to beat, and shown when the core is left out.
void KeepMeetingTrip(TransferPass& search, const RidePair& meeting) {
  Engine& engine = search.engine;
  OtherSearchState& other = engine.other;
  other.bestOtherLegs[1] = static_cast<std::int16_t>(meeting.j);
  other.bestOtherLegs[2] = static_cast<std::int16_t>(meeting.x);
  other.bestOtherLegs[3] = static_cast<std::int16_t>(meeting.i);
  other.bestOtherLegs[4] = static_cast<std::int16_t>(meeting.y);
  other.bestTripLegs = other.tripLegs;
  engine.it.otherBestCost = PlacesCost(search.best);
  other.otherTripPending = true;
}

// A level whose two rides meet at one stop (pass 2, the inner level of pass 4): each
// better trip becomes the working inner rides, and improved says whether the level goes on.
// The best is kept for the mixed search.
template <typename Improved>
bool MeetingLevel(TransferPass& search, int A, int B, int accumulated, LevelExclusions exclude,
                  Improved improved) {
  OtherTripRides& legs = search.engine.other.tripLegs;
  std::optional<RidePair> best;
  const LevelEnd end =
      ForEachRidePair(search, A, B, accumulated, exclude, 0, [&](const RidePair& pair) {
        if (!MeetsAndBeats(search, pair)) return Step::kNext;
        best = pair;
        legs.secondOfFour = {pair.j, pair.x};
        legs.secondOfTwoThirdOfFour = {pair.y, pair.i};
        search.best = pair.cost;
        return improved(pair);
      });
  if (end == LevelEnd::kCancelled || !best) return false;
  KeepMeetingTrip(search, *best);
  return true;
}

// The outer level of passes 3 and 4: each candidate's rides become the working first and
// last rides, and join weighs the rides from x to y (setting found) and says whether the
// level goes on. Where the search primitives say joiningRides rides cannot join x to y,
// join finds nothing and changes nothing but the working rides.
template <typename Join>
bool OuterLevel(TransferPass& search, int A, int B, int joiningRides, Join join) {
  OtherTripRides& legs = search.engine.other.tripLegs;
  bool found = false;
  const LevelEnd end =
      ForEachRidePair(search, A, B, 0, {}, joiningRides, [&](const RidePair& pair) {
        legs.first = {pair.j, pair.x};
        legs.last = {pair.y, pair.i};
        return join(pair, found);
      });
  return end != LevelEnd::kCancelled && found;
}

// Pass 2: a ride from the start's run and one to the destination's, meeting at one stop.
bool TwoRidePass(TransferPass& search, int A, int B) {
  return MeetingLevel(search, A, B, 0, {}, [&](const RidePair& pair) {
    search.engine.other.tripLegs.first = {pair.j, pair.x};
    return Step::kNext;
  });
}

// Pass 3: the first and the last ride joined by a direct middle ride; ends at the first
// trip cheaper than kGoodThreeRideCost.
bool ThreeRidePass(TransferPass& search, int A, int B) {
  Engine& engine = search.engine;
  return OuterLevel(search, A, B, 1, [&](const RidePair& pair, bool& found) {
    const std::optional<OtherRideLeg> middle = search.Direct(pair.x, pair.y);
    if (!middle) return Step::kNext;
    const int cost = pair.cost + Places(engine.city(), middle->board, middle->alight);
    if (cost >= search.best) return Step::kNext;
    found = true;
    search.best = cost;
    // The copy keeps the middle ride DirectRide chose; x and y go to the working rides.
    engine.other.bestTripLegs = engine.other.tripLegs;
    engine.other.tripLegs.middleOfThree = {pair.x, pair.y};
    return cost < kGoodThreeRideCost ? Step::kFinish : Step::kNext;
  });
}

// The inner level of pass 4: from x's run to y's run by two rides meeting at one stop.
// accumulated: the outer rides' cost; set to 0 when a trip cheaper than kGoodFourRideCost
// ends the whole search.
bool FourRideMiddle(TransferPass& search, int x, int y, int& accumulated) {
  const CityModel& city = search.engine.city();
  const OtherTripRides& legs = search.engine.other.tripLegs;
  const LevelExclusions exclude{legs.first.board, legs.last.alight};
  // The outer level weighs some pairs that cannot be joined (the last of a pair of rings).
  if (!search.routes.StopsJoin(2, x, y)) return false;
  return MeetingLevel(search, RunFirst(city, x), RunFirst(city, y), accumulated, exclude,
                      [&](const RidePair&) {
                        if (search.best >= kGoodFourRideCost) return Step::kNext;
                        accumulated = 0;
                        return Step::kFinish;
                      });
}

// Pass 4: the first and the last ride joined by two rides meeting at one stop.
bool FourRidePass(TransferPass& search, int A, int B) {
  return OuterLevel(search, A, B, 2, [&](const RidePair& pair, bool& found) {
    // The inner rides cost nothing at best: from here on nothing beats the best, so the
    // inner level, which would change nothing, is skipped.
    if (pair.cost >= search.best) return Step::kNext;
    int cost = pair.cost;
    const bool middleFound = FourRideMiddle(search, pair.x, pair.y, cost);
    if (search.engine.it.cancelled) return Step::kCancel;
    if (!middleFound) return Step::kNext;
    found = true;
    return cost == 0 ? Step::kFinish : Step::kNext;
  });
}

bool TransferSearch(TransferPass& search, int A, int B) {
  switch (search.pass) {
    case 2:
      return TwoRidePass(search, A, B);
    case 3:
      return ThreeRidePass(search, A, B);
    default:
      return FourRidePass(search, A, B);
  }
}

// The second attempt may meet an end that matching placed only among the core stops.
bool LocateEnd(Engine& engine, const StopName& name, std::int16_t& record) {
  if (record != 0) return true;
  const StopRun run = FindStopRun(engine.city(), name, true, engine.context.messages);
  if (!run.found) return false;
  record = static_cast<std::int16_t>(run.index);
  return true;
}

// Absolute on the screen; the caller's window, cursor and colours stay.
void ShowEscapeCancel(TextConsole& console) {
  const ConsoleStateGuard kept(console);
  console.SetWholeScreen();
  console.SetAttribute(MakeAttribute(kBlack, kWhite));
  WriteAt(console, 20, 2, " Escape = Cancel ");
}

// The transfer passes from two rides on: only the two-ride pass with the core in use, all
// until one finds a trip with the core left out. The pass that found one, else 0.
int TransferPasses(Engine& engine, OtherSearchRules rules) {
  const CityModel& city = engine.city();
  Itinerary& it = engine.it;
  TransferPass search(engine, rules);
  for (;; ++search.pass) {
    if (search.pass == kLastPass) ShowEscapeCancel(engine.context.ui.console);
    // The search polls for a while: what it shows must be on the screen meanwhile.
    Present(engine.context.ui);
    search.best = kNoCost;
    it.startOtherRecord = static_cast<std::int16_t>(RunFirst(city, it.startOtherRecord));
    if (TransferSearch(search, it.startOtherRecord, it.destOtherRecord)) return search.pass;
    if (search.pass == kLastPass || !rules.coreLeftOut || it.cancelled) return 0;
  }
}

}  // namespace

OtherTrip OtherSearch(Engine& engine, const StopName& start, const StopName& dest,
                      OtherSearchRules rules) {
  const bool force = rules.force;
  const CityModel& city = engine.city();
  Itinerary& it = engine.it;
  if (!force && !(it.startInOther && it.destInOther)) return {};
  if (force && !(LocateEnd(engine, start, it.startOtherRecord) &&
                 LocateEnd(engine, dest, it.destOtherRecord))) {
    return {};
  }
  if (!IsRouteStopRecord(city, it.startOtherRecord) ||
      !IsRouteStopRecord(city, it.destOtherRecord)) {
    return {};
  }
  if (RouteStopName(city, it.startOtherRecord) == RouteStopName(city, it.destOtherRecord)) {
    return {};
  }

  if (const std::optional<OtherRideLeg> ride =
          DirectRide(engine, engine.Primitives(), it.startOtherRecord, it.destOtherRecord)) {
    return {.kind = OtherTrip::Kind::kOneRide, .ride = *ride};
  }
  // Trips that touch the core belong to the core and mixed searches.
  if ((engine.Primitives().IsCoreName(start) || engine.Primitives().IsCoreName(dest)) &&
      !rules.coreLeftOut) {
    return {};
  }

  const int pass = TransferPasses(engine, rules);
  if (rules.coreLeftOut && pass != 0 && !it.cancelled) {
    return {.kind = OtherTrip::Kind::kRides, .ride = {}, .pass = pass};
  }
  return {};
}

}  // namespace qv
