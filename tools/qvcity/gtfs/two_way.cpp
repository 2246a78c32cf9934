#include "two_way.h"

#include <algorithm>

#include "geo.h"

namespace qv::gtfs {

namespace {

// Per position of the main pattern: the position in the back pattern that serves it, or kNone.
std::vector<int> BackPositions(const Pattern& main, const Pattern& back, const Stations& stations,
                               std::map<int, int>& opposite) {
  std::map<int, int> at;
  for (std::size_t i = 0; i < back.stations.size(); ++i) at.emplace(back.stations[i], int(i));
  std::vector<int> positions(main.stations.size(), kNone);
  for (std::size_t i = 0; i < main.stations.size(); ++i) {
    if (const auto found = at.find(main.stations[i]); found != at.end()) {
      positions[i] = found->second;
    }
  }
  // The stations of the back pattern not on the main one are served across the street.
  for (std::size_t b = 0; b < back.stations.size(); ++b) {
    const int station = back.stations[b];
    if (std::find(main.stations.begin(), main.stations.end(), station) != main.stations.end()) {
      continue;
    }
    const Station& from = stations.stations[station];
    double nearest = kOppositeMetres;
    int best = kNone;
    for (std::size_t i = 0; i < main.stations.size(); ++i) {
      if (positions[i] != kNone) continue;
      const Station& to = stations.stations[main.stations[i]];
      const double metres = DistanceMetres(from.lat, from.lon, to.lat, to.lon);
      if (metres <= nearest) {
        nearest = metres;
        best = int(i);
      }
    }
    if (best != kNone) {
      positions[best] = int(b);
      opposite[station] = main.stations[best];
    }
  }
  return positions;
}

// The longest run of positions whose back positions fall strictly, in main order.
std::vector<int> LongestFalling(const std::vector<int>& back) {
  const int size = static_cast<int>(back.size());
  std::vector<int> length(size, 0);
  std::vector<int> previous(size, kNone);
  int best = kNone;
  for (int i = 0; i < size; ++i) {
    if (back[i] == kNone) continue;
    length[i] = 1;
    for (int j = 0; j < i; ++j) {
      if (back[j] != kNone && back[j] > back[i] && length[j] + 1 > length[i]) {
        length[i] = length[j] + 1;
        previous[i] = j;
      }
    }
    if (best == kNone || length[i] > length[best]) best = i;
  }
  std::vector<int> run;
  for (int i = best; i != kNone; i = previous[i]) run.push_back(i);
  std::reverse(run.begin(), run.end());
  return run;
}

}  // namespace

std::vector<int> BackPatterns(const Patterns& patterns, int main) {
  const Pattern& pattern = patterns.patterns[main];
  std::vector<int> backs;
  for (std::size_t p = 0; p < patterns.patterns.size(); ++p) {
    const Pattern& other = patterns.patterns[p];
    if (other.route == pattern.route && other.direction != pattern.direction) {
      backs.push_back(int(p));
    }
  }
  return backs;
}

TwoWay TwoWayStops(const Patterns& patterns, const Stations& stations, int main,
                   const std::vector<int>& backs) {
  TwoWay best;
  for (const int back : backs) {
    TwoWay candidate;
    candidate.back = back;
    const std::vector<int> positions = BackPositions(
        patterns.patterns[main], patterns.patterns[back], stations, candidate.opposite);
    candidate.positions = LongestFalling(positions);
    if (candidate.positions.size() < 2) continue;
    // Only the opposite stops that serve a station kept count.
    std::erase_if(candidate.opposite, [&](const auto& pair) {
      return std::none_of(candidate.positions.begin(), candidate.positions.end(), [&](int i) {
        return patterns.patterns[main].stations[i] == pair.second;
      });
    });
    const bool more = candidate.positions.size() > best.positions.size();
    const bool busier =
        candidate.positions.size() == best.positions.size() && best.back != kNone &&
        patterns.patterns[back].weeklyTrips > patterns.patterns[best.back].weeklyTrips;
    if (more || busier) best = std::move(candidate);
  }
  return best;
}

}  // namespace qv::gtfs
