#include "engine/mixed_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "database/model_access.h"
#include "engine/cancel_poll.h"
#include "engine/core_lines.h"
#include "engine/route_rules.h"
#include "engine/route_walk.h"

namespace qv {

namespace {

constexpr int kStartSide = 1;
constexpr int kDestSide = 3;
constexpr int kFeederOffset = 4;  // entries side+4, side+5: the feeder ride of that side
// Below this many rides away from the core, pairing them all costs less than sifting them.
constexpr std::size_t kRidesWorthSifting = 64;
constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15;  // 2^64 / golden ratio: spreads keys

std::size_t Slot(int k) {
  return static_cast<std::size_t>(k);
}

int RideCost(const CityModel& city, int a, int b) {
  return PlacesCost(Places(city, a, b));
}

void PollForCancel(Engine& engine) {
  if (PollCancel(engine.context.ui)) engine.it.cancelled = true;
}

// Pre: board is a record. Follows the ring from core until the next core stop; false, with
// core back at board, when the ring holds none before board again.
bool AdvanceToCoreStop(const CityModel& city, int board, std::int16_t& core) {
  int k = core;
  for (int steps = 0; steps < city.routeStopCount; ++steps) {
    k = RingPrev(city, k);
    if (k == 0 || k == board) break;
    if (city.routeStops[k].isCore) {
      core = static_cast<std::int16_t>(k);
      return true;
    }
  }
  core = static_cast<std::int16_t>(board);
  return false;
}

// True when the ring from board comes back to it within routeStopCount steps. Every walk
// over a ring that closes ends at board again; one that does not is treated as holding no
// core stop, so that no loop over its core stops can go on for ever.
bool RingCloses(const CityModel& city, int board) {
  int k = board;
  for (int steps = 0; steps < city.routeStopCount; ++steps) {
    k = RingPrev(city, k);
    if (k == 0) return false;
    if (k == board) return true;
  }
  return false;
}

// The nearest record i of a route of R's run from which a route reaches the core: entry
// side becomes the first record of i's run, and the feeder ride is (a, i). Each run record
// starts afresh, so the last run record with any candidate decides.
bool FeederSearch(Engine& engine, int R, int side) {
  const CityModel& city = engine.city();
  const SearchPrimitives form = engine.Primitives();
  OneBased<std::int16_t, 8>& legs = engine.it.otherLegRecord;
  bool found = false;
  for (int a = RunFirst(city, R); a != 0; a = NextInRun(city, a)) {
    if (!form.Usable(a) || city.routeStops[a].routeText.empty()) continue;
    int best = kNoCost;
    auto weigh = [&](int i) {
      const int places = Places(city, a, i);
      // CoreReach last: it is the costly test.
      if (places < best && !RideRefused(city, a, i) && form.ReachesCore(i)) {
        found = true;
        best = places;
        legs[side] = static_cast<std::int16_t>(i);
        legs[side + kFeederOffset] = static_cast<std::int16_t>(a);
        legs[side + kFeederOffset + 1] = static_cast<std::int16_t>(i);
      }
    };
    form.ForEachRecordOfRoute(a, weigh);
  }
  legs[side] = static_cast<std::int16_t>(RunFirst(city, legs[side]));
  return found;
}

// Moves entry side on past records whose route may not be ridden now; false when the run
// ends first (or the search was cancelled).
bool SkipUnusable(Engine& engine, int side) {
  while (!engine.Primitives().Usable(engine.it.otherLegRecord[side])) {
    if (!NextRunRecord(engine, side) || engine.it.cancelled) return false;
  }
  return true;
}

bool NextUsableRunRecord(Engine& engine, int side) {
  return NextRunRecord(engine, side) && !engine.it.cancelled && SkipUnusable(engine, side);
}

// One ride of a side's walk: from entry side (a record of the end's run) to entry side + 1
// (a core stop of its route). At a core end there is no ride: it costs nothing and is never
// refused.
struct SideRide {
  std::int16_t board = 0;
  std::int16_t core = 0;
  int cost = 0;
  bool refused = false;
};

// The loops over both sides, with what they share.
struct MixedWalk {
  Engine& engine;
  const SearchPrimitives& form;
  StopName& start;
  StopName& dest;
  bool startCore;
  bool destCore;
  bool improved = false;

