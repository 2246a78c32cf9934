#include "shared_cuts.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <tuple>
#include <utility>

namespace qv::gtfs {

namespace {

struct Call {
  int route = 0;
  int position = 0;
};

class Cuts {
 public:
  Cuts(const std::vector<std::vector<int>>& routes, std::size_t stationCount, CutLimits limits)
      : calls_(stationCount),
        kept_(routes.size()),
        counts_(routes.size(), 0),
        meet_(routes.size() * routes.size(), false),
        limits_(limits) {
    for (std::size_t r = 0; r < routes.size(); ++r) {
      kept_[r].assign(routes[r].size(), false);
      for (std::size_t i = 0; i < routes[r].size(); ++i) {
        calls_[routes[r][i]].push_back({static_cast<int>(r), static_cast<int>(i)});
      }
    }
  }

  std::size_t Routes(int station) const { return calls_[station].size(); }

  // What keeping the station would add: the pairs of its routes that share no kept stop yet
  // for each record it takes; 0 when it does not fit.
  double Gain(int station) const {
    const int cost = Cost(station);
    if (cost <= 0) return 0;
    const std::vector<Call>& calls = calls_[station];
    int pairs = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      for (std::size_t j = i + 1; j < calls.size(); ++j) {
        if (!Meet(calls[i].route, calls[j].route)) ++pairs;
      }
    }
    return static_cast<double>(pairs) / cost;
  }

  // Keeps the station on every route that passes it; false when it does not fit.
  bool Keep(int station) {
    if (Cost(station) < 0) return false;
    const std::vector<Call>& calls = calls_[station];
    for (const Call& call : calls) {
      if (kept_[call.route][call.position]) continue;
      kept_[call.route][call.position] = true;
      ++counts_[call.route];
      ++records_;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
      for (std::size_t j = i + 1; j < calls.size(); ++j) {
        meet_[calls[i].route * counts_.size() + calls[j].route] = true;
        meet_[calls[j].route * counts_.size() + calls[i].route] = true;
      }
    }
    return true;
  }

  // The most stops a route that passes the station holds.
  int Fullest(int station) const {
    int most = 0;
    for (const Call& call : calls_[station]) most = std::max(most, counts_[call.route]);
    return most;
  }

  std::vector<std::vector<int>> Positions() const {
    std::vector<std::vector<int>> positions(kept_.size());
    for (std::size_t r = 0; r < kept_.size(); ++r) {
      for (std::size_t i = 0; i < kept_[r].size(); ++i) {
        if (kept_[r][i]) positions[r].push_back(static_cast<int>(i));
      }
    }
    return positions;
  }

 private:
  // The records keeping the station everywhere takes; -1 when a route or the city has no room.
  int Cost(int station) const {
    int cost = 0;
    for (const Call& call : calls_[station]) {
      if (kept_[call.route][call.position]) continue;
      if (counts_[call.route] >= limits_.routeStops) return -1;
      ++cost;
    }
    return records_ + cost > limits_.records ? -1 : cost;
  }

  bool Meet(int a, int b) const { return meet_[a * counts_.size() + b]; }

  std::vector<std::vector<Call>> calls_;  // per station
  std::vector<std::vector<bool>> kept_;   // per route, per position
  std::vector<int> counts_;               // per route
  std::vector<bool> meet_;                // per two routes: they share a kept stop
  int records_ = 0;
  CutLimits limits_;
};

// Every two routes that meet in the feed meet in the city where room allows: the stop that
// joins the most pairs not yet joined for each record it takes first. Gains only shrink, so
// a stale one is looked at again before it is taken.
void KeepMeetings(Cuts& cuts, std::size_t stationCount) {
  std::priority_queue<std::pair<double, int>> queue;
  for (std::size_t station = 0; station < stationCount; ++station) {
    if (const double gain = cuts.Gain(int(station)); gain > 0) queue.push({gain, int(station)});
  }
  while (!queue.empty()) {
    const int station = queue.top().second;
    queue.pop();
    const double gain = cuts.Gain(station);
    if (gain <= 0) continue;
    if (!queue.empty() && gain < queue.top().first) {
      queue.push({gain, station});
      continue;
    }
    cuts.Keep(station);
  }
}

// Then the stops where the most routes meet, the busiest first; among equals, the one whose
// routes hold the fewest stops, so that the room left is spread over the routes. (A route's
// count only grows, so a stale entry is looked at again before it is taken.)
void KeepTheRest(Cuts& cuts, const std::vector<std::int64_t>& departures) {
  using Entry = std::tuple<std::size_t, std::int64_t, int, int>;  // routes, busy, -fullest, station
  std::priority_queue<Entry> queue;
  for (std::size_t station = 0; station < departures.size(); ++station) {
    const int s = static_cast<int>(station);
    if (cuts.Routes(s) > 0) queue.push({cuts.Routes(s), departures[s], -cuts.Fullest(s), s});
  }
  while (!queue.empty()) {
    const auto [routes, busy, fullest, station] = queue.top();
    queue.pop();
    if (-cuts.Fullest(station) != fullest) {
      queue.push({routes, busy, -cuts.Fullest(station), station});
      continue;
    }
    cuts.Keep(station);
  }
}

}  // namespace

std::vector<std::vector<int>> SharedCuts(const std::vector<std::vector<int>>& routes,
                                         const std::vector<bool>& first,
                                         const std::vector<std::int64_t>& departures,
                                         CutLimits limits) {
  Cuts cuts(routes, departures.size(), limits);
  for (const std::vector<int>& stations : routes) {
    if (stations.empty()) continue;
    cuts.Keep(stations.front());
    cuts.Keep(stations.back());
  }
  for (std::size_t station = 0; station < first.size(); ++station) {
    if (first[station]) cuts.Keep(int(station));
  }
  KeepMeetings(cuts, departures.size());
  KeepTheRest(cuts, departures);
  return cuts.Positions();
}

}  // namespace qv::gtfs
