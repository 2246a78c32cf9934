#pragma once
// Whether any ring through a record of one run meets any ring through a record of another:
// where none does, no pair of rides from the first run to the second meets at one stop,
// and a meeting level between them finds nothing. Worked out once for each pair of runs a
// search asks about; the answers hold for one search over one index.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "database/city_model.h"
#include "engine/route_walk.h"
#include "engine/search_index.h"

namespace qv {

class RunMeetings {
 public:
  RunMeetings(const CityModel& city, const RouteStopIndex& routes) : city_(city), routes_(routes) {}

  // False only when no ride from a record of X's run can meet one to a record of Y's run.
  // Pre: X and Y are the first records of their runs.
  bool MayMeet(int X, int Y) {
    const auto key = (static_cast<std::uint32_t>(X) << 16) | static_cast<std::uint32_t>(Y);
    const auto known = answers_.find(key);
    if (known != answers_.end()) return known->second;
    const RunStops& xs = StopsOf(X);
    const RunStops& ys = StopsOf(Y);
    bool meet = xs.open || ys.open;
    for (std::size_t word = 0; !meet && word < xs.bits.size(); ++word) {
      meet = (xs.bits[word] & ys.bits[word]) != 0;
    }
    answers_.emplace(key, meet);
    return meet;
  }

 private:
  static std::size_t Slot(int k) { return static_cast<std::size_t>(k); }

  // The stops of the rings through a run's records; open: one of them goes round no
  // closed ring, and its rides are not told apart here.
  struct RunStops {
    std::vector<std::uint64_t> bits;
    bool open = false;
  };

  const RunStops& StopsOf(int first) {
    const auto known = runs_.find(first);
    if (known != runs_.end()) return known->second;
    RunStops stops;
    stops.bits.assign(Slot(routes_.stopCount) / 64 + 1, 0);
    for (int k = first; k != 0; k = NextInRun(city_, k)) {
      const int ring = routes_.ring[Slot(k)];
      if (ring == 0) {
        stops.open = true;
        continue;
      }
      for (const auto& [stop, record] : routes_.ringByStop[ring]) {
        stops.bits[Slot(stop) / 64] |= std::uint64_t{1} << (Slot(stop) % 64);
      }
    }
    return runs_.emplace(first, std::move(stops)).first->second;
  }

  const CityModel& city_;
  const RouteStopIndex& routes_;
  std::unordered_map<int, RunStops> runs_;           // by the run's first record
  std::unordered_map<std::uint32_t, bool> answers_;  // by X << 16 | Y
};

}  // namespace qv
