#include "engine/core_search.h"

#include <cstdlib>

#include "database/model_access.h"
#include "database/work_files.h"
#include "engine/core_lines.h"
#include "engine/stop_matching.h"

namespace qv {

namespace {

// What one search reads: the model, the two matched names and the legs it writes.
struct CoreQuery {
  const CityModel& city;
  const StopName& start;
  const StopName& dest;
  Itinerary& it;
  int noTurnSlots = NoTurnSlotCount(city.general);

  int lineCount() const { return city.general.lineCount; }
  int StopCount(int line) const { return LineStopsInUse(city, line); }
  const StopName& Name(int line, int index) const { return city.coreStopNames[line][index]; }
  // The first index of the name on the line, 0 when the line does not hold it.
  int FirstIndexOf(int line, const StopName& name) const {
    for (int index = 1; index <= StopCount(line); ++index) {
      if (Name(line, index) == name) return index;
    }
    return 0;
  }
  int MiddleLine() const { return it.coreLegs[kMiddleLeg].line; }
  bool IsNoTurn(const StopName& name) const {
    return IsNoTurnStopAmong(city.general, noTurnSlots, name);
  }
  bool StartsAndEnds(const TransferCacheEntry& entry, const StopName& from,
                     const StopName& to) const {
    return CoreStopName(city, entry.first.line, entry.first.boardIndex) == from &&
           CoreStopName(city, entry.last.line, entry.last.alightIndex) == to;
  }
};

CoreLeg Leg(int line, int board, int alight) {
  return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
          static_cast<std::int16_t>(alight)};
}

CoreLeg Reversed(const TransferLeg& leg) {
  return Leg(leg.line, leg.alightIndex, leg.boardIndex);
}
CoreLeg AsCoreLeg(const TransferLeg& leg) {
  return Leg(leg.line, leg.boardIndex, leg.alightIndex);
}
TransferLeg AsTransferLeg(const CoreLeg& leg) {
  return {leg.line, leg.board, leg.alight};
}

bool SetOneLeg(CoreQuery& q, int line, int board, int alight) {
  q.it.coreKind = 1;
  q.it.coreLegs[kFirstLeg] = Leg(line, board, alight);
  return true;
}

// The first line in line order that holds both names.
bool SearchOneLine(CoreQuery& q) {
  for (int j = 1; j <= q.lineCount(); ++j) {
    const int l = q.FirstIndexOf(j, q.start);
    if (l == 0) continue;
    const int m = q.FirstIndexOf(j, q.dest);
    if (m > 0) return SetOneLeg(q, j, l, m);
  }
  return false;
}

// One line from a near partner of the start to the destination (the traveller walks to
// the partner first), then from the start to a near partner of the destination.
bool SearchNearStops(CoreQuery& q) {
  const auto& slots = q.city.general.nearStops;
  const int slotCount = 2 * q.city.nearPairCount;
  auto partnerOf = [](int s) { return s % 2 == 1 ? s + 1 : s - 1; };
  for (int s = 1; s <= slotCount; ++s) {
    if (slots[s] != q.start) continue;
    const StopName& partner = slots[partnerOf(s)];
    for (int i = 1; i <= q.lineCount(); ++i) {
      const int from = q.FirstIndexOf(i, partner);
      const int to = q.FirstIndexOf(i, q.dest);
      if (from > 0 && to > 0) return SetOneLeg(q, i, from, to);
    }
  }
  for (int s = 1; s <= slotCount; ++s) {
    if (slots[s] != q.dest) continue;
    const StopName& partner = slots[partnerOf(s)];
    for (int i = 1; i <= q.lineCount(); ++i) {
      const int from = q.FirstIndexOf(i, q.start);
      const int to = q.FirstIndexOf(i, partner);
      if (from > 0 && to > 0) return SetOneLeg(q, i, from, to);
    }
  }
  return false;
}

bool SearchTwoLines(CoreQuery& q) {
  const OneChangeTrip trip = CheapestOneChange(q.city, q.start, q.dest);
  if (trip.cost == kNoCost) return false;
  q.it.coreLegs[kFirstLeg] = trip.first;
  q.it.coreLegs[kLastLeg] = trip.last;
  q.it.coreKind = 2;
  return true;
}

// A remembered three-line route from the start to the destination, or one from the
// destination to the start ridden backwards.
bool SearchTransferCache(CoreQuery& q) {
  const TransferCache& cache = q.city.transferCache;
  for (int e = 1; e <= cache.transferCount; ++e) {
    const TransferCacheEntry& entry = cache.entries[e];
    if (q.StartsAndEnds(entry, q.start, q.dest)) {
      q.it.coreLegs[kFirstLeg] = AsCoreLeg(entry.first);
      q.it.coreLegs[kLastLeg] = AsCoreLeg(entry.last);
      q.it.coreLegs[kMiddleLeg] = AsCoreLeg(entry.middle);
      q.it.coreKind = 3;
      return true;
    }
  }
  for (int e = 1; e <= cache.transferCount; ++e) {
    const TransferCacheEntry& entry = cache.entries[e];
    if (q.StartsAndEnds(entry, q.dest, q.start)) {
      q.it.coreLegs[kFirstLeg] = Reversed(entry.last);
      q.it.coreLegs[kLastLeg] = Reversed(entry.first);
      q.it.coreLegs[kMiddleLeg] = Reversed(entry.middle);
      q.it.coreKind = 3;
      return true;
    }
  }
  return false;
}

// For boarding (a, l) and alighting (b, m): the first middle line, in scan order, that
// joins a stop of line a to a stop of line b. Only that first candidate is weighed, and it
// replaces the best when it is not dearer (the cache relies on this tie rule).
void ThreeLineStep(CoreQuery& q, int a, int l, int b, int m, int& best) {
  for (int i = 1; i <= q.StopCount(a); ++i) {
    const StopName& firstChange = q.Name(a, i);
    for (int k = 1; k <= q.StopCount(b); ++k) {
      const StopName& secondChange = q.Name(b, k);
      if (secondChange == firstChange) continue;
      for (int c = 1; c <= q.lineCount(); ++c) {
        if (c == a || c == b || c == q.MiddleLine()) continue;
        int first = 0;
        int second = 0;
        for (int x = 1; x <= q.StopCount(c); ++x) {
          const StopName& name = q.Name(c, x);
          if (name == q.start || name == q.dest || q.IsNoTurn(name)) continue;
          if (name == firstChange) {
            first = x;
          } else if (name == secondChange) {
            second = x;
          }
          if (first == 0 || second == 0) continue;
          const int cost = std::abs(second - first) + std::abs(k - m) + std::abs(i - l);
          if (cost <= best) {
            best = cost;
            q.it.coreLegs[kFirstLeg] = Leg(a, l, i);
            q.it.coreLegs[kLastLeg] = Leg(b, k, m);
            q.it.coreLegs[kMiddleLeg] = Leg(c, first, second);
            q.it.coreKind = 3;
          }
          return;
        }
      }
    }
  }
}

// A middle line once chosen is not tried again as the first, last or middle line.
void SearchThreeLines(CoreQuery& q) {
  int best = kNoCost;
  for (int a = 1; a <= q.lineCount(); ++a) {
    if (a == q.MiddleLine()) continue;
    for (int l = 1; l <= q.StopCount(a); ++l) {
      if (q.Name(a, l) != q.start) continue;
      for (int b = 1; b <= q.lineCount(); ++b) {
        if (b == a || b == q.MiddleLine()) continue;
        for (int m = 1; m <= q.StopCount(b); ++m) {
          if (q.Name(b, m) == q.dest) ThreeLineStep(q, a, l, b, m, best);
        }
      }
    }
  }
  if (best == kNoCost) q.it.coreKind = 0;
}

// A new three-line route is remembered while the cache has room; the driver saves it.
void RememberThreeLineRoute(Engine& engine) {
  TransferCache& cache = engine.context.city.transferCache;
  if (cache.transferCount >= kMaxTransfers) return;
  const auto& legs = engine.it.coreLegs;
  cache.entries[++cache.transferCount] = {AsTransferLeg(legs[kFirstLeg]),
                                          AsTransferLeg(legs[kLastLeg]),
                                          AsTransferLeg(legs[kMiddleLeg])};
  engine.it.transferCacheGrown = true;
}

}  // namespace

void SearchCore(Engine& engine, StopName& start, StopName& dest) {
  Itinerary& it = engine.it;
  it.coreLegs = {};
  it.coreKind = 0;
  const QueryMatch match = MatchQueryEnds(engine, start, dest);
  if (!match.start.found || !match.dest.found) return;
  if (engine.context.city.general.lineCount == 0 || engine.context.travel.ignoreCore) return;

  CoreQuery q{engine.context.city, start, dest, it};
  if (SearchOneLine(q) || SearchNearStops(q)) return;
  if (q.lineCount() < 2 || SearchTwoLines(q)) return;
  if (q.lineCount() < 3 || SearchTransferCache(q)) return;
  SearchThreeLines(q);
  if (it.coreKind == 3) RememberThreeLineRoute(engine);
}

}  // namespace qv
