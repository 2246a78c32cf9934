/*
 * Picks stops greedily: the ends go in first, then each tier adds its best remaining position
 * until the count is reached or the tier runs out. PickStopsAmong translates positions into
 * indexes of the usable list, lets PickStops choose, and translates back.
 */
#include "pick_stops.h"

#include <algorithm>
#include <cstdlib>

namespace qv::gtfs {

std::vector<int> PickStops(int size, int count, const std::vector<StopTier>& tiers) {
  std::vector<bool> kept(size, false);
  std::vector<int> chosen;
  auto keep = [&](int position) {
    // Ignoring repeats lets a list of one stop keep it once, and an empty list nothing.
    if (position < 0 || position >= size || kept[position]) return;
    kept[position] = true;
    chosen.push_back(position);
  };
  keep(0);
  keep(size - 1);
  for (const StopTier& tier : tiers) {
    while (static_cast<int>(chosen.size()) < count) {
      int best = -1;
      long long bestWeight = 0;
      int bestGap = -1;
      for (std::size_t i = 0; i < tier.positions.size(); ++i) {
        const int position = tier.positions[i];
        if (position < 0 || position >= size || kept[position]) continue;
        const long long weight = tier.weights.empty() ? 0 : tier.weights[i];
        int gap = size;
        // Measured again after every pick: with 0 and 9 kept, position 5 (gap 4) beats 3 (gap 3).
        for (const int other : chosen) gap = std::min(gap, std::abs(position - other));
        if (best < 0 || weight > bestWeight || (weight == bestWeight && gap > bestGap)) {
          best = position;
          bestWeight = weight;
          bestGap = gap;
        }
      }
      if (best < 0) break;
      keep(best);
    }
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

std::vector<int> PickStopsAmong(const std::vector<int>& usable, int count,
                                const std::vector<StopTier>& tiers) {
  std::vector<StopTier> within;
  for (const StopTier& tier : tiers) {
    StopTier mapped;
    for (std::size_t i = 0; i < tier.positions.size(); ++i) {
      // The binary search needs `usable` in ascending order. With usable 2, 5, 9, position 5
      // becomes index 1 and position 4 is skipped.
      const auto at = std::lower_bound(usable.begin(), usable.end(), tier.positions[i]);
      if (at == usable.end() || *at != tier.positions[i]) continue;
      mapped.positions.push_back(static_cast<int>(at - usable.begin()));
      if (!tier.weights.empty()) mapped.weights.push_back(tier.weights[i]);
    }
    within.push_back(std::move(mapped));
  }
  std::vector<int> chosen = PickStops(static_cast<int>(usable.size()), count, within);
  for (int& index : chosen) index = usable[index];
  return chosen;
}

}  // namespace qv::gtfs
