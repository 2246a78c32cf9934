#pragma once
// The candidates of one level of the other search's transfer passes: a ride on j's route
// from j to x and one on i's route from y to i, for every y round i's ring and x round j's
// ring, in that order. The plain form walks both rings. The indexed form, where only rides
// that meet at one stop count, visits just the records of j's ring at y's stop (the meeting
// pairs); where the rides must be joined by others, it visits only the pairs the search
// index says may be joined, and the last pair, whose working rides stay behind. Both poll
// for cancellation as often as their primitives say.

#include <vector>

#include "database/model_access.h"
#include "engine/cancel_poll.h"
#include "engine/engine.h"
#include "engine/route_rules.h"
#include "engine/route_walk.h"
#include "engine/search_primitives.h"

namespace qv {

// One candidate: the two rides and their cost with the enclosing level's rides.
struct RidePair {
  int j = 0;
  int x = 0;
  int i = 0;
  int y = 0;
  int cost = 0;
};

enum class Step { kNext, kFinish, kCancel };
enum class LevelEnd { kExhausted, kFinished, kCancelled };

// The pairs of j's and i's rings in the search's order. The first and the last ride are
// tested here (a middle ride is tested where it is chosen); visit says whether to go on.
class RingPairs {
 public:
  RingPairs(Engine& engine, const SearchPrimitives& routes)
      : city_(engine.city()),
        routes_(routes),
        poll_(engine.context.ui, engine.it.cancelled, routes.CallsPerPoll()) {}

  // A level that weighs only pairs whose x and y are at one stop.
  template <typename Visit>
  LevelEnd ForEachMeeting(int j, int i, int accumulated, Visit& visit) {
    if (!routes_.ListMeetings(j, i, meetings_)) return Walk(j, i, accumulated, visit);
    if (poll_.Cancelled()) return LevelEnd::kCancelled;
    // No visit of a meeting pair weighs another meeting level, which would list anew.
    for (const RingMeeting& meeting : meetings_) {
      if (RideRefused(city_, j, meeting.x) || RideRefused(city_, meeting.y, i)) continue;
      const LevelEnd end = Weigh(j, meeting.x, i, meeting.y, accumulated, visit);
      if (end != LevelEnd::kExhausted) return end;
    }
    return LevelEnd::kExhausted;
  }

  // An outer level, whose visits of pairs that cannot be joined change nothing but the
  // working rides: where the joinable rides are listed, only the pairs that may be joined
  // are visited, and the last pair in any case, which leaves the working rides as all would.
  // rides: the rides that join the first and the last (SearchPrimitives::ListJoinable).
  template <typename Visit>
  LevelEnd ForEachJoinable(int j, int i, int rides, Visit& visit) {
    if (!routes_.ListJoinable(rides, j, i, xs_, ys_)) return Walk(j, i, 0, visit);
    if (poll_.Cancelled()) return LevelEnd::kCancelled;
    const int lastX = LastRide(j);
    const int lastY = LastRide(i);
    if (lastX == 0 || lastY == 0) return LevelEnd::kExhausted;
    std::erase_if(xs_, [&](int x) { return RideRefused(city_, j, x); });
    bool lastVisited = false;
    for (const int y : ys_) {
      if (RideRefused(city_, y, i)) continue;
      for (const int x : xs_) {
        if (poll_.Cancelled()) return LevelEnd::kCancelled;
        if (!routes_.StopsJoin(rides, x, y)) continue;
        lastVisited = x == lastX && y == lastY;
        const LevelEnd end = Weigh(j, x, i, y, 0, visit);
        if (end != LevelEnd::kExhausted) return end;
      }
    }
    return lastVisited ? LevelEnd::kExhausted : Weigh(j, lastX, i, lastY, 0, visit);
  }

 private:
  // The last record round k's ring whose ride with k is not refused, 0 when none is (a
  // ride is refused alike either way); worked out once a search for each record.
  int LastRide(int k) {
    if (lastRide_.empty()) lastRide_.assign(static_cast<std::size_t>(city_.routeStopCount) + 1, -1);
    int& last = lastRide_[static_cast<std::size_t>(k)];
    if (last >= 0) return last;
    last = 0;
    for (RingWalk walk(city_, k); !walk.done(); walk.Advance()) {
      if (!RideRefused(city_, k, walk.current())) last = walk.current();
    }
    return last;
  }

  // Every pair round the two rings, polling at each.
  template <typename Visit>
  LevelEnd Walk(int j, int i, int accumulated, Visit& visit) {
    for (RingWalk yWalk(city_, i); !yWalk.done(); yWalk.Advance()) {
      const int y = yWalk.current();
      for (RingWalk xWalk(city_, j); !xWalk.done(); xWalk.Advance()) {
        const int x = xWalk.current();
        if (poll_.Cancelled()) return LevelEnd::kCancelled;
        if (RideRefused(city_, j, x) || RideRefused(city_, y, i)) continue;
        const LevelEnd end = Weigh(j, x, i, y, accumulated, visit);
        if (end != LevelEnd::kExhausted) return end;
      }
    }
    return LevelEnd::kExhausted;
  }

  // Pre: neither ride refused.
  template <typename Visit>
  LevelEnd Weigh(int j, int x, int i, int y, int accumulated, Visit& visit) {
    switch (visit(RidePair{j, x, i, y, Places(city_, j, x) + accumulated + Places(city_, i, y)})) {
      case Step::kNext:
        return LevelEnd::kExhausted;
      case Step::kFinish:
        return LevelEnd::kFinished;
      case Step::kCancel:
        break;
    }
    return LevelEnd::kCancelled;
  }

  const CityModel& city_;
  const SearchPrimitives& routes_;
  CountedCancelPoll poll_;
  std::vector<RingMeeting> meetings_;  // of the meeting level under way
  std::vector<int> xs_;                // of the outer level under way
  std::vector<int> ys_;
  std::vector<int> lastRide_;  // [record]: LastRide, -1 before it is asked
};

}  // namespace qv
