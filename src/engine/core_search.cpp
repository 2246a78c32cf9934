#include "engine/core_search.h"

#include <cstdlib>

#include "database/model_access.h"
#include "database/work_files.h"
#include "engine/core_lines.h"
#include "engine/stop_matching.h"

namespace qv {

namespace {

// What one search reads: the model in the engine's form, the two matched names and the
// legs it writes.
struct CoreQuery {
  const SearchPrimitives& form;
  const StopName& start;
  const StopName& dest;
  Itinerary& it;
  const TransferCache& cache;  // the engine's
  const CityModel& city = form.city();
  int startId = form.IdOf(start);
  int destId = form.IdOf(dest);
  CoreEnds ends{start, startId, dest, destId};

  int lineCount() const { return city.general.lineCount; }
  int IdOf(const StopName& name) const { return form.IdOf(name); }
  int FirstIndexOf(int line, const StopName& name, int id) const {
    return form.FirstIndex(line, name, id);
  }
  int MiddleLine() const { return it.coreLegs[kMiddleLeg].line; }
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
    const int l = q.FirstIndexOf(j, q.start, q.startId);
    if (l == 0) continue;
    const int m = q.FirstIndexOf(j, q.dest, q.destId);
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
    const int partnerId = q.IdOf(partner);
    for (int i = 1; i <= q.lineCount(); ++i) {
      const int from = q.FirstIndexOf(i, partner, partnerId);
      const int to = q.FirstIndexOf(i, q.dest, q.destId);
      if (from > 0 && to > 0) return SetOneLeg(q, i, from, to);
    }
  }
  for (int s = 1; s <= slotCount; ++s) {
    if (slots[s] != q.dest) continue;
    const StopName& partner = slots[partnerOf(s)];
    const int partnerId = q.IdOf(partner);
    for (int i = 1; i <= q.lineCount(); ++i) {
      const int from = q.FirstIndexOf(i, q.start, q.startId);
      const int to = q.FirstIndexOf(i, partner, partnerId);
      if (from > 0 && to > 0) return SetOneLeg(q, i, from, to);
    }
  }
  return false;
}

bool SearchTwoLines(CoreQuery& q) {
  const OneChangeTrip trip = q.form.CheapestChange(q.start, q.startId, q.dest, q.destId);
  if (trip.cost == kNoCost) return false;
  q.it.coreLegs[kFirstLeg] = trip.first;
  q.it.coreLegs[kLastLeg] = trip.last;
  q.it.coreKind = 2;
  return true;
}

// A remembered three-line route from the start to the destination, or one from the
// destination to the start ridden backwards.
bool SearchTransferCache(CoreQuery& q) {
  const TransferCache& cache = q.cache;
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

// A three-line trip weighed for boarding (a, l) and alighting (b, m): it replaces the best
// when it is not dearer (the cache relies on this tie rule).
void WeighThreeLines(CoreQuery& q, const CoreLeg& first, const CoreLeg& middle, const CoreLeg& last,
                     int& best) {
  const int cost = std::abs(middle.alight - middle.board) + std::abs(last.board - last.alight) +
                   std::abs(first.alight - first.board);
  if (cost > best) return;
  best = cost;
  q.it.coreLegs[kFirstLeg] = first;
  q.it.coreLegs[kLastLeg] = last;
  q.it.coreLegs[kMiddleLeg] = middle;
  q.it.coreKind = 3;
}

// For boarding (a, l) and alighting (b, m): the first middle ride, in scan order, from a
// stop of line a to one of line b. Only that first candidate is weighed.
void ThreeLineStep(CoreQuery& q, int a, int l, int b, int m, int& best) {
  const MiddleRide middle = q.form.FirstMiddleRide(a, b, q.MiddleLine(), q.ends);
  if (middle.ride.line == 0) return;
  WeighThreeLines(q, Leg(a, l, middle.leaveFirst), middle.ride, Leg(b, middle.joinLast, m), best);
}

// A middle line once chosen is not tried again as the first, last or middle line.
void SearchThreeLines(CoreQuery& q) {
  int best = kNoCost;
  for (int a = 1; a <= q.lineCount(); ++a) {
    if (a == q.MiddleLine()) continue;
    q.form.ForEachIndexOf(a, q.start, q.startId, [&](int l) {
      for (int b = 1; b <= q.lineCount(); ++b) {
        if (b == a || b == q.MiddleLine()) continue;
        q.form.ForEachIndexOf(b, q.dest, q.destId,
                              [&](int m) { ThreeLineStep(q, a, l, b, m, best); });
      }
    });
  }
  if (best == kNoCost) q.it.coreKind = 0;
}

// A new three-line route is remembered while the cache has room; the driver saves it.
void RememberThreeLineRoute(Engine& engine) {
  TransferCache& cache = engine.transferCache;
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
  if (engine.city().general.lineCount == 0 || engine.context.travel.ignoreCore) return;

  const SearchPrimitives form = engine.Primitives();
  CoreQuery q{form, start, dest, it, engine.transferCache};
  if (SearchOneLine(q) || SearchNearStops(q)) return;
  if (q.lineCount() < 2 || SearchTwoLines(q)) return;
  if (q.lineCount() < 3 || SearchTransferCache(q)) return;
  SearchThreeLines(q);
  if (it.coreKind == 3) RememberThreeLineRoute(engine);
}

}  // namespace qv
