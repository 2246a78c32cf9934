#include "other_routes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "geo.h"
#include "pick_stops.h"
#include "shared_cuts.h"
#include "two_way.h"

namespace qv::gtfs {

namespace {

// A route's other pattern becomes a route of its own when it serves at least this many stops
// both ways that the patterns before it do not: one of fewer takes more records than it gives.
constexpr int kFewestNewStops = 4;
// Places by distance: one place for this many metres.
constexpr double kMetresPerPlace = 500;
// The highest place before the steps that keep places rising: 255 with 16 steps of one.
constexpr double kHighestPlace = 238;

bool IsBusLike(Mode mode) {
  return mode == Mode::kOther || mode == Mode::kSpecial || mode == Mode::kSpecial2;
}

// The route's most-run pattern in a direction; kNone when it has none.
int BusiestPattern(const Patterns& patterns, int route, int direction) {
  int best = kNone;
  for (std::size_t p = 0; p < patterns.patterns.size(); ++p) {
    const Pattern& pattern = patterns.patterns[p];
    if (pattern.route != route || (direction != kNone && pattern.direction != direction)) continue;
    // The strict comparison leaves a tie with the earlier pattern. A direction of kNone accepts
    // both directions.
    if (best == kNone || pattern.weeklyTrips > patterns.patterns[best].weeklyTrips) best = int(p);
  }
  return best;
}

// Chooses the direction by its total of trips first, then the busiest pattern within it. With
// patterns of 40 and 35 trips one way and a single one of 60 the other way, 75 beats 60 and the
// pattern of 40 is taken. A tie goes to direction 0. The direction indexes a two-element array, so
// it must be 0 or 1.
int MainPattern(const Patterns& patterns, int route) {
  std::int64_t trips[2] = {0, 0};
  for (const Pattern& pattern : patterns.patterns) {
    if (pattern.route == route) trips[pattern.direction] += pattern.weeklyTrips;
  }
  return BusiestPattern(patterns, route, trips[1] > trips[0] ? 1 : 0);
}

struct Candidate {
  int route = kNone;
  int partner = kNone;  // the mirror route that runs the other way
  int pattern = kNone;
  bool oneWay = false;        // kept by the rules though nothing runs the other way
  std::vector<int> usable;    // positions of the main pattern served both ways
  std::vector<int> stations;  // the main pattern's at those positions
  bool exactReverse = false;  // trips the other way call at the same stops, reversed
  std::int64_t weeklyTrips = 0;
  bool kept = false;     // named by keep_routes
  bool variant = false;  // another pattern of a route that is a candidate already
  int wanted = 0;        // the stops it may keep: all it has, up to 17
};

// Where a candidate's stop meets the rest of the city: the core, and the other candidates
// that call there.
class Sharing {
 public:
  Sharing(const std::vector<Candidate>& candidates, const CoreChoice& core, std::size_t count)
      : servedBy_(count), core_(count, false) {
    for (const CoreLine& line : core.lines) {
      for (const int station : line.stations) core_[station] = true;
    }
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      for (const int station : candidates[c].stations) servedBy_[station].insert(int(c));
    }
  }

  bool Core(int station) const { return core_[station]; }

  int Routes(int self, int station) const {
    return static_cast<int>(servedBy_[station].size()) -
           (servedBy_[station].contains(self) ? 1 : 0);
  }

