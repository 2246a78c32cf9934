/*
 * Chooses pairs of core stations near each other, and the core stations where no transfer is
 * possible. Transfers and measured distances both pass through one filter, which refuses repeats
 * and stations off the core, so the order of feeding is the order of priority. The first pairs up
 * to the limit are kept and the rest only counted.
 */
#include "near_stops.h"

#include <algorithm>
#include <set>

#include "geo.h"

namespace qv::gtfs {

NearChoice ChooseNearStops(const Feed& feed, const Stations& stations, const CoreChoice& core) {
  std::set<int> coreStations;
  for (const CoreLine& line : core.lines)
    coreStations.insert(line.stations.begin(), line.stations.end());
  auto distance = [&](int a, int b) {
    const Station& x = stations.stations[a];
    const Station& y = stations.stations[b];
    return DistanceMetres(x.lat, x.lon, y.lat, y.lon);
  };
  NearChoice choice;
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> wanted;
  auto want = [&](int a, int b) {
    if (a == b || !coreStations.contains(a) || !coreStations.contains(b)) return;
    // Puts the smaller station first, so 7 to 3 and 3 to 7 are one pair. The key holds references
    // to a and b and is copied into the set and the list before they go.
    const auto key = std::minmax(a, b);
    if (seen.insert(key).second) wanted.push_back(key);
  };
  std::vector<std::pair<int, int>> transfers;
  for (const Transfer& transfer : feed.transfers) {
    const int from = stations.ofStop[transfer.from];
    const int to = stations.ofStop[transfer.to];
    if (from == kNone || to == kNone) continue;
    // In GTFS, type 3 means no transfer is possible. Only one within a single station counts here;
    // between two stations it is just kept out of the pairs below.
    if (transfer.type == 3 && from == to && coreStations.contains(from) &&
        std::find(choice.noTurn.begin(), choice.noTurn.end(), from) == choice.noTurn.end() &&
        static_cast<int>(choice.noTurn.size()) < kMaxNoTurn) {
      choice.noTurn.push_back(from);
    }
    if (transfer.type != 3) transfers.emplace_back(from, to);
  }
  // The sort is stable, so equal distances keep the feed's order and the same feed gives the same
  // pairs.
  std::stable_sort(transfers.begin(), transfers.end(), [&](const auto& a, const auto& b) {
    return distance(a.first, a.second) < distance(b.first, b.second);
  });
  // A transfer given by the feed counts at any distance; kNearMetres limits only the measured
  // pairs below.
  for (const auto& [from, to] : transfers) want(from, to);
  std::vector<std::pair<int, int>> close;
  for (auto a = coreStations.begin(); a != coreStations.end(); ++a) {
    // Starting after a visits each pair once. The work grows with the square of the number of core
    // stations.
    for (auto b = std::next(a); b != coreStations.end(); ++b) {
      if (distance(*a, *b) <= kNearMetres) close.emplace_back(*a, *b);
    }
  }
  std::stable_sort(close.begin(), close.end(), [&](const auto& a, const auto& b) {
    return distance(a.first, a.second) < distance(b.first, b.second);
  });
  for (const auto& [a, b] : close) want(a, b);
  for (const auto& pair : wanted) {
    if (static_cast<int>(choice.pairs.size()) < kMaxNearPairs) {
      choice.pairs.push_back(pair);
    } else {
      ++choice.unspent;
    }
  }
  return choice;
}

}  // namespace qv::gtfs
