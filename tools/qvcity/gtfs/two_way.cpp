/*
 * Finds which stations of a route's main pattern are also served, in reverse order, by a pattern
 * of the other direction. BackPatterns gathers the candidates and TwoWayStops picks the best of
 * them. For each candidate, BackPositions maps main positions to back positions, and
 * LongestFalling keeps the longest run in which those fall. For main A B C D and back D B A the
 * map is 2, 1, kNone, 0, and the run is positions 0, 1 and 3.
 */
#include "two_way.h"

#include <algorithm>

namespace qv::gtfs {

namespace {

// Per position of the main pattern: the position in the back pattern at the same station, or
// kNone.
std::vector<int> BackPositions(const Pattern& main, const Pattern& back) {
  // A pattern calls at each station once.
  std::vector<std::pair<int, int>> at;
  at.reserve(back.stations.size());
  for (std::size_t i = 0; i < back.stations.size(); ++i) at.emplace_back(back.stations[i], int(i));
  std::sort(at.begin(), at.end());
  std::vector<int> positions(main.stations.size(), kNone);
  for (std::size_t i = 0; i < main.stations.size(); ++i) {
    // Positions start at 0, so the pair with 0 sorts no later than the station's own entry and the
    // search lands on it.
    const auto found = std::lower_bound(at.begin(), at.end(), std::make_pair(main.stations[i], 0));
    if (found != at.end() && found->first == main.stations[i]) positions[i] = found->second;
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
    // length[i] is the longest falling run that ends at i, and previous[i] the position before it
    // in that run. Stations the back pattern misses are skipped and keep length 0.
    length[i] = 1;
    for (int j = 0; j < i; ++j) {
      if (back[j] != kNone && back[j] > back[i] && length[j] + 1 > length[i]) {
        length[i] = length[j] + 1;
        previous[i] = j;
      }
    }
    // Among runs of equal length the one that ends first is kept.
    if (best == kNone || length[i] > length[best]) best = i;
  }
  std::vector<int> run;
  // The links lead from the end of the run to its start, hence the reversal. With no shared
  // station best is still kNone and the run is empty.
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

TwoWay TwoWayStops(const Patterns& patterns, int main, const std::vector<int>& backs) {
  TwoWay best;
  const std::vector<int>& along = patterns.patterns[main].stations;
  for (const int back : backs) {
    TwoWay candidate;
    candidate.back = back;
    candidate.positions =
        LongestFalling(BackPositions(patterns.patterns[main], patterns.patterns[back]));
    // One shared station makes no ride, so a run needs two; if no candidate has that, the result
    // keeps back at kNone.
    if (candidate.positions.size() < 2) continue;
    const std::vector<int>& other = patterns.patterns[back].stations;
    candidate.exactReverse = std::equal(along.begin(), along.end(), other.rbegin(), other.rend());
    // The first candidate to get this far beats the empty best. Later, a longer run wins, then
    // more weekly trips at equal length; on a full tie the earlier one in backs stays.
    const bool more = candidate.positions.size() > best.positions.size();
    const bool busier =
        candidate.positions.size() == best.positions.size() && best.back != kNone &&
        patterns.patterns[back].weeklyTrips > patterns.patterns[best.back].weeklyTrips;
    if (more || busier) best = std::move(candidate);
  }
  return best;
}

}  // namespace qv::gtfs