 private:
  std::vector<std::set<int>> servedBy_;
  std::vector<bool> core_;
};

// Gives each kept stop a rising place counted from 1 at the first kept one. It expects kept to
// hold ascending positions in the pattern and at least one of them. Without times it measures the
// whole path through the stops left out as well, and reports that through byDistance.
std::vector<int> Places(const Pattern& pattern, const Stations& stations,
                        const std::vector<int>& kept, bool& byDistance) {
  std::vector<double> along(pattern.stations.size(), 0);
  byDistance = pattern.seconds.empty();
  for (std::size_t i = 1; i < along.size(); ++i) {
    if (!byDistance) {
      along[i] = pattern.seconds[i] / 60.0;
    } else {
      const Station& a = stations.stations[pattern.stations[i - 1]];
      const Station& b = stations.stations[pattern.stations[i]];
      along[i] = along[i - 1] + DistanceMetres(a.lat, a.lon, b.lat, b.lon) / kMetresPerPlace;
    }
  }
  // Times that run backwards in a faulty feed count as no time.
  for (std::size_t i = 1; i < along.size(); ++i) along[i] = std::max(along[i], along[i - 1]);
  const double total = along[kept.back()] - along[kept.front()];
  // Only long routes are squeezed: 300 minutes are scaled by 238/300, so the last stop lands on
  // 239, and short routes keep their true minutes.
  const double scale = total > kHighestPlace ? kHighestPlace / total : 1.0;
  std::vector<int> places;
  for (const int position : kept) {
    int place = 1 + static_cast<int>(std::lround((along[position] - along[kept.front()]) * scale));
    // Two stops at 5.2 and 5.4 minutes both round to place 6, so the second moves to 7.
    if (!places.empty()) place = std::max(place, places.back() + 1);
    places.push_back(place);
  }
  return places;
}

// Where each two routes that meet are to meet in the city: the station they share that the
// most routes call at, so that both keep the same stop. Per candidate: its junctions, with
// the number of routes that meet it there.
std::vector<std::map<int, int>> Junctions(const std::vector<Candidate>& candidates,
                                          std::size_t stationCount) {
  std::vector<std::vector<int>> at(stationCount);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    for (const int station : candidates[c].stations) at[station].push_back(int(c));
  }
  std::map<std::pair<int, int>, int> meeting;  // a pair of candidates: their station
  for (std::size_t station = 0; station < stationCount; ++station) {
    const std::vector<int>& routes = at[station];
    for (std::size_t i = 0; i < routes.size(); ++i) {
      for (std::size_t j = i + 1; j < routes.size(); ++j) {
        auto [it, added] = meeting.emplace(std::make_pair(routes[i], routes[j]), int(station));
        if (!added && at[it->second].size() < routes.size()) it->second = int(station);
      }
    }
  }
  std::vector<std::map<int, int>> junctions(candidates.size());
  for (const auto& [pair, station] : meeting) {
    ++junctions[pair.first][station];
    ++junctions[pair.second][station];
  }
  return junctions;
}

// The stops kept: the ends, the stops shared with the core, then with other routes, then the
// feed's timepoints, then spread evenly; only stops the route serves both ways.
std::vector<int> Principal(const Candidate& candidate, int self, const Pattern& pattern,
                           const Sharing& sharing, const std::map<int, int>& junctions,
                           bool useTimepoints) {
  const bool timepoints = useTimepoints && pattern.timepoints.size() == pattern.stations.size();
  StopTier core;
  StopTier meeting;
  StopTier shared;
  StopTier timed;
  StopTier all;
  for (const int i : candidate.usable) {
    const int station = pattern.stations[i];
    if (sharing.Core(station)) core.positions.push_back(i);
    if (const auto junction = junctions.find(station); junction != junctions.end()) {
      meeting.positions.push_back(i);
      meeting.weights.push_back(junction->second);
    }
    if (const int routes = sharing.Routes(self, station); routes > 0) {
      shared.positions.push_back(i);
      shared.weights.push_back(routes);
    }
    if (timepoints && pattern.timepoints[i]) timed.positions.push_back(i);
    all.positions.push_back(i);
  }
  return PickStopsAmong(candidate.usable, candidate.wanted, {core, meeting, shared, timed, all});
}

// Why a route that runs in the week is left out for when it runs, or "": the format can
// take a route out of the night or the weekend, never out of a weekday's day.
std::string PeriodFault(const RouteService& service) {
  if (!service.day) return "runs only at night (no trip between 06:00 and 20:00)";
  if (!service.weekday) return "runs only at weekends";
  if ((service.periods & PeriodBit(false, false)) == 0) {
    return "runs on weekdays only at night (no trip between 06:00 and 20:00)";
  }
  return {};
}

