#include "gtfs_import.h"

#include <map>
#include <set>
#include <string>

#include "ascii_folding.h"
#include "city_assembly.h"
#include "feed_values.h"
#include "import_choices.h"
#include "import_error.h"
#include "opposite_sides.h"
#include "report_assembly.h"

namespace qv::gtfs {

namespace {

// Per station the city uses: the texts of the lines and routes that serve it, to tell
// equal names apart.
std::map<int, std::set<std::string>> ServedBy(const Feed& feed, const CoreChoice& core,
                                              const RouteChoice& routes, const RouteTexts& texts) {
  std::map<int, std::set<std::string>> served;
  for (const CoreLine& line : core.lines) {
    const Route& route = feed.routes[line.route];
    const std::string label = PlainTitle(route.shortName.empty() ? route.id : route.shortName, 8);
    for (const int station : line.stations) served[station].insert(label);
  }
  // texts.texts runs parallel to routes.routes, so one index serves both.
  for (std::size_t r = 0; r < routes.routes.size(); ++r) {
    for (const int station : routes.routes[r].stations) served[station].insert(texts.texts[r]);
  }
  return served;
}

}  // namespace

ImportedCity ImportCity(const Feed& feed, const ImportSettings& settings) {
  const ImportRules& rules = settings.rules;
  ImportChoices choices;
  choices.week = ChooseServiceWeek(feed, settings.date);
  choices.stations = GroupStations(feed, rules.names);
  // The sides of a street are found from the trips, then the trips are grouped again.
  const Patterns sides = BuildPatterns(feed, choices.stations, choices.week);
  choices.stations = JoinOppositeSides(feed, sides, std::move(choices.stations));
  const std::size_t stationCount = choices.stations.stations.size();
  choices.patterns = BuildPatterns(feed, choices.stations, choices.week);
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    const Route& route = feed.routes[r];
    // A core route the rules drop is dropped as a bus-like route would be. A core line runs at
    // every hour of every day to a rider: a route that does not is a rail route, whose day
    // and weekday flags the searches heed.
    Mode mode = ModeOf(route.type, rules);
    if (mode == Mode::kCore && NamedBy(route, rules.dropRoutes)) mode = Mode::kNone;
    const RouteService& service = choices.patterns.routes[r];
    if (mode == Mode::kCore && service.weeklyTrips > 0 && service.periods != kEveryPeriod &&
        !NamedBy(route, rules.keepPeriods)) {
      mode = Mode::kSpecial;
      choices.partTimeCore.push_back(static_cast<int>(r));
    }
    choices.modes.push_back(mode);
  }
  choices.departures = StationDepartures(choices.patterns, stationCount);
  choices.core = ChooseCoreLines(feed, choices.patterns, choices.modes, rules, choices.departures,
                                 OtherRoutesAt(choices.patterns, choices.modes, stationCount));
  choices.routes =
      ChooseRoutes(feed, choices.patterns, choices.modes, rules, choices.stations, choices.core);
  if (choices.core.lines.empty() && choices.routes.routes.empty()) {
    throw ImportError("no route of the feed runs in the week of " + DateText(choices.week.monday));
  }
  choices.texts = AssignRouteTexts(feed, choices.routes.routes);
  choices.names =
      NameStations(choices.stations, ServedBy(feed, choices.core, choices.routes, choices.texts),
                   choices.departures);
  choices.nearestKept = NearestKeptStations(choices.stations, choices.names.names);
  choices.near = ChooseNearStops(feed, choices.stations, choices.core);

  ImportedCity city;
  city.source = CitySourceOf(feed, choices, settings.systemName);
  choices.aliases = ChooseAliases(choices.stations, choices.names.names, choices.departures,
                                  StopLookupOf(city.source), choices.nearestKept);
  city.source.aliases = choices.aliases.aliases;
  city.report = ReportOf(feed, rules, choices, city.source, !settings.systemName.empty());
  city.stops = StopOutcomesOf(feed, choices);
  city.routes = RouteOutcomesOf(feed, choices, city.source);
  return city;
}

}  // namespace qv::gtfs
