#pragma once
// When a feed's trips run, in the four travel settings a rider can ask in: day or night, on
// a weekday or at a weekend. Day is 06:00 to 20:00; a trip runs in a period when some part
// of its run falls in it. A route runs in a period when it does so normally: in more than
// half of the weeks (Monday to Sunday) from its first week of service to its last, and in two
// of them at least unless the feed holds only one such week. A holiday run to another day's
// timetable, or a one-off date, does not make a route run then.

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

// The periods each feed route normally runs in.
std::vector<Periods> RoutePeriods(const gtfs::Feed& feed);

}  // namespace qv::rider
