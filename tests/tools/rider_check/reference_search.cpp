#include "reference_search.h"

#include <algorithm>

namespace qv::rider {

std::vector<int> FewestRides(const FeedReference& reference, const std::vector<int>& starts,
                             Periods period) {
  std::vector<int> rides(reference.stationOf.size(), kUnreached);
  std::vector<int> reached;  // arrived at with the rides of this round
  auto arrive = [&](int station, int count) {
    auto at = [&](int s) -> int& { return rides[static_cast<std::size_t>(s)]; };
    if (at(station) <= count) return;
    at(station) = count;
    reached.push_back(station);
  };
  for (int station : starts) arrive(station, 0);

  for (int count = 1; count <= kMostRides && !reached.empty(); ++count) {
    // Those arrived at last round may change before this round's ride (one walk, not two).
    const std::size_t arrivedByRide = reached.size();
    for (std::size_t k = 0; k < arrivedByRide; ++k) {
      for (int near : reference.walks[static_cast<std::size_t>(reached[k])])
        arrive(near, count - 1);
    }
    reached.clear();
    for (const TripPattern& pattern : reference.patterns) {
      if (!(reference.routePeriods[static_cast<std::size_t>(pattern.route)] & period)) continue;
      bool aboard = false;
      for (int station : pattern.stations) {
        if (aboard) arrive(station, count);
        aboard = aboard || rides[static_cast<std::size_t>(station)] < count;
      }
    }
  }
  // The last round's arrivals may still walk on to their destination.
  const std::vector<int> last = reached;
  for (int station : last) {
    for (int near : reference.walks[static_cast<std::size_t>(station)]) {
      arrive(near, rides[static_cast<std::size_t>(station)]);
    }
  }
  return rides;
}

int FewestRidesTo(const std::vector<int>& rides, const std::vector<int>& stations) {
  int fewest = kUnreached;
  for (int station : stations) fewest = std::min(fewest, rides[static_cast<std::size_t>(station)]);
  return fewest;
}

}  // namespace qv::rider
