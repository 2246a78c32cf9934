#include "opposite_sides.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "geo.h"

namespace qv::gtfs {

namespace {

// Per route and direction, its most-run pattern.
std::map<std::pair<int, int>, int> BusiestPatterns(const Patterns& patterns) {
  std::map<std::pair<int, int>, int> busiest;
  for (std::size_t p = 0; p < patterns.patterns.size(); ++p) {
    const Pattern& pattern = patterns.patterns[p];
    auto [at, added] = busiest.emplace(std::make_pair(pattern.route, pattern.direction), int(p));
    if (!added && pattern.weeklyTrips > patterns.patterns[at->second].weeklyTrips) {
      at->second = int(p);
    }
  }
  return busiest;
}

// Each station's other side (kNone for none), with a report line for each pair.
struct Sides {
  std::vector<int> partner;
  std::vector<std::string> joined;
};

// Where a route's busiest patterns each way call at different stations within a walk at the
// same point of the route.
void SidesOfRoutes(const Feed& feed, const Patterns& patterns,
                   const std::map<std::pair<int, int>, int>& busiest, const Stations& stations,
                   Sides& sides) {
  std::vector<int>& partner = sides.partner;
  const std::size_t count = stations.stations.size();
  // Per station: the last route whose patterns call there one way (onOne) or back (onOther).
  std::vector<int> onOne(count, kNone);
  std::vector<int> onOther(count, kNone);
  int visit = 0;
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    const auto there = busiest.find({int(r), 0});
    const auto back = busiest.find({int(r), 1});
    if (there == busiest.end() || back == busiest.end()) continue;
    const std::vector<int>& one = patterns.patterns[there->second].stations;
    const std::vector<int>& other = patterns.patterns[back->second].stations;
    ++visit;
    for (const int station : one) onOne[station] = visit;
    for (const int station : other) onOther[station] = visit;
    for (const int station : other) {
      if (onOne[station] == visit || partner[station] != kNone) continue;
      const Station& from = stations.stations[station];
      double nearest = kSameStationMetres;
      int best = kNone;
      for (const int candidate : one) {
        if (onOther[candidate] == visit || partner[candidate] != kNone) continue;
        const Station& to = stations.stations[candidate];
        // The north-south distance alone is no more than the whole: most are passed on it.
        if (std::abs(to.lat - from.lat) * kRadians * kEarthRadius > nearest) continue;
        const double metres = DistanceMetres(from.lat, from.lon, to.lat, to.lon);
        if (metres > nearest || !WithinAWalk(from, to)) continue;
        nearest = metres;
        best = candidate;
      }
      if (best == kNone) continue;
      partner[station] = best;
      partner[best] = station;
      sides.joined.push_back(
          "\"" + stations.stations[best].clean + "\" and \"" + stations.stations[station].clean +
          "\": the two sides of the street of route " + RouteName(feed.routes[r]));
    }
  }
}

// A route that runs one way only and one that runs the same way back on the other side of
// the street (a morning route and its evening mirror): their busiest patterns call at as
// many stations, and each of the one's lies within a walk of the other's at the same place
// from the far end (or is the same). Nothing is joined unless every station pairs up so.
void SidesOfMirrors(const Feed& feed, const Patterns& patterns,
                    const std::map<std::pair<int, int>, int>& busiest, const Stations& stations,
                    Sides& sides) {
  std::vector<int> oneWay(feed.routes.size(), kNone);  // per route: its busiest pattern
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    const auto there = busiest.find({int(r), 0});
    const auto back = busiest.find({int(r), 1});
    if ((there == busiest.end()) != (back == busiest.end())) {
      oneWay[r] = (there != busiest.end() ? there : back)->second;
    }
  }
  std::vector<bool> paired(feed.routes.size(), false);
  auto pairsOf = [&](const std::vector<int>& one, const std::vector<int>& other) {
    std::vector<std::pair<int, int>> pairs;
    if (one.size() != other.size() || one.size() < 2) return pairs;
    for (std::size_t i = 0; i < one.size(); ++i) {
      const int from = one[i];
      const int to = other[other.size() - 1 - i];
      if (from == to) continue;
      const bool crossed = std::find(other.begin(), other.end(), from) != other.end() ||
                           std::find(one.begin(), one.end(), to) != one.end();
      if (crossed || sides.partner[from] != kNone || sides.partner[to] != kNone ||
          !WithinAWalk(stations.stations[from], stations.stations[to])) {
        return std::vector<std::pair<int, int>>();
      }
      pairs.emplace_back(from, to);
    }
    return pairs;
  };
  for (std::size_t a = 0; a < feed.routes.size(); ++a) {
    if (oneWay[a] == kNone || paired[a]) continue;
    const std::vector<int>& one = patterns.patterns[oneWay[a]].stations;
    for (std::size_t b = a + 1; b < feed.routes.size(); ++b) {
      if (oneWay[b] == kNone || paired[b] || feed.routes[b].type != feed.routes[a].type) continue;
      const auto pairs = pairsOf(one, patterns.patterns[oneWay[b]].stations);
      if (pairs.empty()) continue;
      paired[a] = paired[b] = true;
      for (const auto& [from, to] : pairs) {
        sides.partner[from] = to;
        sides.partner[to] = from;
        sides.joined.push_back("\"" + stations.stations[from].clean + "\" and \"" +
                               stations.stations[to].clean + "\": the two sides of the street of " +
                               RouteName(feed.routes[a]) + " and its mirror " +
                               RouteName(feed.routes[b]));
      }
      break;
    }
  }
}

}  // namespace

Stations JoinOppositeSides(const Feed& feed, const Patterns& patterns, Stations stations) {
  const auto busiest = BusiestPatterns(patterns);
  const std::size_t count = stations.stations.size();
  Sides sides;
  sides.partner.assign(count, kNone);
  sides.joined = std::move(stations.joined);
  SidesOfRoutes(feed, patterns, busiest, stations, sides);
  SidesOfMirrors(feed, patterns, busiest, stations, sides);
  const std::vector<int>& partner = sides.partner;
  // The first of a pair in station order is the one kept; the other joins it.
  std::vector<int> renumbered(count, kNone);
  Stations joined;
  joined.joined = std::move(sides.joined);
  joined.transliterated = std::move(stations.transliterated);
  for (std::size_t s = 0; s < count; ++s) {
    const int other = partner[s];
    if (other != kNone && other < int(s)) {
      const int into = renumbered[other];
      renumbered[s] = into;
      Station& station = joined.stations[into];
      const Station& side = stations.stations[s];
      const int total = station.feedStops + side.feedStops;
      station.lat = (station.lat * station.feedStops + side.lat * side.feedStops) / total;
      station.lon = (station.lon * station.feedStops + side.lon * side.feedStops) / total;
      station.feedStops = total;
      station.points.insert(station.points.end(), side.points.begin(), side.points.end());
      continue;
    }
    renumbered[s] = static_cast<int>(joined.stations.size());
    joined.stations.push_back(std::move(stations.stations[s]));
  }
  joined.ofStop = stations.ofStop;
  for (int& station : joined.ofStop) {
    if (station != kNone) station = renumbered[station];
  }
  return joined;
}

}  // namespace qv::gtfs
