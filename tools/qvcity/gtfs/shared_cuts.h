#pragma once
// Which stops the city's routes keep when their stop lists must be cut, chosen for the whole
// network at once. A stop is kept on every route that passes it or on none: a route that
// passes a stop of the city without stopping there would hide a ride a rider can take, and
// two routes that meet keep the same stop to change at. The routes' ends come first, then the
// core's stations, then for every two routes that meet a stop they share (the one that joins
// the most routes not yet joined for the room it takes), then the stops where the most routes
// meet, the busiest first. A stop that does not fit on every route that passes it is left
// out.

#include <cstdint>
#include <vector>

namespace qv::gtfs {

struct CutLimits {
  int routeStops = 0;  // at most this many kept stops a route
  int records = 0;     // at most this many kept stops over all routes
};

// routes: each route's stations, in travel order, each once (the busiest route first: the
// ends of the first routes are kept first). first: per station, whether it is kept before
// the meetings (the core's). departures: per station, how busy it is.
// Returns per route the positions of its kept stations, in order; fewer than two when even
// its ends did not fit.
std::vector<std::vector<int>> SharedCuts(const std::vector<std::vector<int>>& routes,
                                         const std::vector<bool>& first,
                                         const std::vector<std::int64_t>& departures,
                                         CutLimits limits);

}  // namespace qv::gtfs
