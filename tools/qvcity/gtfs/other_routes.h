#pragma once
// The bus-like routes (bus, rail under the special letter, ferry under the second): one stop
// list a route, in the direction most trips run, holding only the stops served both ways
// (the other direction's stops counted onto the nearest of its stops; a route that runs one
// way only is joined with its mirror route, else left out). A route that runs only at night
// or only at weekends is left out. At most 17 principal stops a route: when all fit in the
// city's 1,500 route stops, each route keeps its ends, the stops shared with the core or other
// routes, the feed's timepoints, then stops spread evenly; when not, the stops are chosen for
// the whole network (shared_cuts.h) and a route's other patterns may become routes of their
// own. A stop's place is the median trip's minutes from the start (or the distance, without
// times).

#include <cstdint>
#include <string>
#include <vector>

#include "core_lines.h"
#include "feed.h"
#include "import_rules.h"
#include "patterns.h"
#include "route_modes.h"
#include "stations.h"

namespace qv::gtfs {

inline constexpr int kMaxRoutes = 600;
inline constexpr int kMaxRouteStops = 17;
inline constexpr int kRouteStopBudget = 1500;

struct CityRoute {
  int route = kNone;
  int partner = kNone;        // the feed route that runs it the other way, when not `route` itself
  bool oneWay = false;        // kept by the rules though it runs one way only
  bool exactReverse = false;  // trips the other way call at the same stops, reversed
  Mode mode = Mode::kOther;
  std::vector<int> stations;  // principal stops, in travel order
  std::vector<int> places;
  std::vector<int> dropped;     // stations of the pattern that are not principal stops
  std::vector<int> oneWayOnly;  // those of them left out because one direction misses them
  bool placesByDistance = false;
  bool dayOnly = false;
  bool weekdayOnly = false;
  std::uint8_t periods = 0;  // PeriodBit of each period it (and its mirror) runs in
  bool nightCopy = false;    // the weekday night service of the route before it of this id
  bool variant = false;      // another pattern of a route before it of this id
};

struct DroppedRoute {
  int route = kNone;
  std::string why;
};

struct RouteChoice {
  std::vector<CityRoute> routes;  // busiest first
  std::vector<DroppedRoute> dropped;
};

RouteChoice ChooseRoutes(const Feed& feed, const Patterns& patterns, const std::vector<Mode>& modes,
                         const ImportRules& rules, const Stations& stations,
                         const CoreChoice& core);

// Per station: the bus-like routes with trips whose stop lists call there.
std::vector<int> OtherRoutesAt(const Patterns& patterns, const std::vector<Mode>& modes,
                               std::size_t stationCount);

}  // namespace qv::gtfs
