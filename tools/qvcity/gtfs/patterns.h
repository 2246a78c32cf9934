#pragma once
// The trips of the chosen week, grouped by the stations they call at in order (a pattern):
// how often each pattern runs, in which direction, under which headsign, and the times of
// its median trip. A trip that calls at a station twice (a loop) keeps the first call.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "feed.h"
#include "service_week.h"
#include "stations.h"

namespace qv::gtfs {

struct Pattern {
  int route = kNone;
  int direction = 0;             // the feed's, or found from the route's busiest pattern
  std::vector<int> stations;     // in travel order, each once
  std::int64_t weeklyTrips = 0;  // departures in the week
  std::vector<int> seconds;      // the median trip's time at each station from its start;
                                 // empty when the trips have no times
  std::vector<bool> timepoints;  // the feed marks the median trip's time there as exact
  std::map<std::string, std::int64_t> headsigns;
};

struct RouteService {
  std::int64_t weeklyTrips = 0;
  // PeriodBit of each period some trip runs in during the week, of those the route runs in
  // normally (RegularPeriods). Night is 20:00 to 05:59.
  std::uint8_t periods = 0;
  int loops = 0;  // trips that call at a station twice
};

// The four periods a rider asks in, as bits: day or night, weekday or weekend.
inline constexpr std::uint8_t PeriodBit(bool night, bool weekend) {
  return static_cast<std::uint8_t>(1u << ((night ? 1 : 0) + (weekend ? 2 : 0)));
}
inline constexpr std::uint8_t kEveryPeriod = 0x0F;

struct Patterns {
  std::vector<Pattern> patterns;
  std::vector<RouteService> routes;  // per feed route
};

Patterns BuildPatterns(const Feed& feed, const Stations& stations, const ServiceWeek& week);

// Per station: the departures a week of the patterns that call there (how busy it is).
std::vector<std::int64_t> StationDepartures(const Patterns& patterns, std::size_t stationCount);

}  // namespace qv::gtfs
