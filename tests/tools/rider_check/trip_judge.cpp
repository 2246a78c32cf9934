/*
 * Judges one answered trip against the feed by carrying forward the set of stations where the
 * rider could be standing. Each leg is turned into the runs of feed trip patterns that could be
 * meant by it, and these are narrowed by period, shown number and shown stop count, then by
 * whether the rider can get to the boarding station. The alighting stations of the surviving runs
 * become the starting set for the next leg. The first step that leaves nothing decides the fault,
 * so the order of the checks determines which reason is reported.
 */
#include "trip_judge.h"

#include <algorithm>

namespace qv::rider {

namespace {

// A city keeps this many characters of a route text when it loads.
constexpr std::size_t kLoadedRouteText = 3;

// Binary search, so the list must be in ascending order; the station lists from the mapping are
// passed here unsorted by this code and have to arrive that way.
bool Holds(const std::vector<int>& sorted, int value) {
  return std::binary_search(sorted.begin(), sorted.end(), value);
}

template <typename T, typename Keep>
void KeepOnly(std::vector<T>& items, Keep keep) {
  std::erase_if(items, [&](const auto& item) { return !keep(item); });
}

std::string LegText(const AnsweredLeg& leg) {
  const std::string ride =
      leg.network == Network::kCore ? "line " + std::to_string(leg.line) : "No. " + leg.route;
  return ride + " " + leg.board + " -> " + leg.alight;
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return "none";
    case Fault::kUnknownStop:
      return "unknown stop";
    case Fault::kUnknownRoute:
      return "unknown route";
    case Fault::kNoSuchRide:
      return "no such ride";
    case Fault::kAgainstDirection:
      return "against direction";
    case Fault::kOutOfPeriod:
      return "out of period";
    case Fault::kRouteNumber:
      return "route number";
    case Fault::kStopCount:
      return "stop count";
    case Fault::kNoChange:
      return "no change";
    case Fault::kWrongEnds:
      return "wrong ends";
    case Fault::kProgramStopped:
      return "program stopped";
    case Fault::kUnreadable:
      return "unreadable answer";
  }
  return "?";
}

// Texts that agree in their first three characters share one entry: "1012" and "1013" both go
// under "101", which then holds the feed routes of both. The merged list may name a route twice;
// that only repeats runs, and Judge drops repeated stations.
TripJudge::TripJudge(const FeedReference& reference, const CityMapping& mapping,
                     const CityTerms& terms)
    : reference_(reference), mapping_(mapping), terms_(terms) {
  patternsOfRoute_.resize(reference.feed.routes.size());
  for (std::size_t p = 0; p < reference.patterns.size(); ++p) {
    patternsOfRoute_[static_cast<std::size_t>(reference.patterns[p].route)].push_back(
        static_cast<int>(p));
  }
  for (const auto& [text, routes] : mapping.routes) {
    std::vector<int>& shown = routesByShownText_[text.substr(0, kLoadedRouteText)];
    shown.insert(shown.end(), routes.begin(), routes.end());
    std::sort(shown.begin(), shown.end());
  }
}

const std::vector<int>* TripJudge::StationsOf(std::string_view name) const {
  const auto found = mapping_.stations.find(Lowered(name));
  return found == mapping_.stations.end() ? nullptr : &found->second;
}

// A core line takes the first of its names that the mapping holds, looked up by full text. Other
// legs are looked up in lower case among the shortened texts, so one text may give several routes.
const std::vector<int>* TripJudge::RoutesOf(const AnsweredLeg& leg) const {
  if (leg.network == Network::kCore) {
    if (leg.line < 1 || leg.line > kMaxLines) return nullptr;
    for (const std::string& name : terms_.lineNames[static_cast<std::size_t>(leg.line)]) {
      const auto found = mapping_.routes.find(name);
      if (found != mapping_.routes.end()) return &found->second;
    }
    return nullptr;
  }
  const auto found = routesByShownText_.find(Lowered(leg.route));
  return found == routesByShownText_.end() ? nullptr : &found->second;
}

// Collects every boarding and alighting pair, not just the first, because a pattern may pass a
// station twice. With stations 5, 7, 5, 9, from 5 to 9 gives runs of 3 stops and of 1 stop, and
// either may be the one told.
std::vector<TripJudge::Run> TripJudge::RunsBetween(const std::vector<int>& routes,
                                                   const std::vector<int>& from,
                                                   const std::vector<int>& to) const {
  std::vector<Run> runs;
  for (int route : routes) {
    for (int p : patternsOfRoute_[static_cast<std::size_t>(route)]) {
      const std::vector<int>& stations = reference_.patterns[static_cast<std::size_t>(p)].stations;
      for (std::size_t i = 0; i < stations.size(); ++i) {
        if (!Holds(from, stations[i])) continue;
        for (std::size_t j = i + 1; j < stations.size(); ++j) {
          if (Holds(to, stations[j])) {
            runs.push_back({route, stations[i], stations[j], static_cast<int>(j - i)});
          }
        }
      }
    }
  }
  return runs;
}

std::string TripJudge::RouteName(int route) const {
  const gtfs::Route& r = reference_.feed.routes[static_cast<std::size_t>(route)];
  return r.shortName.empty() ? "route " + r.id : r.shortName;
}

// On kNone, `runs` holds at least one run that passed every check, which Judge goes on to narrow;
// after a fault it is of no use.
TripVerdict TripJudge::JudgeLeg(const AnsweredLeg& leg, Periods period,
                                std::vector<Run>& runs) const {
  const std::string what = LegText(leg) + ": ";
  const std::vector<int>* routes = RoutesOf(leg);
  if (!routes) return {Fault::kUnknownRoute, what + "routes.csv names no feed route for it"};
  const std::vector<int>* board = StationsOf(leg.board);
  const std::vector<int>* alight = StationsOf(leg.alight);
  if (!board || !alight) {
    return {Fault::kUnknownStop,
            what + "stops.csv names no feed stop \"" + (board ? leg.alight : leg.board) + "\""};
  }
  runs = RunsBetween(*routes, *board, *alight);
  if (runs.empty()) {
    // Asking again with the ends swapped separates a ride told backwards from one that does not
    // exist.
    if (!RunsBetween(*routes, *alight, *board).empty()) {
      return {Fault::kAgainstDirection, what + "its trips run only the other way"};
    }
    return {Fault::kNoSuchRide, what + "no trip of it runs between the two"};
  }
  KeepOnly(runs, [&](const Run& run) {
    return (reference_.routePeriods[static_cast<std::size_t>(run.route)] & period) != 0;
  });
  if (runs.empty()) return {Fault::kOutOfPeriod, what + "the route does not run then"};
  if (terms_.NumberShown(leg.network)) {
    // The filter may empty `runs`, so a copy is kept to name what the feed has instead. A leg
    // shown as "101" that was matched to a route numbered "1012" fails here with "the bus shows
    // 1012".
    const std::vector<Run> all = runs;
    KeepOnly(runs, [&](const Run& run) {
      return Lowered(reference_.feed.routes[static_cast<std::size_t>(run.route)].shortName) ==
             Lowered(leg.route);
    });
    if (runs.empty()) {
      return {Fault::kRouteNumber, what + "the bus shows " + RouteName(all.front().route)};
    }
  }
  if (terms_.CountShown(leg.network)) {
    const std::vector<Run> all = runs;
    KeepOnly(runs, [&](const Run& run) { return run.stops == leg.stops; });
    if (runs.empty()) {
      return {Fault::kStopCount, what + std::to_string(leg.stops) +
                                     " stops told, the trip passes " +
                                     std::to_string(all.front().stops)};
    }
  }
  return {};
}

// A trip without legs skips the loop and is valid only if the start and destination are themselves
// within a change of each other.
TripVerdict TripJudge::Judge(const Ask& ask, const AnsweredTrip& trip) const {
  const std::vector<int>* start = StationsOf(ask.start);
  const std::vector<int>* dest = StationsOf(ask.dest);
  if (!start || !dest) {
    return {Fault::kUnknownStop,
            "stops.csv names no feed stop \"" + (start ? ask.dest : ask.start) + "\""};
  }
  const Periods period = PeriodBit(ask.night, ask.weekend);
  std::vector<int> at = *start;  // where the rider may be: stations, sorted
  for (std::size_t k = 0; k < trip.size(); ++k) {
    std::vector<Run> runs;
    TripVerdict verdict = JudgeLeg(trip[k], period, runs);
    if (verdict.fault != Fault::kNone) return verdict;
    // The first leg is held to the same rule as a change, so a rider may walk from the start to a
    // nearby boarding station.
    KeepOnly(runs, [&](const Run& run) {
      return std::any_of(at.begin(), at.end(),
                         [&](int station) { return reference_.CanChange(station, run.board); });
    });
    if (runs.empty()) {
      // The first leg has no leg before it to name, hence its own fault and text.
      if (k == 0) return {Fault::kWrongEnds, LegText(trip[k]) + ": not from " + ask.start};
      return {Fault::kNoChange,
              LegText(trip[k - 1]) + " then " + LegText(trip[k]) + ": no change between them"};
    }
    // All surviving alighting stations are kept, since the next leg may connect from only one of
    // them. Runs ending at 12, 9 and 12 leave 9 and 12; the sort is what lets unique remove the
    // repeat.
    at.clear();
    for (const Run& run : runs) at.push_back(run.alight);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
  }
  const bool arrives = std::any_of(at.begin(), at.end(), [&](int station) {
    return std::any_of(dest->begin(), dest->end(),
                       [&](int d) { return reference_.CanChange(station, d); });
  });
  if (!arrives) {
    return {Fault::kWrongEnds, (trip.empty() ? std::string("no ride") : LegText(trip.back())) +
                                   ": not to " + ask.dest};
  }
  return {};
}

}  // namespace qv::rider
