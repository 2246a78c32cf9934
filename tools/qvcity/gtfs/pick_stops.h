#pragma once
// Choosing which stops of a long stop list to keep: the two ends always, then tier by tier;
// within a tier the most important first, and among equally important ones the one farthest
// from the stops kept already, so that the kept stops spread along the list.

#include <vector>

namespace qv::gtfs {

struct StopTier {
  std::vector<int> positions;      // positions in the list
  std::vector<long long> weights;  // how important each is (higher first); empty: all alike
};

// Up to `count` positions of a list of `size` stops, in list order. Pre: count >= 2.
std::vector<int> PickStops(int size, int count, const std::vector<StopTier>& tiers);

// The same among some positions of a list only (in order; the first and last are its ends):
// tiers name positions of the whole list, the result too.
std::vector<int> PickStopsAmong(const std::vector<int>& usable, int count,
                                const std::vector<StopTier>& tiers);

}  // namespace qv::gtfs
