#pragma once
// The candidates of one level of the other search's transfer passes: a ride on j's route
// from j to x and one on i's route from y to i, for every y round i's ring and x round j's
// ring, in that order. The plain form walks both rings; the indexed form, where only rides
// that meet at one stop count, visits just the records of j's ring at y's stop (the
// meeting pairs). Both poll for cancellation as often as their primitives say.

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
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

// kMeeting: the level weighs only pairs whose x and y are at one stop.
enum class Wanted { kAll, kMeeting };

// Polls for cancellation at every callsPerPoll-th call, the first included.
class CancelPoll {
 public:
  CancelPoll(Engine& engine, int callsPerPoll) : engine_(engine), callsPerPoll_(callsPerPoll) {}
  bool Cancelled() {
    if (--countdown_ > 0) return false;
    countdown_ = callsPerPoll_;
    if (!PollCancel(engine_.context.ui)) return false;
    engine_.it.cancelled = true;
    return true;
  }

 private:
  Engine& engine_;
  int callsPerPoll_;
  int countdown_ = 1;
};

// The pairs of j's and i's rings in the search's order. The first and the last ride are
// tested here (a middle ride is tested where it is chosen); visit says whether to go on.
class RingPairs {
 public:
  RingPairs(Engine& engine, const SearchPrimitives& routes)
      : city_(engine.city()), routes_(routes), poll_(engine, routes.CallsPerPoll()) {}

  template <typename Visit>
  LevelEnd ForEach(int j, int i, int accumulated, Wanted wanted, Visit& visit) {
    if (routes_.indexed() && wanted == Wanted::kMeeting && Closed(j) && Closed(i)) {
      return Meeting(j, i, accumulated, visit);
    }
    for (RingWalk yWalk(city_, i); !yWalk.done(); yWalk.Advance()) {
      const int y = yWalk.current();
      for (RingWalk xWalk(city_, j); !xWalk.done(); xWalk.Advance()) {
        const LevelEnd end = Weigh(j, xWalk.current(), i, y, accumulated, visit, true);
        if (end != LevelEnd::kExhausted) return end;
      }
    }
    return LevelEnd::kExhausted;
  }

 private:
  static std::size_t Slot(int k) { return static_cast<std::size_t>(k); }
  bool Closed(int k) const { return routes_.index().routes.ring[Slot(k)] != 0; }

  template <typename Visit>
  LevelEnd Weigh(int j, int x, int i, int y, int accumulated, Visit& visit, bool poll) {
    if (poll && poll_.Cancelled()) return LevelEnd::kCancelled;
    if (RideRefused(city_, j, x) || RideRefused(city_, y, i)) return LevelEnd::kExhausted;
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

  // Pre: both rings closed. The records where the two rings meet, in the order the walks
  // round i's ring and then round j's ring reach them.
  template <typename Visit>
  LevelEnd Meeting(int j, int i, int accumulated, Visit& visit) {
    if (poll_.Cancelled()) return LevelEnd::kCancelled;
    const RouteStopIndex& index = routes_.index().routes;
    auto stepsFrom = [&](int start, int k) {
      const int length = index.ringLength[Slot(index.ring[Slot(start)])];
      return (index.ringPos[Slot(k)] - index.ringPos[Slot(start)] + length) % length;
    };
    const int yRing = index.ring[Slot(i)];
    const int xRing = index.ring[Slot(j)];
    // Most pairs of rings never meet; what a search found out about a pair it keeps.
    const std::size_t rings = index.ringLength.size();
    if (apart_.empty()) apart_.assign(rings * rings / 64 + 1, 0);
    const std::size_t ringPair = Slot(yRing) * rings + Slot(xRing);
    const std::uint64_t bit = std::uint64_t{1} << (ringPair % 64);
    if ((apart_[ringPair / 64] & bit) != 0) return LevelEnd::kExhausted;
    const auto ys = index.ringByStop[yRing];
    const auto xs = index.ringByStop[xRing];
    meetings_.clear();
    for (auto y = ys.begin(), x = xs.begin(); y != ys.end() && x != xs.end();) {
      if (y->first != x->first) {
        y->first < x->first ? ++y : ++x;
        continue;
      }
      const auto yEnd =
          std::find_if(y, ys.end(), [&](const auto& m) { return m.first != y->first; });
      const auto xEnd =
          std::find_if(x, xs.end(), [&](const auto& m) { return m.first != x->first; });
      for (auto at = y; at != yEnd; ++at) {
        for (auto on = x; on != xEnd; ++on) {
          meetings_.push_back(
              {stepsFrom(i, at->second), stepsFrom(j, on->second), at->second, on->second});
        }
      }
      y = yEnd;
      x = xEnd;
    }
    if (meetings_.empty()) apart_[ringPair / 64] |= bit;
    std::sort(meetings_.begin(), meetings_.end());
    for (const auto& [ySteps, xSteps, y, x] : meetings_) {
      const LevelEnd end = Weigh(j, x, i, y, accumulated, visit, false);
      if (end != LevelEnd::kExhausted) return end;
    }
    return LevelEnd::kExhausted;
  }

  const CityModel& city_;
  const SearchPrimitives& routes_;
  CancelPoll poll_;
  // Of the meeting level under way: no visit of a meeting pair weighs another meeting level
  // (the inner level of the four-ride pass is reached from the outer one, which weighs
  // every pair).
  std::vector<std::array<int, 4>> meetings_;  // (steps round i's ring, round j's, y, x)
  std::vector<std::uint64_t> apart_;          // bit y ring * rings + x ring: the rings do not meet
};

}  // namespace qv
