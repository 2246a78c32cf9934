#pragma once
// The two sides of a street: where a route's trips one way call at a stop and its trips the
// other way at another within a short walk, at the same point of the route, the two are one
// place to a rider whatever their names, and become one station. So do the stops of a route
// that runs one way and those of its mirror that runs back across the street, where every
// stop of the one pairs up with the other's, in reverse order, within a walk.

#include "patterns.h"
#include "stations.h"

namespace qv::gtfs {

// The stations with each such pair joined (each station joined once at most), in the order
// of the stations given; report lines in `joined`.
Stations JoinOppositeSides(const Feed& feed, const Patterns& patterns, Stations stations);

}  // namespace qv::gtfs
