#pragma once
// Pairs of core stations a short walk apart (at most 10): the feed's transfers between
// different stations first, then stations close together, nearest first. And the no-turn
// stations (at most 5): where the feed says no transfer is possible within the station.

#include <utility>
#include <vector>

#include "core_lines.h"
#include "feed.h"
#include "stations.h"

namespace qv::gtfs {

inline constexpr int kMaxNearPairs = 10;
inline constexpr int kMaxNoTurn = 5;
inline constexpr double kNearMetres = 150;  // the walk a rider may be sent on

struct NearChoice {
  std::vector<std::pair<int, int>> pairs;  // stations
  int unspent = 0;                         // pairs beyond the 10
  std::vector<int> noTurn;
};

NearChoice ChooseNearStops(const Feed& feed, const Stations& stations, const CoreChoice& core);

}  // namespace qv::gtfs