// The day-only and weekday-only flags that offer the route in as many periods as it runs in
// and in none it does not.
std::pair<bool, bool> PeriodFlags(std::uint8_t periods) {
  const std::uint8_t dayOnly = PeriodBit(false, false) | PeriodBit(false, true);
  const std::uint8_t weekdayOnly = PeriodBit(false, false) | PeriodBit(true, false);
  if ((periods & kEveryPeriod) == kEveryPeriod) return {false, false};
  if ((periods & dayOnly) == dayOnly) return {true, false};
  if ((periods & weekdayOnly) == weekdayOnly) return {false, true};
  return {true, true};
}

Candidate CandidateOf(const Patterns& patterns, int route, const TwoWay& twoWay) {
  Candidate candidate;
  candidate.route = route;
  candidate.pattern = MainPattern(patterns, route);
  const Pattern& main = patterns.patterns[candidate.pattern];
  candidate.usable = twoWay.positions;
  candidate.exactReverse = twoWay.exactReverse;
  for (const int i : candidate.usable) candidate.stations.push_back(main.stations[i]);
  candidate.weeklyTrips = patterns.routes[route].weeklyTrips;
  return candidate;
}

// A route that runs one way only, and another that runs its stops the other way (a morning
// route and its evening mirror): the partner that serves the most of its stops both ways,
// at least half of them.
TwoWay MirrorOf(const Patterns& patterns, int main, const std::vector<int>& mains,
                const std::vector<int>& oneWay, const std::vector<bool>& paired,
                const std::vector<Mode>& modes, const std::vector<std::vector<int>>& routesAt,
                int& partner) {
  const Pattern& pattern = patterns.patterns[main];
  std::set<int> near;
  for (const int station : pattern.stations) {
    for (const int other : routesAt[station]) near.insert(other);
  }
  TwoWay best;
  partner = kNone;
  for (const int other : near) {
    if (other == pattern.route || paired[other] || modes[other] != modes[pattern.route] ||
        std::find(oneWay.begin(), oneWay.end(), other) == oneWay.end()) {
      continue;
    }
    TwoWay twoWay = TwoWayStops(patterns, main, {mains[other]});
    if (2 * twoWay.positions.size() < pattern.stations.size() ||
        twoWay.positions.size() <= best.positions.size()) {
      continue;
    }
    best = std::move(twoWay);
    partner = other;
  }
  return best;
}

// The route's other patterns that serve stops both ways where the patterns before them do not
// (a branch, a detour some trips make), at least kFewestNewStops of them, the busiest first:
// each a candidate of its own.
// routePatterns: the route's patterns, the busiest first.
std::vector<Candidate> VariantsOf(const Patterns& patterns, const Candidate& main,
                                  const std::vector<int>& routePatterns) {
  std::set<int> covered(main.stations.begin(), main.stations.end());
  auto newStops = [&](const Pattern& pattern, const std::vector<int>& positions) {
    return std::count_if(positions.begin(), positions.end(),
                         [&](int i) { return !covered.contains(pattern.stations[i]); });
  };
  // The stations the route's trips call at in each direction.
  std::map<int, std::set<int>> served;
  for (const int p : routePatterns) {
    const Pattern& pattern = patterns.patterns[p];
    served[pattern.direction].insert(pattern.stations.begin(), pattern.stations.end());
  }
  auto servedBack = [&](int direction, int station) {
    return std::any_of(served.begin(), served.end(), [&](const auto& way) {
      return way.first != direction && way.second.contains(station);
    });
  };
  std::vector<Candidate> variants;
  for (const int other : routePatterns) {
    const Pattern& pattern = patterns.patterns[other];
    if (other == main.pattern) continue;
    // Its stops served both ways are among those the other direction calls at: most
    // patterns add too few even so.
    std::vector<int> both;
    for (std::size_t i = 0; i < pattern.stations.size(); ++i) {
      if (servedBack(pattern.direction, pattern.stations[i])) both.push_back(int(i));
    }
    if (newStops(pattern, both) < kFewestNewStops) continue;
    std::vector<int> backs;
    for (const int p : routePatterns) {
      if (patterns.patterns[p].direction != pattern.direction) backs.push_back(p);
    }
    const TwoWay twoWay = TwoWayStops(patterns, other, backs);
    if (twoWay.back == kNone || newStops(pattern, twoWay.positions) < kFewestNewStops) continue;
    Candidate variant = main;
    variant.pattern = other;
    variant.usable = twoWay.positions;
    variant.exactReverse = twoWay.exactReverse;
    variant.stations.clear();
    for (const int i : variant.usable) variant.stations.push_back(pattern.stations[i]);
    covered.insert(variant.stations.begin(), variant.stations.end());
    variant.weeklyTrips = pattern.weeklyTrips + patterns.patterns[twoWay.back].weeklyTrips;
    variant.variant = true;
    variant.wanted = std::min<int>(kMaxRouteStops, static_cast<int>(variant.usable.size()));
    variants.push_back(std::move(variant));
  }
  return variants;
}

