#pragma once
// When a feed's trips run, in the four travel settings a rider can ask in: day or night, on
// a weekday or at a weekend. Day is 06:00 to 20:00; a trip runs in a period when some part
// of its run falls in it.

#include <cstdint>
#include <vector>

#include "feed.h"

namespace qv::rider {

using Periods = std::uint8_t;  // a set of PeriodBit values

inline constexpr Periods kAllPeriods = 0x0F;

inline constexpr Periods PeriodBit(bool night, bool weekend) {
  return static_cast<Periods>(1u << ((night ? 1 : 0) + (weekend ? 2 : 0)));
}

// "weekday day", "weekend night", ...
const char* PeriodName(bool night, bool weekend);

// The periods of each feed route: those some trip of it runs in.
std::vector<Periods> RoutePeriods(const gtfs::Feed& feed);

}  // namespace qv::rider