  // The ends' names are numbered once; a name of a route stop is numbered with its record.
  int startId = form.IdOf(start);
  int destId = form.IdOf(dest);

  bool Done() const { return engine.it.otherBestCost == 0 || engine.it.cancelled; }

  // The core cost from enter to leave, each the name of its route stop record, or of its
  // end when the record is 0.
  int CoreCostOf(const StopName& enter, int enterRecord, const StopName& leave,
                 int leaveRecord) const {
    auto idOf = [&](int record, int endId) {
      return record != 0 ? form.CoreNameIdOf(record) : endId;
    };
    return CoreCost(form, enter, idOf(enterRecord, startId), leave, idOf(leaveRecord, destId));
  }

  // The ride where the walk of side stands. The start side rides towards the core, the
  // destination side away from it.
  SideRide RideAt(int side) const {
    const CityModel& city = engine.city();
    const OneBased<std::int16_t, 8>& legs = engine.it.otherLegRecord;
    SideRide ride{legs[side], legs[side + 1]};
    if (side == kStartSide ? startCore : destCore) return ride;
    ride.cost = RideCost(city, ride.board, ride.core);
    ride.refused = side == kStartSide ? RideRefused(city, ride.board, ride.core)
                                      : RideRefused(city, ride.core, ride.board);
    return ride;
  }

  // The ride towards the core and the one away from it with the core part between; only a
  // strictly cheaper trip replaces the best.
  void Weigh(const SideRide& towards, const SideRide& away) {
    const CityModel& city = engine.city();
    Itinerary& it = engine.it;
    if (towards.refused || away.refused) return;
    // The core part costs nothing at best: a trip whose rides alone cannot beat the best
    // is not weighed.
    if (towards.cost + away.cost >= it.otherBestCost) return;
    const StopName enter = startCore ? start : RouteStopName(city, towards.core);
    const StopName leave = destCore ? dest : RouteStopName(city, away.core);
    int core = CoreCostOf(enter, startCore ? 0 : towards.core, leave, destCore ? 0 : away.core);
    if (engine.context.travel.ignoreCore && core != 0) core = kImpossibleCost;
    const int cost = core + towards.cost + away.cost;
    if (cost < it.otherBestCost &&
        (startCore || destCore || !SameRoute(city, towards.board, away.board))) {
      start = enter;
      dest = leave;
      it.otherBestCost = cost;
      engine.other.otherTripPending = false;
      OneBased<std::int16_t, 4>& best = engine.other.bestOtherLegs;
      best[1] = towards.board;
      best[2] = towards.core;
      best[3] = away.board;
      best[4] = away.core;
      improved = true;
    }
  }

  // The walk over one side from its present record: each usable record of the end's run
  // and each core stop along its route (at a core end the end alone); visit(ride) for each
  // until the walk is exhausted or Done().
  template <typename Visit>
  void WalkSide(int side, Visit visit) {
    const bool coreEnd = side == kStartSide ? startCore : destCore;
    for (bool moreRecords = true; moreRecords;) {
      bool moreStops = coreEnd || NextCoreStop(engine, side);
      while (moreStops && !Done()) {
        visit(RideAt(side));
        moreStops = !coreEnd && !Done() && NextCoreStop(engine, side);
      }
      moreRecords = !coreEnd && !Done() && NextUsableRunRecord(engine, side);
    }
  }

  void RestartDestinationSide(int destRestart) {
    engine.it.otherLegRecord[kDestSide] = static_cast<std::int16_t>(destRestart);
    engine.it.otherLegRecord[kDestSide + 1] = 0;
  }