// Every route that may become a city route, with the stops it serves both ways; the others
// are left out with the reason.
std::vector<Candidate> RouteCandidates(const Feed& feed, const Patterns& patterns,
                                       const std::vector<Mode>& modes, const ImportRules& rules,
                                       const Stations& stations,
                                       std::vector<DroppedRoute>& dropped) {
  std::vector<Candidate> candidates;
  std::vector<int> mains(feed.routes.size(), kNone);
  std::vector<int> oneWay;  // routes with no trip the other way, busiest first
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    if (!IsBusLike(modes[r])) continue;
    const int route = static_cast<int>(r);
    if (NamedBy(feed.routes[r], rules.dropRoutes)) {
      dropped.push_back({route, "dropped by the rules"});
      continue;
    }
    if (patterns.routes[r].weeklyTrips == 0) {
      dropped.push_back({route, "no trip in the week"});
      continue;
    }
    if (const std::string fault = PeriodFault(patterns.routes[r]);
        !fault.empty() && !NamedBy(feed.routes[r], rules.keepPeriods)) {
      dropped.push_back({route, fault});
      continue;
    }
    mains[r] = MainPattern(patterns, route);
    const TwoWay twoWay = TwoWayStops(patterns, mains[r], BackPatterns(patterns, mains[r]));
    if (twoWay.back == kNone) {
      oneWay.push_back(route);
      continue;
    }
    candidates.push_back(CandidateOf(patterns, route, twoWay));
  }
  std::stable_sort(oneWay.begin(), oneWay.end(), [&](int a, int b) {
    return patterns.routes[a].weeklyTrips > patterns.routes[b].weeklyTrips;
  });
  std::vector<std::vector<int>> routesAt(stations.stations.size());
  for (const int route : oneWay) {
    for (const int station : patterns.patterns[mains[route]].stations) {
      routesAt[station].push_back(route);
    }
  }
  std::vector<bool> paired(feed.routes.size(), false);
  for (const int route : oneWay) {
    if (paired[route]) continue;
    int partner = kNone;
    const TwoWay twoWay =
        MirrorOf(patterns, mains[route], mains, oneWay, paired, modes, routesAt, partner);
    if (partner != kNone) {
      paired[route] = paired[partner] = true;
      Candidate candidate = CandidateOf(patterns, route, twoWay);
      candidate.partner = partner;
      candidate.weeklyTrips += patterns.routes[partner].weeklyTrips;
      candidates.push_back(std::move(candidate));
    } else if (NamedBy(feed.routes[route], rules.keepOneWay)) {
      const Pattern& main = patterns.patterns[mains[route]];
      TwoWay all;
      for (std::size_t i = 0; i < main.stations.size(); ++i) all.positions.push_back(int(i));
      Candidate candidate = CandidateOf(patterns, route, all);
      candidate.oneWay = true;
      candidates.push_back(std::move(candidate));
    }
  }
  for (const int route : oneWay) {
    if (!paired[route] && !NamedBy(feed.routes[route], rules.keepOneWay)) {
      dropped.push_back({route, "runs one way only (no trip serves its stops the other way)"});
    }
  }
  for (Candidate& candidate : candidates) {
    candidate.kept = NamedBy(feed.routes[candidate.route], rules.keepRoutes);
    candidate.wanted = std::min<int>(kMaxRouteStops, static_cast<int>(candidate.usable.size()));
  }
  return candidates;
}

