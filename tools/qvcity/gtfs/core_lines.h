#pragma once
// The subway-like lines: at most 10 lines of at most 33 stations. Each core route offers its
// most-run pattern per direction; the preferred routes are taken first, then greedily the
// pattern that adds the most stations, weighted by its trips, until nothing is added; one
// line a route, holding the stations served both ways (a one-way route makes no line). A line
// over 33 stations keeps its ends, its transfer stations and its busiest stations. A pattern
// that calls at only some of a line's stations, in order, gives the line's express stops.

#include <cstdint>
#include <string>
#include <vector>

#include "feed.h"
#include "import_rules.h"
#include "patterns.h"
#include "route_modes.h"

namespace qv::gtfs {

inline constexpr int kMaxCoreLines = 10;
inline constexpr int kMaxLineStations = 33;

struct CoreLine {
  int route = kNone;
  int pattern = kNone;
  std::vector<int> stations;    // kept, in travel order
  std::vector<int> dropped;     // stations of the pattern cut to fit 33 or served one way only
  std::vector<int> oneWayOnly;  // those of them left out because one direction misses them
  bool oneWay = false;          // kept by the rules though it runs one way only
  bool exactReverse = false;    // trips the other way call at the same stations, reversed
  std::vector<int> express;     // kept stations where the express pattern calls
  int expressPattern = kNone;
  std::string forwardSign;   // the commonest headsign travelling along the list
  std::string backwardSign;  // and against it
};

struct CoreChoice {
  std::vector<CoreLine> lines;
  std::vector<int> unchosenRoutes;  // core routes with trips that gave no line
  std::vector<int> oneWayRoutes;    // core routes left out: they run one way only
};

// otherRoutesAt: per station, how many bus-like routes call there (they make transfers).
CoreChoice ChooseCoreLines(const Feed& feed, const Patterns& patterns,
                           const std::vector<Mode>& modes, const ImportRules& rules,
                           const std::vector<std::int64_t>& departures,
                           const std::vector<int>& otherRoutesAt);

// The headsign most trips of the route in that direction show; "" when none has one.
std::string CommonestHeadsign(const Patterns& patterns, int route, int direction);

}  // namespace qv::gtfs
