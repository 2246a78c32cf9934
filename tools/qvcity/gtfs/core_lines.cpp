/*
 * Turns the patterns of core routes into at most kMaxCoreLines lines. ChooseCoreLines fixes the
 * whole set of chosen patterns first, because a station's weight as a transfer and the search for
 * expresses both depend on the full set. It then takes each chosen pattern in turn: finds the
 * stations served both ways, cuts the list to size, looks for an express among the patterns not
 * chosen, and names both directions. Patterns, routes and stations are handled as indexes, so
 * modes must line up with the routes, and departures and otherRoutesAt with the stations.
 */
#include "core_lines.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "pick_stops.h"
#include "two_way.h"

namespace qv::gtfs {

namespace {

// The most-run pattern of each core route and direction.
std::vector<int> Candidates(const Patterns& patterns, const std::vector<Mode>& modes) {
  // The key order makes the candidates come out by route index, then direction. With the strict
  // comparison below, a tie in weekly trips keeps the pattern listed first, so the choice does not
  // vary from run to run.
  std::map<std::pair<int, int>, int> best;
  for (std::size_t p = 0; p < patterns.patterns.size(); ++p) {
    const Pattern& pattern = patterns.patterns[p];
    if (modes[pattern.route] != Mode::kCore) continue;
    auto [at, added] = best.emplace(std::make_pair(pattern.route, pattern.direction), int(p));
    if (!added && pattern.weeklyTrips > patterns.patterns[at->second].weeklyTrips) {
      at->second = int(p);
    }
  }
  std::vector<int> candidates;
  for (const auto& [key, p] : best) candidates.push_back(p);
  return candidates;
}

// Counts entries of the pattern at stations no taken pattern has reached; a station listed twice
// counts twice.
int Added(const Pattern& pattern, const std::set<int>& covered) {
  return static_cast<int>(std::count_if(pattern.stations.begin(), pattern.stations.end(),
                                        [&](int s) { return !covered.contains(s); }));
}

// Q runs along most of P, in P's order or in its reverse, and passes some of P's stations
// without calling: an express. (A short turn calls everywhere; a shuttle covers too little.)
bool IsExpressOf(const std::vector<int>& q, const std::vector<int>& p) {
  if (q.size() < 2 || q.size() >= p.size()) return false;
  std::map<int, int> at;
  for (std::size_t i = 0; i < p.size(); ++i) at[p[i]] = int(i);
  int sign = 0;
  int previous = -1;
  for (const int station : q) {
    const auto found = at.find(station);
    if (found == at.end()) return false;
    // The first step sets the direction and each later one must agree: positions 1, 4, 6 pass, 1,
    // 4, 2 do not. Positions start at 0, so -1 can only mean that no station has been seen yet.
    // The same station twice in a row counts as a step back.
    if (previous >= 0) {
      const int step = found->second > previous ? 1 : -1;
      if (sign != 0 && step != sign) return false;
      sign = step;
    }
    previous = found->second;
  }
  // The span counts P's stations from Q's first call to its last, both included. With 10 stations
  // in P, calls at positions 0, 3 and 6 span 7: more than the 3 calls, and 21 >= 20, so Q is an
  // express. Calls at 0, 3 and 5 span 6, and 18 < 20 fails the two-thirds test.
  const int span = std::abs(at[q.back()] - at[q.front()]) + 1;
  return span > static_cast<int>(q.size()) && 3 * span >= 2 * static_cast<int>(p.size());
}

// Splits the pattern's stations between line.stations and line.dropped. usable holds positions in
// the pattern, not station indexes, and must ascend for the binary search below; sharing and
// departures are indexed by station.
void CutLine(CoreLine& line, const Pattern& pattern, const std::vector<int>& usable,
             const std::vector<int>& sharing, const std::vector<std::int64_t>& departures) {
  const int size = static_cast<int>(pattern.stations.size());
  StopTier transfers;
  StopTier busiest;
  // A transfer goes into both tiers, since the second one ranks every usable position by its
  // departures.
  for (const int i : usable) {
    const int station = pattern.stations[i];
    if (sharing[station] > 0) {
      transfers.positions.push_back(i);
      transfers.weights.push_back(sharing[station]);
    }
    busiest.positions.push_back(i);
    busiest.weights.push_back(departures[station]);
  }
  const std::vector<int> kept = PickStopsAmong(usable, kMaxLineStations, {transfers, busiest});
  std::set<int> keptSet(kept.begin(), kept.end());
  // Walking all positions, rather than kept itself, leaves both lists in travel order whatever
  // order the picked stops come in.
  for (int i = 0; i < size; ++i) {
    (keptSet.contains(i) ? line.stations : line.dropped).push_back(pattern.stations[i]);
    if (!std::binary_search(usable.begin(), usable.end(), i)) {
      line.oneWayOnly.push_back(pattern.stations[i]);
    }
  }
}

// The patterns that become lines, in the order they are taken: the preferred routes first
// (the busiest direction of each, in the rules' order), then greedily the one that adds the
// most stations, weighted by its trips.
std::vector<int> ChoosePatterns(const Feed& feed, const Patterns& patterns,
                                const std::vector<Mode>& modes, const ImportRules& rules) {
  std::vector<int> candidates = Candidates(patterns, modes);
  std::vector<int> chosen;
  std::set<int> covered;
  // One line a route: the other direction of a line is the line ridden back.
  auto take = [&](int p) {
    chosen.push_back(p);
    covered.insert(patterns.patterns[p].stations.begin(), patterns.patterns[p].stations.end());
    // This removes p along with the rest of its route, so each call shrinks candidates and the
    // greedy loop below has to end.
    std::erase_if(candidates,
                  [&](int q) { return patterns.patterns[q].route == patterns.patterns[p].route; });
  };
  for (const std::string& name : rules.preferCore) {
    // A name may fit several routes: only the busiest candidate is taken for it, and the others
    // stay for the greedy rounds. Unlike those rounds, this one does not ask whether the pattern
    // adds a station.
    int best = kNone;
    for (const int p : candidates) {
      const Pattern& pattern = patterns.patterns[p];
      if (NamedBy(feed.routes[pattern.route], {name}) &&
          (best == kNone || pattern.weeklyTrips > patterns.patterns[best].weeklyTrips)) {
        best = p;
      }
    }
    if (best != kNone && static_cast<int>(chosen.size()) < kMaxCoreLines) take(best);
  }
  while (static_cast<int>(chosen.size()) < kMaxCoreLines) {
    int best = kNone;
    // Starting at 0 with a strict comparison bars a pattern that adds nothing or has no trips.
    // Five new stations at 200 weekly trips score 1000 and beat two at 400, which score 800.
    // Scores are worked out afresh each round because covered has grown.
    std::int64_t bestScore = 0;
    for (const int p : candidates) {
      const std::int64_t score =
          Added(patterns.patterns[p], covered) * patterns.patterns[p].weeklyTrips;
      if (score > bestScore) {
        bestScore = score;
        best = p;
      }
    }
    if (best == kNone) break;
    take(best);
  }
  return chosen;
}

// The busiest core pattern, not a line itself, that is an express of the line: the line's
// kept stations where it calls.
void ChooseExpress(CoreLine& line, const Patterns& patterns, const std::vector<Mode>& modes,
                   const std::vector<int>& chosen) {
  const Pattern& pattern = patterns.patterns[line.pattern];
  // The express may come from another core route than the line's own, as long as that pattern was
  // not chosen as a line.
  for (std::size_t q = 0; q < patterns.patterns.size(); ++q) {
    const Pattern& other = patterns.patterns[q];
    if (modes[other.route] != Mode::kCore ||
        std::find(chosen.begin(), chosen.end(), int(q)) != chosen.end() ||
        !IsExpressOf(other.stations, pattern.stations)) {
      continue;
    }
    if (line.expressPattern == kNone ||
        other.weeklyTrips > patterns.patterns[line.expressPattern].weeklyTrips) {
      line.expressPattern = int(q);
    }
  }
  if (line.expressPattern == kNone) return;
  const auto& calls = patterns.patterns[line.expressPattern].stations;
  for (const int station : line.stations) {
    if (std::find(calls.begin(), calls.end(), station) != calls.end())
      line.express.push_back(station);
  }
  // An express needs two stops, and stops that it passes.
  if (line.express.size() < 2 || line.express.size() == line.stations.size()) {
    // Only the busiest express is tried: when the cut leaves it too few stops, or only stations
    // where it calls, no quieter pattern is looked at.
    line.express.clear();
    line.expressPattern = kNone;
  }
}

}  // namespace

std::string CommonestHeadsign(const Patterns& patterns, int route, int direction) {
  // Trips are summed over all patterns of the route and direction, as one sign can appear on
  // several: 30 and 25 trips together beat 40 for another sign. The map is sorted, so a tie goes
  // to the sign that sorts first.
  std::map<std::string, std::int64_t> counts;
  for (const Pattern& pattern : patterns.patterns) {
    if (pattern.route != route || pattern.direction != direction) continue;
    for (const auto& [headsign, trips] : pattern.headsigns) counts[headsign] += trips;
  }
  std::string best;
  std::int64_t most = 0;
  for (const auto& [headsign, trips] : counts) {
    if (trips > most) {
      most = trips;
      best = headsign;
    }
  }
  return best;
}

CoreChoice ChooseCoreLines(const Feed& feed, const Patterns& patterns,
                           const std::vector<Mode>& modes, const ImportRules& rules,
                           const std::vector<std::int64_t>& departures,
                           const std::vector<int>& otherRoutesAt) {
  const std::vector<int> chosen = ChoosePatterns(feed, patterns, modes, rules);
  // A station shared with another chosen line or a bus-like route is a transfer.
  std::vector<int> sharing(departures.size(), -1);
  // The start at -1 cancels a pattern's own call: a station called at once by one chosen pattern
  // ends at 0, by two at 1. Two bus-like routes there then add 2.
  for (const int p : chosen) {
    for (const int station : patterns.patterns[p].stations) ++sharing[station];
  }
  for (std::size_t s = 0; s < sharing.size(); ++s) sharing[s] += otherRoutesAt[s];

  CoreChoice choice;
  std::set<int> chosenRoutes;
  for (const int p : chosen) {
    const Pattern& pattern = patterns.patterns[p];
    const TwoWay twoWay = TwoWayStops(patterns, p, BackPatterns(patterns, p));
    std::vector<int> usable = twoWay.positions;
    // With no way back, the route is reported and skipped, so there can be fewer lines than chosen
    // patterns. If the rules keep it, every position becomes usable and none is counted as one-way
    // only.
    if (twoWay.back == kNone) {
      if (!NamedBy(feed.routes[pattern.route], rules.keepOneWay)) {
        choice.oneWayRoutes.push_back(pattern.route);
        continue;
      }
      usable.clear();
      for (std::size_t i = 0; i < pattern.stations.size(); ++i) usable.push_back(int(i));
    }
    CoreLine line;
    line.route = pattern.route;
    line.pattern = p;
    line.oneWay = twoWay.back == kNone;
    line.exactReverse = twoWay.exactReverse;
    CutLine(line, pattern, usable, sharing, departures);
    // Must follow CutLine, as the express stops are picked from the kept stations; it also reads
    // line.pattern.
    ChooseExpress(line, patterns, modes, chosen);
    line.forwardSign = CommonestHeadsign(patterns, pattern.route, pattern.direction);
    // Subtracting from 1 swaps directions 0 and 1.
    line.backwardSign = CommonestHeadsign(patterns, pattern.route, 1 - pattern.direction);
    chosenRoutes.insert(pattern.route);
    choice.lines.push_back(std::move(line));
  }
  // One-way routes are passed over here because they have their own list, so the report gives a
  // single reason for each route.
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    if (modes[r] == Mode::kCore && patterns.routes[r].weeklyTrips > 0 &&
        !chosenRoutes.contains(int(r)) &&
        std::find(choice.oneWayRoutes.begin(), choice.oneWayRoutes.end(), int(r)) ==
            choice.oneWayRoutes.end()) {
      choice.unchosenRoutes.push_back(int(r));
    }
  }
  return choice;
}

}  // namespace qv::gtfs
