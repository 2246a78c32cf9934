#pragma once
// A city route or core line is ridden both ways, so it may hold only the stops a trip serves
// in each direction and in the same order: the longest run of the main pattern's stations
// that a pattern of the other direction calls at in reverse order. (The two sides of a
// street are one station already.)

#include <map>
#include <vector>

#include "patterns.h"

namespace qv::gtfs {

struct TwoWay {
  int back = kNone;            // the pattern of the other direction; kNone: none serves two
  std::vector<int> positions;  // positions of the main pattern served both ways, in order
  bool exactReverse = false;   // the back pattern calls at the main one's stations, reversed
};

// The main pattern against the back pattern that serves most of it both ways.
TwoWay TwoWayStops(const Patterns& patterns, int main, const std::vector<int>& backs);

// The route's patterns in the direction other than the main pattern's.
std::vector<int> BackPatterns(const Patterns& patterns, int main);

}  // namespace qv::gtfs