// A route that runs by day every day and on weekday nights, but not at weekend nights: no
// flags offer it in all three. It stays day only, and where there is room a second route of
// the same stops runs on weekdays, day and night.
void AddNightCopies(RouteChoice& choice) {
  const std::uint8_t weekdayNight = PeriodBit(true, false);
  int recordsUsed = 0;
  for (const CityRoute& route : choice.routes)
    recordsUsed += static_cast<int>(route.stations.size());
  const std::size_t routes = choice.routes.size();
  for (std::size_t r = 0; r < routes; ++r) {
    const CityRoute& route = choice.routes[r];
    if (!route.dayOnly || route.weekdayOnly || (route.periods & weekdayNight) == 0) continue;
    const int records = static_cast<int>(route.stations.size());
    if (recordsUsed + records > kRouteStopBudget ||
        choice.routes.size() >= static_cast<std::size_t>(kMaxRoutes)) {
      continue;
    }
    recordsUsed += records;
    CityRoute copy = route;
    copy.dayOnly = false;
    copy.weekdayOnly = true;
    copy.nightCopy = true;
    choice.routes.push_back(std::move(copy));
  }
}

// Each route's own choice among its stops (they all fit): the ends, the stops where it meets
// the core and the other routes, the timepoints, then stops spread evenly.
std::vector<std::vector<int>> OwnKept(const std::vector<Candidate>& candidates,
                                      const Patterns& patterns, const Stations& stations,
                                      const CoreChoice& core, bool useTimepoints) {
  const Sharing sharing(candidates, core, stations.stations.size());
  const std::vector<std::map<int, int>> junctions = Junctions(candidates, stations.stations.size());
  std::vector<std::vector<int>> kept;
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    kept.push_back(Principal(candidates[c], int(c), patterns.patterns[candidates[c].pattern],
                             sharing, junctions[c], useTimepoints));
  }
  return kept;
}

// The stops chosen for the whole network (see shared_cuts.h), as positions of each route's
// pattern.
std::vector<std::vector<int>> SharedKept(const std::vector<Candidate>& candidates,
                                         const Patterns& patterns, const Stations& stations,
                                         const CoreChoice& core) {
  std::vector<std::vector<int>> lists;
  for (const Candidate& candidate : candidates) lists.push_back(candidate.stations);
  std::vector<bool> coreStations(stations.stations.size(), false);
  for (const CoreLine& line : core.lines) {
    for (const int station : line.stations) coreStations[station] = true;
  }
  std::vector<std::vector<int>> kept =
      SharedCuts(lists, coreStations, StationDepartures(patterns, stations.stations.size()),
                 {.routeStops = kMaxRouteStops, .records = kRouteStopBudget});
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    for (int& i : kept[c]) i = candidates[c].usable[i];
  }
  return kept;
}

CityRoute CityRouteOf(const Candidate& candidate, const std::vector<int>& kept,
                      const Patterns& patterns, const std::vector<Mode>& modes,
                      const Stations& stations) {
  const Pattern& pattern = patterns.patterns[candidate.pattern];
  CityRoute route;
  route.route = candidate.route;
  route.mode = modes[candidate.route];
  for (std::size_t i = 0, k = 0; i < pattern.stations.size(); ++i) {
    const bool principal = k < kept.size() && kept[k] == static_cast<int>(i);
    (principal ? route.stations : route.dropped).push_back(pattern.stations[i]);
    if (!std::binary_search(candidate.usable.begin(), candidate.usable.end(), int(i))) {
      route.oneWayOnly.push_back(pattern.stations[i]);
    }
    k += principal ? 1 : 0;
  }
  route.places = Places(pattern, stations, kept, route.placesByDistance);
  route.partner = candidate.partner;
  route.oneWay = candidate.oneWay;
  route.exactReverse = candidate.exactReverse;
  route.variant = candidate.variant;
  // A ride back may be on the mirror: the route is offered when both run.
  const std::uint8_t periods =
      patterns.routes[candidate.route].periods &
      (candidate.partner == kNone ? kEveryPeriod : patterns.routes[candidate.partner].periods);
  std::tie(route.dayOnly, route.weekdayOnly) = PeriodFlags(periods);
  route.periods = periods;
  return route;
}

}  // namespace