  // The plain form, the reference: the destination side is walked again, from its first
  // usable record, for every ride of the start side.
  void RunNested(int destRestart) {
    WalkSide(kStartSide, [&](const SideRide& towards) {
      RestartDestinationSide(destRestart);
      WalkSide(kDestSide, [&](const SideRide& away) { Weigh(towards, away); });
    });
  }

  // Of the rides away from the core, those that can change the answer. A later ride with
  // the cost and the core stop name of an earlier one offers every ride towards the core
  // the trip the earlier one offers, and only a strictly cheaper trip replaces the best.
  // Where both ends are off the core a trip whose two rides share a route is turned down,
  // so there the first ride on another route than the first is kept as well.
  std::vector<SideRide> RidesThatCanWin(const std::vector<SideRide>& rides) const {
    const RouteStopIndex& routes = form.index().routes;
    const bool routesMatter = !startCore && !destCore;
    struct Kind {
      std::uint64_t key = 0;  // 0: a free slot
      std::int16_t route = 0;
      bool secondRoute = false;
    };
    std::vector<Kind> kinds(std::bit_ceil(2 * rides.size()));
    const std::uint64_t mask = kinds.size() - 1;
    std::vector<SideRide> kept;
    for (const SideRide& ride : rides) {
      const std::uint64_t name = static_cast<std::uint16_t>(routes.nameOf[Slot(ride.core)]);
      const std::uint64_t key = (static_cast<std::uint64_t>(ride.cost) << 16 | name) + 1;
      std::uint64_t slot = (key * kHashMultiplier >> 32) & mask;
      while (kinds[slot].key != 0 && kinds[slot].key != key) slot = (slot + 1) & mask;
      Kind& kind = kinds[slot];
      const std::int16_t route = routes.routeOf[Slot(ride.board)];
      if (kind.key == 0) {
        kind = {key, route};
      } else if (routesMatter && !kind.secondRoute && kind.route != route) {
        kind.secondRoute = true;
      } else {
        continue;
      }
      kept.push_back(ride);
    }
    return kept;
  }

  // The indexed form: the destination side is walked once, at the first ride of the start
  // side, and its rides are paired with each ride of the start side in the same order as
  // the nested walks pair them; it leaves the entries where they leave them. A ride
  // towards the core that even the cheapest ride away from it cannot bring below the best
  // is passed over, as each of its pairs would be.
  void RunOnce(int destRestart) {
    std::vector<SideRide> awayRides;
    bool destinationWalked = false;
    int cheapestAway = kImpossibleCost;
    CountedCancelPoll poll(engine.context.ui, engine.it.cancelled, form.CallsPerPoll());
    WalkSide(kStartSide, [&](const SideRide& towards) {
      if (!destinationWalked) {
        destinationWalked = true;
        RestartDestinationSide(destRestart);
        WalkSide(kDestSide, [&](const SideRide& away) {
          if (away.refused) return;
          awayRides.push_back(away);
          cheapestAway = std::min(cheapestAway, away.cost);
        });
        if (awayRides.size() >= kRidesWorthSifting) awayRides = RidesThatCanWin(awayRides);
      }
      if (towards.refused || towards.cost + cheapestAway >= engine.it.otherBestCost) return;
      for (const SideRide& away : awayRides) {
        if (Done()) return;
        if (poll.Cancelled()) return;
        Weigh(towards, away);
      }
    });
  }

