#include "gtfs_import.h"

#include <algorithm>
#include <set>

#include "alias_choice.h"
#include "ascii_folding.h"
#include "core_lines.h"
#include "feed_values.h"
#include "import_error.h"
#include "near_stops.h"
#include "other_routes.h"
#include "patterns.h"
#include "route_modes.h"
#include "route_texts.h"
#include "service_week.h"
#include "station_names.h"
#include "stations.h"
#include "text_colours.h"

namespace qv::gtfs {

namespace {

constexpr std::size_t kSystemNameLength = 24;
constexpr std::size_t kKindNameLength = 23;
constexpr std::size_t kTitleLength = 40;
constexpr std::size_t kShortTitleLength = 30;
constexpr std::size_t kSignLength = 30;

// A title is stored as typed; feeds' titles are shown in plain ASCII, a character with no
// plain form as "?".
std::string PlainTitle(std::string_view utf8, std::size_t length) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::size_t next = at + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string character(utf8.substr(at, next - at));
    const auto ascii = FoldToAscii(character, {});
    for (const char c : ascii.value_or("?")) {
      if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
    }
    at = next;
  }
  const auto first = out.find_first_not_of(' ');
  out = first == std::string::npos ? std::string() : out.substr(first);
  if (out.size() > length) {
    // Cut after a whole word where there is one.
    const auto blank = out.substr(0, length + 1).rfind(' ');
    out.resize(blank == std::string::npos || blank == 0 ? length : blank);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string RouteName(const Route& route) {
  return route.shortName.empty() ? route.longName : route.shortName;
}

std::string LineShortTitle(const Route& route) {
  const char* kind = route.type == 0 || (route.type >= 900 && route.type <= 999) ? "Tram"
                     : route.type == 3                                           ? "Bus"
                                                                                 : "Train";
  if (route.shortName.empty()) return PlainTitle(route.longName, kShortTitleLength);
  if (route.shortName.size() <= 3)
    return PlainTitle(route.shortName + " " + kind, kShortTitleLength);
  return PlainTitle(route.shortName, kShortTitleLength);
}

std::string LineTitle(const Route& route) {
  const std::string shortTitle = LineShortTitle(route);
  // "Cerf" and "Cerf Express Line" say it once.
  if (route.shortName.starts_with(route.longName)) return shortTitle;
  if (route.longName.starts_with(route.shortName + " ")) {
    return PlainTitle(route.longName, kTitleLength);
  }
  return PlainTitle(shortTitle + " " + route.longName, kTitleLength);
}

const char* CoreKindName(const Feed& feed, const CoreChoice& core) {
  bool tram = false;
  bool metro = false;
  for (const CoreLine& line : core.lines) {
    const int type = feed.routes[line.route].type;
    if (type == 0 || (type >= 900 && type <= 999)) {
      tram = true;
    } else if (type == 2 || (type >= 100 && type <= 199)) {
      return "Rail";
    } else {
      metro = true;
    }
  }
  return tram && !metro ? "Tram" : "Subway";
}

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
  for (std::size_t r = 0; r < routes.routes.size(); ++r) {
    for (const int station : routes.routes[r].stations) served[station].insert(texts.texts[r]);
  }
  return served;
}

void FillGeneral(const Feed& feed, const ImportSettings& settings, const CoreChoice& core,
                 const RouteChoice& routes, const RouteTexts& texts, const NearChoice& near,
                 const StationNames& names, city::GeneralSource& general) {
  general.systemName = PlainTitle(
      settings.systemName.empty() ? (feed.agencyName.empty() ? "Imported city" : feed.agencyName)
                                  : settings.systemName,
      kSystemNameLength);
  const bool anyBus = std::any_of(routes.routes.begin(), routes.routes.end(),
                                  [](const CityRoute& r) { return r.mode == Mode::kOther; });
  if (!core.lines.empty()) general.coreName = CoreKindName(feed, core);
  if (!routes.routes.empty()) general.otherName = anyBus ? "Bus" : "Rail";
  if (!texts.specialLetter.empty()) {
    general.specialName = PlainTitle("Rail", kKindNameLength);
    general.specialLetter = texts.specialLetter;
  }
  if (!texts.special2Letter.empty()) {
    general.special2Name = PlainTitle("Ferry", kKindNameLength);
    general.special2Letter = texts.special2Letter;
  }
  general.lockState = core.lines.empty() ? 3 : 2;
  general.specialRouteColour = 13;
  general.special2RouteColour = 11;
  for (const auto& [a, b] : near.pairs) {
    general.near.push_back({.first = names.names.at(a), .second = names.names.at(b)});
  }
  for (const int station : near.noTurn) general.noTurn.push_back({.name = names.names.at(station)});
}

city::CoreLineSource LineSource(const Feed& feed, const CoreLine& line, const StationNames& names) {
  const Route& route = feed.routes[line.route];
  city::CoreLineSource source;
  source.title = LineTitle(route);
  source.shortTitle = LineShortTitle(route);
  source.colour = NearestTextColour(route.colour);
  for (const int station : line.stations) source.stops.push_back({.name = names.names.at(station)});
  for (const int station : line.express)
    source.express.push_back({.name = names.names.at(station)});
  const std::string& first = source.stops.front().name;
  const std::string& last = source.stops.back().name;
  if (!line.forwardSign.empty()) {
    source.carSigns.push_back({.from = {.name = first},
                               .to = {.name = last},
                               .title = PlainTitle(line.forwardSign, kSignLength)});
  }
  if (!line.backwardSign.empty()) {
    source.carSigns.push_back({.from = {.name = last},
                               .to = {.name = first},
                               .title = PlainTitle(line.backwardSign, kSignLength)});
  }
  return source;
}

}  // namespace

