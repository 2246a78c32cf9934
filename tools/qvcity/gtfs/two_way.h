#pragma once
// A city route or core line is ridden both ways, so it may hold only the stops a trip serves
// in each direction and in the same order: the longest run of the main pattern's stations
// that a pattern of the other direction calls at in reverse order (at the station itself, or
// at one across the street within a short walk, which then counts as the same stop).

#include <map>
#include <vector>

#include "patterns.h"
#include "stations.h"

namespace qv::gtfs {

// A station of the other direction this close to a station of the main pattern serves it.
inline constexpr double kOppositeMetres = 400;

struct TwoWay {
  int back = kNone;             // the pattern of the other direction; kNone: none serves two
  std::vector<int> positions;   // positions of the main pattern served both ways, in order
  std::map<int, int> opposite;  // a station of the back pattern and the main station it serves
};

// The main pattern against the back pattern that serves most of it both ways.
TwoWay TwoWayStops(const Patterns& patterns, const Stations& stations, int main,
                   const std::vector<int>& backs);

// The route's patterns in the direction other than the main pattern's.
std::vector<int> BackPatterns(const Patterns& patterns, int main);

}  // namespace qv::gtfs