  // A destination that is a core stop is one ride, walked again at no cost: there the
  // nested walks serve both forms.
  void Run(int destRestart) {
    if (form.WalksDestinationSideOnce() && !destCore) {
      RunOnce(destRestart);
    } else {
      RunNested(destRestart);
    }
  }
};

}  // namespace

bool NextRunRecord(Engine& engine, int side) {
  const CityModel& city = engine.city();
  OneBased<std::int16_t, 8>& legs = engine.it.otherLegRecord;
  const int next = NextInRun(city, legs[side]);
  if (next != 0) legs[side] = static_cast<std::int16_t>(next);
  legs[side + 1] = 0;
  PollForCancel(engine);
  return next != 0;
}

bool NextCoreStop(Engine& engine, int side) {
  const CityModel& city = engine.city();
  OneBased<std::int16_t, 8>& legs = engine.it.otherLegRecord;
  const int board = legs[side];
  bool more;
  if (legs[side + 1] == 0) {
    legs[side + 1] = static_cast<std::int16_t>(board);
    more = RingCloses(city, board) &&
           ((city.routeStops[board].isCore && !engine.context.travel.ignoreCore) ||
            AdvanceToCoreStop(city, board, legs[side + 1]));
  } else {
    more = AdvanceToCoreStop(city, board, legs[side + 1]);
  }
  PollForCancel(engine);
  return more;
}

int CoreCost(const SearchPrimitives& form, const StopName& a, int aId, const StopName& b, int bId) {
  const int lines = form.city().general.lineCount;
  if (lines == 0) return kImpossibleCost;
  if (a == b.view()) return 0;
  for (int j = 1; j <= lines; ++j) {
    const int l = form.FirstIndex(j, a, aId);
    const int m = l != 0 ? form.FirstIndex(j, b, bId) : 0;
    if (l != 0 && m != 0) return std::abs(l - m);
  }
  if (lines > 1) {
    const int best = form.CheapestChange(a, aId, b, bId).cost;
    if (best < kNoCost) return best;
  }
  return kImpossibleCost;
}

void MixedSearch(Engine& engine, StopName& start, StopName& dest) {
  const CityModel& city = engine.city();
  Itinerary& it = engine.it;
  OneBased<std::int16_t, 8>& legs = it.otherLegRecord;
  it.mixedFound = false;
  it.cancelled = false;
  it.retryCore = true;  // the driver clears it when nothing is found
  const SearchPrimitives form = engine.Primitives();
  const bool startCore = form.IsCoreName(start);
  const bool destCore = form.IsCoreName(dest);
  if ((!startCore && !it.startInOther) || (!destCore && !it.destInOther) ||
      (startCore && destCore)) {
    return;
  }
  if (start == dest.view()) {
    it.otherBestCost = 0;
    it.mixedFound = true;
    return;
  }
  // An end served only by the other network needs its record.
  if ((!startCore && !IsRouteStopRecord(city, it.startOtherRecord)) ||
      (!destCore && !IsRouteStopRecord(city, it.destOtherRecord))) {
    return;
  }

  for (int k = 2; k <= 8; ++k) legs[k] = 0;
  legs[kStartSide] = it.startOtherRecord;
  legs[kDestSide] = it.destOtherRecord;
  if (!startCore && it.otherBestCost == kNoCost && !form.ReachesCore(it.startOtherRecord) &&
      !FeederSearch(engine, it.startOtherRecord, kStartSide)) {
    return;
  }
  if (!destCore && it.otherBestCost == kNoCost && !form.ReachesCore(it.destOtherRecord) &&
      !FeederSearch(engine, it.destOtherRecord, kDestSide)) {
    return;
  }
  if (startCore) it.startInOther = false;
  if (destCore) it.destInOther = false;
  it.retryCore = true;

  bool usable = !it.startInOther || SkipUnusable(engine, kStartSide);
  if (usable && it.destInOther) usable = SkipUnusable(engine, kDestSide);
  MixedWalk walk{engine, form, start, dest, startCore, destCore};
  if (usable && !it.cancelled) walk.Run(legs[kDestSide]);

  if (it.otherBestCost < kNoCost && !it.cancelled) {
    for (int k = 1; k <= 4; ++k) legs[k] = engine.other.bestOtherLegs[k];
    it.mixedFound = true;
    it.retryCore = true;
    if (walk.improved) {
      if (destCore) legs[kDestSide] = 0;
      if (startCore) legs[kStartSide] = 0;
    } else {
      // The two-ride trip of the other search stays: both names become its transfer stop.
      start = RouteStopName(city, legs[2]);
      dest = RouteStopName(city, legs[4]);
    }
  } else {
    it.retryCore = false;
    it.mixedFound = false;
  }
}

}  // namespace qv
