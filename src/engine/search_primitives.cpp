#include "engine/search_primitives.h"

#include <algorithm>
#include <bit>

#include "engine/route_walk.h"

namespace qv {

bool SearchPrimitives::ListJoinable(int rides, int j, int i, std::vector<int>& xs,
                                    std::vector<int>& ys) const {
  if (!index_ || RingOf(j) == 0 || RingOf(i) == 0) return false;
  xs.clear();
  ys.clear();
  const JoinSets& joins = JoinsBy(rides);
  if (!joins.Rings(RingOf(j), RingOf(i))) return true;
  auto reaching = [&](int start, int other, std::vector<int>& records) {
    for (RingWalk walk(city_, start); !walk.done(); walk.Advance()) {
      if (joins.StopAndRing(StopOf(walk.current()), RingOf(other))) {
        records.push_back(walk.current());
      }
    }
  };
  reaching(j, i, xs);
  reaching(i, j, ys);
  return true;
}

bool SearchPrimitives::ListMeetings(int j, int i, std::vector<RingMeeting>& meetings) const {
  if (!index_ || RingOf(j) == 0 || RingOf(i) == 0) return false;
  meetings.clear();
  const RouteStopIndex& routes = index_->routes;
  const int yRing = RingOf(i);
  const int xRing = RingOf(j);
  // Most pairs of rings never meet.
  if (!index_->reach.RingsMeet(yRing, xRing)) return true;
  auto stepsFrom = [&](int start, int k) {
    const int length = routes.ringLength[Slot(RingOf(start))];
    return (routes.ringPos[Slot(k)] - routes.ringPos[Slot(start)] + length) % length;
  };
  const auto ys = routes.ringByStop[yRing];
  const auto xs = routes.ringByStop[xRing];
  for (auto y = ys.begin(), x = xs.begin(); y != ys.end() && x != xs.end();) {
    if (y->first != x->first) {
      y->first < x->first ? ++y : ++x;
      continue;
    }
    const auto yEnd = std::find_if(y, ys.end(), [&](const auto& m) { return m.first != y->first; });
    const auto xEnd = std::find_if(x, xs.end(), [&](const auto& m) { return m.first != x->first; });
    for (auto at = y; at != yEnd; ++at) {
      for (auto on = x; on != xEnd; ++on) {
        meetings.push_back(
            {stepsFrom(i, at->second), stepsFrom(j, on->second), at->second, on->second});
      }
    }
    y = yEnd;
    x = xEnd;
  }
  std::sort(meetings.begin(), meetings.end());
  return true;
}

// A record is usable as its route-table entry is (RouteUsableIndexed): each entry is asked
// once, then every record looks its entry's answer up.
void SearchPrimitives::RememberUsable() {
  if (!index_) return;
  std::vector<std::uint8_t> entryUsable(Slot(city_.otherRouteCount + 1), 0);
  for (int entry = 0; entry <= city_.otherRouteCount; ++entry) {
    entryUsable[Slot(entry)] = RouteEntryUsable(city_, travel_, entry) ? 1 : 0;
  }
  const std::vector<std::int16_t>& routeEntry = index_->routes.routeEntry;
  usable_.assign(Slot(city_.routeStopCount + 1), 0);
  for (int k = 1; k <= city_.routeStopCount; ++k) {
    usable_[Slot(k)] = entryUsable[Slot(routeEntry[Slot(k)])];
  }
}

// The loops of CheapestOneChange in their order, each scan for a name replaced by the chain
// of its indexes on the line, and the scan for changes by the list of them.
OneChangeTrip SearchPrimitives::IndexedCheapestChange(int fromId, int toId) const {
  const CoreNameIndex& core = index_->core;
  const int lines = city_.general.lineCount;
  auto first = [&](int id, int line) { return core.firstIndex[Slot(id)][line]; };
  OneChangeTrip best;
  for (int j = 1; j <= lines; ++j) {
    for (int l = first(fromId, j); l != 0; l = core.nextOnLine[j][l]) {
      for (int n = 1; n <= lines; ++n) {
        for (int m = first(toId, n); m != 0; m = core.nextOnLine[n][m]) {
          for (const auto& [i, k] : core.Changes(j, n)) WeighOneChange(best, j, l, i, n, k, m);
        }
      }
    }
  }
  return best;
}

namespace {

CoreLeg Leg(int line, int board, int alight) {
  return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
          static_cast<std::int16_t>(alight)};
}

}  // namespace

MiddleRide SearchPrimitives::PlainFirstMiddleRide(int a, int b, int excluded,
                                                  const CoreEnds& ends) const {
  const auto& names = city_.coreStopNames;
  const int lines = city_.general.lineCount;
  const int noTurnSlots = NoTurnSlotCount(city_.general);
  for (int i = 1; i <= LineStopsInUse(city_, a); ++i) {
    const StopName& firstChange = names[a][i];
    for (int k = 1; k <= LineStopsInUse(city_, b); ++k) {
      const StopName& secondChange = names[b][k];
      if (secondChange == firstChange) continue;
      for (int c = 1; c <= lines; ++c) {
        if (c == a || c == b || c == excluded) continue;
        int first = 0;
        int second = 0;
        for (int x = 1; x <= LineStopsInUse(city_, c); ++x) {
          const StopName& name = names[c][x];
          if (name == ends.start || name == ends.dest ||
              IsNoTurnStopAmong(city_.general, noTurnSlots, name)) {
            continue;
          }
          if (name == firstChange) {
            first = x;
          } else if (name == secondChange) {
            second = x;
          }
          if (first == 0 || second == 0) continue;
          return {i, k, Leg(c, first, second)};
        }
      }
    }
  }
  return {};
}

// The plain scan by name numbers. A change named like an end or a no-turn stop is never
// found on a middle line; of the others, the first middle line holding both changes is
// the lowest line of both masks, and its scan stops at the later of their first indexes,
// holding there the last index of the other change before it.
MiddleRide SearchPrimitives::IndexedFirstMiddleRide(int a, int b, int excluded,
                                                    const CoreEnds& ends) const {
  const CoreNameIndex& core = index_->core;
  auto changeable = [&](int id) {
    return id != ends.startId && id != ends.destId && !core.noTurn[Slot(id)];
  };
  auto lastBefore = [&](int id, int line, int limit) {
    int last = core.firstIndex[Slot(id)][line];
    for (int next = core.nextOnLine[line][last]; next != 0 && next < limit;
         next = core.nextOnLine[line][next]) {
      last = next;
    }
    return last;
  };
  for (int i = 1; i <= LineStopsInUse(city_, a); ++i) {
    const int f = core.idAt[a][i];
    if (!changeable(f)) continue;
    for (int k = 1; k <= LineStopsInUse(city_, b); ++k) {
      const int s = core.idAt[b][k];
      if (s == f || !changeable(s)) continue;
      unsigned lines = core.lineMask[Slot(f)] & core.lineMask[Slot(s)];
      for (int line : {a, b, excluded}) {
        if (line > 0) lines &= ~(1U << (line - 1));
      }
      if (lines == 0) continue;
      const int c = std::countr_zero(lines) + 1;
      const int firstAt = core.firstIndex[Slot(f)][c];
      const int secondAt = core.firstIndex[Slot(s)][c];
      const int first = firstAt < secondAt ? lastBefore(f, c, secondAt) : firstAt;
      const int second = secondAt < firstAt ? lastBefore(s, c, firstAt) : secondAt;
      return {i, k, Leg(c, first, second)};
    }
  }
  return {};
}

}  // namespace qv
