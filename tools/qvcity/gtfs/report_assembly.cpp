/*
 * Flattens the import's choices into the texts and counts of an ImportReport. ReportOf copies the
 * totals, then walks core lines, city routes and feed routes, and hands over to two helpers that
 * append the sentences on directions, periods, numbers and stop counts. It decides nothing about
 * the city itself and only reads its inputs. Several lists are matched by index alone: the
 * source's lines with the core lines, the route texts with the city routes, and the modes and
 * route services with the feed's routes.
 */
#include "report_assembly.h"

#include <set>

#include "feed_values.h"

namespace qv::gtfs {

namespace {

// Stations the city does not use have no stored name: they are shown as they would be cut.
std::vector<std::string> CutNames(const Stations& stations, const std::vector<int>& dropped) {
  std::vector<std::string> names;
  for (const int station : dropped) names.push_back(CutStopName(stations.stations[station].clean));
  return names;
}

// Appends to the oneWay, periods and patterns lists of the report. The tests on a route are
// independent of each other, so one route can add several lines, for example one for its mirror
// and one for the stops left out.
void AddOneWayAndPeriods(const Feed& feed, const ImportRules& rules, const ImportChoices& choices,
                         ImportReport& report) {
  for (std::size_t r = 0; r < choices.routes.routes.size(); ++r) {
    const CityRoute& route = choices.routes.routes[r];
    const std::string name = RouteName(feed.routes[route.route]);
    // The feed name is the same as that of the route it varies, so the line also gives the route
    // text, which is found at the same index.
    if (route.variant) {
      report.patterns.push_back(name + ": " + std::to_string(route.stations.size()) +
                                " stops of another of its patterns as route " +
                                choices.texts.texts[r]);
    }
    if (route.partner != kNone) {
      report.oneWay.push_back(name + " joined with its mirror " +
                              RouteName(feed.routes[route.partner]) + " (one route)");
    }
    if (route.oneWay) {
      report.oneWay.push_back(name +
                              ": kept by keep_one_way though it runs one way only; riders may "
                              "be sent against its direction");
    }
    if (!route.oneWayOnly.empty()) {
      report.oneWay.push_back(name + ": " + std::to_string(route.oneWayOnly.size()) +
                              " stops served one way only left out");
    }
    if (route.nightCopy) {
      report.periods.push_back(name +
                               ": a second route for its weekday nights (no flags offer a "
                               "route by day every day and at night on weekdays only)");
    }
    // Tested on the feed route, so a night copy or a variant repeats the line of the route it
    // shares the id with.
    if (NamedBy(feed.routes[route.route], rules.keepPeriods)) {
      report.periods.push_back(name +
                               ": kept by keep_periods; it may be offered when it "
                               "does not run");
    }
  }
  for (const int route : choices.partTimeCore) {
    report.periods.push_back(RouteName(feed.routes[route]) +
                             ": a rail route, not a core line: it does not run at every hour "
                             "of every day, and only routes can say when they run");
  }
  for (const CoreLine& line : choices.core.lines) {
    if (line.oneWay) {
      report.oneWay.push_back(RouteName(feed.routes[line.route]) +
                              ": kept by keep_one_way though it runs one way only");
    }
  }
  // These routes have no entry among the core lines, so they are told from their own list.
  for (const int route : choices.core.oneWayRoutes) {
    report.oneWay.push_back(RouteName(feed.routes[route]) + ": left out, runs one way only");
  }
  for (const DroppedRoute& dropped : choices.routes.dropped) {
    const std::string name = RouteName(feed.routes[dropped.route]);
    // The reason is recognised by the opening words of its text. If that wording changes where the
    // reason is made, the route silently disappears from these two lists; reasons with other
    // openings appear only among the dropped routes.
    if (dropped.why.starts_with("runs one way")) {
      report.oneWay.push_back(name + ": left out, " + dropped.why);
    } else if (dropped.why.starts_with("runs only")) {
      report.periods.push_back(name + ": left out, " + dropped.why);
    }
  }
  int dayOnly = 0;
  int weekdayOnly = 0;
  for (const CityRoute& route : choices.routes.routes) {
    dayOnly += route.dayOnly ? 1 : 0;
    weekdayOnly += route.weekdayOnly ? 1 : 0;
  }
  // Written even when both counts are 0, so the periods list has at least this line. A route with
  // both flags counts in each number.
  report.periods.push_back(std::to_string(dayOnly) + " routes day only, " +
                           std::to_string(weekdayOnly) + " weekdays only");
}

void AddNumbersAndCounts(const city::GeneralSource& general, ImportReport& report) {
  auto numbers = [&](const std::string& system, bool hidden) {
    // A system without a name gets no line.
    if (system.empty()) return;
    report.numbers.push_back(
        system + (hidden ? ": numbers hidden, a route text is not the number on the vehicle "
                           "(the terminal names guide)"
                         : ": numbers shown, every route text is the feed's number"));
  };
  // Only the two route systems are told about here, while the stop counts below cover the core as
  // well.
  numbers(general.otherName, general.hideOtherRouteNumbers);
  numbers(general.specialName, general.hideSpecialRouteNumbers);
  auto counts = [&](const std::string& system, bool hidden) {
    if (system.empty()) return;
    report.counts.push_back(system + (hidden ? ": hidden, the city holds only some stops of "
                                               "a route"
                                             : ": shown, true for every ride"));
  };
  counts(general.coreName, general.hideCoreStopCount);
  counts(general.otherName, general.hideOtherStopCount);
  counts(general.specialName, general.hideSpecialStopCount);
}

}  // namespace

// Expects the finished choices together with the source built from them: source.lines needs an
// entry for each core line, and texts.texts one for each city route, in the same order.
ImportReport ReportOf(const Feed& feed, const ImportRules& rules, const ImportChoices& choices,
                      const city::CitySource& source, bool namedByOperator) {
  const ServiceWeek& week = choices.week;
  const Stations& stations = choices.stations;
  const Patterns& patterns = choices.patterns;
  const CoreChoice& core = choices.core;
  const RouteChoice& routes = choices.routes;
  const RouteTexts& texts = choices.texts;
  const StationNames& names = choices.names;
  const std::vector<Mode>& modes = choices.modes;
  ImportReport report;
  report.systemName = source.general.systemName;
  report.namedByOperator = namedByOperator;
  report.weekOf = DateText(week.monday);
  report.weekDepartures = week.trips;
  report.feedStops = static_cast<int>(feed.stops.size());
  report.feedRoutes = static_cast<int>(feed.routes.size());
  report.feedTrips = static_cast<int>(feed.trips.size());
  report.stations = static_cast<int>(stations.stations.size());
  report.warnings = feed.warnings;
  report.skipped = feed.skipped;
  report.joined = stations.joined;
  report.transliterated = stations.transliterated;
  report.notes = feed.notes;
  // A set, so that a station shared by lines counts once: lines of 20 and 15 stations with 3 in
  // common give 32.
  std::set<int> coreStations;
  for (std::size_t l = 0; l < core.lines.size(); ++l) {
    const CoreLine& line = core.lines[l];
    ReportedLine entry;
    entry.title = source.lines[l].title;
    entry.stations = static_cast<int>(line.stations.size());
    entry.dropped = CutNames(stations, line.dropped);
    entry.express = static_cast<int>(line.express.size());
    // expressPattern is an index into the patterns, not a route number, so the route's name is
    // reached through the pattern.
    if (line.expressPattern != kNone) {
      entry.expressFrom = RouteName(feed.routes[patterns.patterns[line.expressPattern].route]);
    }
    coreStations.insert(line.stations.begin(), line.stations.end());
    report.lines.push_back(std::move(entry));
  }
  report.coreStations = static_cast<int>(coreStations.size());
  // True when the lines reach the limit exactly, which tells the reader that the limit may be why
  // routes are listed as unchosen.
  report.coreFull = static_cast<int>(core.lines.size()) == kMaxCoreLines;
  for (const int route : core.unchosenRoutes)
    report.unchosenCore.push_back(RouteName(feed.routes[route]));
  for (std::size_t r = 0; r < routes.routes.size(); ++r) {
    const CityRoute& route = routes.routes[r];
    // The trips are the feed route's whole week over seven days, so 100 a week shows as about 14.3
    // a day. They cover all its patterns but not those of a mirror partner, and a variant shows
    // the same figure as the route it comes from.
    report.routes.push_back({.text = texts.texts[r],
                             .feedName = RouteName(feed.routes[route.route]),
                             .mode = ModeName(route.mode),
                             .stops = static_cast<int>(route.stations.size()),
                             .dropped = CutNames(stations, route.dropped),
                             .tripsPerDay = patterns.routes[route.route].weeklyTrips / 7.0,
                             .dayOnly = route.dayOnly,
                             .weekdayOnly = route.weekdayOnly,
                             .placesByDistance = route.placesByDistance});
    // A sum over routes, not a count of distinct stations: a station on two routes adds 2, unlike
    // coreStations above.
    report.routeStops += static_cast<int>(route.stations.size());
  }
  for (const DroppedRoute& dropped : routes.dropped) {
    report.droppedRoutes.emplace_back(RouteName(feed.routes[dropped.route]), dropped.why);
  }
  // Goes over the feed's routes rather than the chosen ones, because routes without a mode are
  // known only from `modes`.
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    if (modes[r] == Mode::kNone) {
      // A route named by the drop rules is reported as such even if its type would not be carried
      // either.
      report.droppedRoutes.emplace_back(
          RouteName(feed.routes[r]),
          NamedBy(feed.routes[r], rules.dropRoutes)
              ? "dropped by the rules"
              : "route_type " + std::to_string(feed.routes[r].type) + " is not carried");
    }
    // Outside the test above, so loops are told for routes that were left out too. The number
    // counts trips of the feed, not departures in the week.
    if (patterns.routes[r].loops > 0) {
      const int loops = patterns.routes[r].loops;
      report.loops.push_back(RouteName(feed.routes[r]) + ": " + std::to_string(loops) +
                             (loops == 1 ? " trip" : " trips"));
    }
  }
  for (const RenamedRoute& renamed : texts.renamed)
    report.renamedRoutes.emplace_back(renamed.feedName, renamed.text);
  report.specialLetter = texts.specialLetter;
  report.special2Letter = texts.special2Letter;
  report.cutNames = names.cut;
  report.toldApart = names.told;
  for (const city::NearPair& pair : source.general.near) {
    report.nearPairs.push_back("\"" + pair.first + "\" - \"" + pair.second + "\"");
  }
  for (const city::NamedStop& stop : source.general.noTurn)
    report.noTurn.push_back("\"" + stop.name + "\"");
  AddOneWayAndPeriods(feed, rules, choices, report);
  AddNumbersAndCounts(source.general, report);
  // Counts the stations with a stored name, unlike report.stations, which counts all the feed's
  // stations.
  report.keptStations = static_cast<int>(names.names.size());
  // The station left out is shown by its cut name, the one that stands in for it by its stored
  // name. The lookup uses at(), so `nearest` must be a station that has a stored name.
  for (const auto& [station, nearest] : choices.nearestKept) {
    report.leftOut.push_back("\"" + CutStopName(stations.stations[station].clean) + "\" -> \"" +
                             names.names.at(nearest) + "\"");
  }
  report.aliases = static_cast<int>(choices.aliases.aliases.size());
  report.aliasesUnspent = choices.aliases.unspent;
  report.nearUnspent = choices.near.unspent;
  return report;
}

}  // namespace qv::gtfs