ImportedCity ImportCity(const Feed& feed, const ImportSettings& settings) {
  const ImportRules& rules = settings.rules;
  const ServiceWeek week = ChooseServiceWeek(feed, settings.date);
  const Stations stations = GroupStations(feed, rules.names);
  const Patterns patterns = BuildPatterns(feed, stations, week);
  std::vector<Mode> modes;
  for (const Route& route : feed.routes) modes.push_back(ModeOf(route.type, rules));
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    // A core route the rules drop is dropped as a bus-like route would be.
    if (modes[r] == Mode::kCore && RouteNamed(feed.routes[r], rules.dropRoutes))
      modes[r] = Mode::kNone;
  }
  const std::vector<std::int64_t> departures =
      StationDepartures(patterns, stations.stations.size());
  const CoreChoice core = ChooseCoreLines(feed, patterns, modes, rules, departures,
                                          OtherRoutesAt(patterns, modes, stations.stations.size()));
  const RouteChoice routes = ChooseRoutes(feed, patterns, modes, rules, stations, core);
  if (core.lines.empty() && routes.routes.empty()) {
    throw ImportError("no route of the feed runs in the week of " + DateText(week.monday));
  }
  const RouteTexts texts = AssignRouteTexts(feed, routes.routes);
  const StationNames names =
      NameStations(stations, ServedBy(feed, core, routes, texts), departures);
  const NearChoice near = ChooseNearStops(feed, stations, core);

  ImportedCity city;
  city::CitySource& source = city.source;
  FillGeneral(feed, settings, core, routes, texts, near, names, source.general);
  StopLookup lookup;
  for (const CoreLine& line : core.lines) {
    source.lines.push_back(LineSource(feed, line, names));
    for (const int station : line.stations) lookup.core.push_back(names.names.at(station));
  }
  for (std::size_t r = 0; r < routes.routes.size(); ++r) {
    const CityRoute& route = routes.routes[r];
    city::RouteSource entry;
    entry.route = texts.texts[r];
    const Route& feedRoute = feed.routes[route.route];
    entry.name = PlainTitle(feedRoute.longName.empty() ? feedRoute.shortName : feedRoute.longName,
                            kTitleLength);
    entry.dayOnly = route.dayOnly;
    entry.weekdayOnly = route.weekdayOnly;
    for (std::size_t i = 0; i < route.stations.size(); ++i) {
      const std::string& name = names.names.at(route.stations[i]);
      entry.stops.push_back({.stop = name, .place = route.places[i]});
      if (std::find(lookup.core.begin(), lookup.core.end(), name) == lookup.core.end()) {
        lookup.other.push_back(name);
      }
    }
    source.routes.push_back(std::move(entry));
  }
  std::sort(lookup.other.begin(), lookup.other.end());
  lookup.other.erase(std::unique(lookup.other.begin(), lookup.other.end()), lookup.other.end());
  const AliasChoice aliases = ChooseAliases(stations, names.names, departures, lookup);
  source.aliases = aliases.aliases;

  // The report.
  ImportReport& report = city.report;
  report.systemName = source.general.systemName;
  report.weekOf = DateText(week.monday);
  report.weekDepartures = week.trips;
  report.feedStops = static_cast<int>(feed.stops.size());
  report.feedRoutes = static_cast<int>(feed.routes.size());
  report.feedTrips = static_cast<int>(feed.trips.size());
  report.stations = static_cast<int>(stations.stations.size());
  report.warnings = feed.warnings;
  report.skipped = feed.skipped;
  report.joined = stations.joined;
  std::set<int> coreStations;
  for (std::size_t l = 0; l < core.lines.size(); ++l) {
    const CoreLine& line = core.lines[l];
    ReportedLine entry;
    entry.title = source.lines[l].title;
    entry.stations = static_cast<int>(line.stations.size());
    entry.patternStations = static_cast<int>(patterns.patterns[line.pattern].stations.size());
    for (const int station : line.dropped)
      entry.dropped.push_back(CutStopName(stations.stations[station].clean));
    entry.express = static_cast<int>(line.express.size());
    if (line.expressPattern != kNone) {
      entry.expressFrom = RouteName(feed.routes[patterns.patterns[line.expressPattern].route]);
    }
    coreStations.insert(line.stations.begin(), line.stations.end());
    report.lines.push_back(std::move(entry));
  }
  report.coreStations = static_cast<int>(coreStations.size());
  for (const int route : core.unchosenRoutes)
    report.unchosenCore.push_back(RouteName(feed.routes[route]));
  for (std::size_t r = 0; r < routes.routes.size(); ++r) {
    const CityRoute& route = routes.routes[r];
    report.routes.push_back({.text = texts.texts[r],
                             .feedName = RouteName(feed.routes[route.route]),
                             .mode = ModeName(route.mode),
                             .stops = static_cast<int>(route.stations.size()),
                             .patternStops = route.patternStations,
                             .tripsPerDay = patterns.routes[route.route].weeklyTrips / 7.0,
                             .dayOnly = route.dayOnly,
                             .weekdayOnly = route.weekdayOnly,
                             .placesByDistance = route.placesByDistance});
    report.routeStops += static_cast<int>(route.stations.size());
  }
  for (const DroppedRoute& dropped : routes.dropped) {
    report.droppedRoutes.emplace_back(RouteName(feed.routes[dropped.route]), dropped.why);
  }
  for (std::size_t r = 0; r < feed.routes.size(); ++r) {
    if (modes[r] == Mode::kNone) {
      report.droppedRoutes.emplace_back(
          RouteName(feed.routes[r]),
          RouteNamed(feed.routes[r], rules.dropRoutes)
              ? "dropped by the rules"
              : "route_type " + std::to_string(feed.routes[r].type) + " is not carried");
    }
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
  report.nearUnspent = near.unspent;
  for (const city::NamedStop& stop : source.general.noTurn)
    report.noTurn.push_back("\"" + stop.name + "\"");
  report.aliases = static_cast<int>(aliases.aliases.size());
  report.aliasesUnspent = aliases.unspent;
  return city;
}

}  // namespace qv::gtfs
