#include "engine/search_primitives.h"

#include <algorithm>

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

void SearchPrimitives::RememberUsable() {
  if (!index_) return;
  usable_.assign(Slot(city_.routeStopCount + 1), 0);
  for (int k = 1; k <= city_.routeStopCount; ++k) {
    usable_[Slot(k)] = RouteUsableIndexed(*index_, city_, travel_, k) ? 1 : 0;
  }
}

}  // namespace qv
