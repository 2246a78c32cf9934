#pragma once
// The fewest rides the feed needs between two places: a search by rides over the trip
// patterns of the routes running in a period, changing where the reference lets a rider.

#include <vector>

#include "feed_reference.h"

namespace qv::rider {

inline constexpr int kMostRides = 4;
inline constexpr int kUnreached = kMostRides + 1;

// Per feed station: the fewest rides (0 to kMostRides) that bring a rider from one of the
// starts to it, or within a change of it; kUnreached beyond.
std::vector<int> FewestRides(const FeedReference& reference, const std::vector<int>& starts,
                             Periods period);

// The fewest rides to any of the stations.
int FewestRidesTo(const std::vector<int>& rides, const std::vector<int>& stations);

}  // namespace qv::rider