// Counts main patterns only, so stops served just in the other direction add nothing. It knows no
// rules, so a route named in drop_routes still counts. Modes and patterns.routes must be in the
// same order.
std::vector<int> OtherRoutesAt(const Patterns& patterns, const std::vector<Mode>& modes,
                               std::size_t stationCount) {
  std::vector<int> count(stationCount, 0);
  for (std::size_t r = 0; r < modes.size(); ++r) {
    if (!IsBusLike(modes[r]) || patterns.routes[r].weeklyTrips == 0) continue;
    const int main = MainPattern(patterns, int(r));
    if (main == kNone) continue;
    for (const int station : patterns.patterns[main].stations) ++count[station];
  }
  return count;
}

RouteChoice ChooseRoutes(const Feed& feed, const Patterns& patterns, const std::vector<Mode>& modes,
                         const ImportRules& rules, const Stations& stations,
                         const CoreChoice& core) {
  RouteChoice choice;
  std::vector<Candidate> candidates =
      RouteCandidates(feed, patterns, modes, rules, stations, choice.dropped);
  int wanted = 0;
  for (const Candidate& candidate : candidates) wanted += candidate.wanted;
  // When the routes' stops do not all fit, the stops are chosen for the whole network, and a
  // route's other patterns may then hold what its main one does not.
  const bool shared = wanted > kRouteStopBudget;
  if (shared) {
    std::vector<std::vector<int>> routePatterns(feed.routes.size());
    for (std::size_t p = 0; p < patterns.patterns.size(); ++p) {
      routePatterns[patterns.patterns[p].route].push_back(int(p));
    }
    for (std::vector<int>& list : routePatterns) {
      std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        return patterns.patterns[a].weeklyTrips > patterns.patterns[b].weeklyTrips;
      });
    }
    const std::size_t mains = candidates.size();
    for (std::size_t c = 0; c < mains; ++c) {
      if (candidates[c].partner != kNone || candidates[c].oneWay) continue;
      for (Candidate& variant :
           VariantsOf(patterns, candidates[c], routePatterns[candidates[c].route])) {
        candidates.push_back(std::move(variant));
      }
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.kept != b.kept) return a.kept;
                     return a.weeklyTrips > b.weeklyTrips;
                   });
  auto dropLast = [&](const std::string& why) {
    if (!candidates.back().variant) choice.dropped.push_back({candidates.back().route, why});
    candidates.pop_back();
  };
  while (candidates.size() > static_cast<std::size_t>(kMaxRoutes)) {
    dropLast("over the 600 routes, with fewer trips than the routes kept");
  }
  const std::string overBudget =
      "over the 1,500 route stops, with fewer trips than the routes kept";
  auto endsTotal = [&] {
    int total = 0;
    for (const Candidate& c : candidates) total += std::min(c.wanted, 2);
    return total;
  };
  while (endsTotal() > kRouteStopBudget) dropLast(overBudget);

  const std::vector<std::vector<int>> kept =
      shared ? SharedKept(candidates, patterns, stations, core)
             : OwnKept(candidates, patterns, stations, core, feed.hasTimepoints);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const Candidate& candidate = candidates[c];
    if (kept[c].size() < 2) {
      if (!candidate.variant) choice.dropped.push_back({candidate.route, overBudget});
      continue;
    }
    choice.routes.push_back(CityRouteOf(candidate, kept[c], patterns, modes, stations));
  }
  AddNightCopies(choice);
  return choice;
}

}  // namespace qv::gtfs
