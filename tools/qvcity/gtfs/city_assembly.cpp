/*
 * Builds one CitySource from a feed and the choices made for its import. CitySourceOf fills the
 * general settings, then adds a source entry for each chosen core line and each chosen route.
 * Stations travel as indices and become stop names through choices.names, where a station without
 * a name makes at() throw. Titles go through PlainTitle, which folds them to ASCII and cuts them
 * to the lengths below.
 */
#include "city_assembly.h"

#include <algorithm>

#include "ascii_folding.h"
#include "text_colours.h"

namespace qv::gtfs {

namespace {

constexpr std::size_t kSystemNameLength = 24;
constexpr std::size_t kKindNameLength = 23;
constexpr std::size_t kTitleLength = 40;
constexpr std::size_t kShortTitleLength = 30;
constexpr std::size_t kSignLength = 30;

// A short name of up to three bytes says little alone, so the kind is added: "7" of type 1 becomes
// "7 Train", "T1" of type 0 "T1 Tram", while "Cerf" stays as it is. Without a short name the long
// one stands in.
std::string LineShortTitle(const Route& route) {
  const char* kind = route.type == 0 || (route.type >= 900 && route.type <= 999) ? "Tram"
                     : route.type == 3                                           ? "Bus"
                                                                                 : "Train";
  if (route.shortName.empty()) return PlainTitle(route.longName, kShortTitleLength);
  if (route.shortName.size() <= 3)
    return PlainTitle(route.shortName + " " + kind, kShortTitleLength);
  return PlainTitle(route.shortName, kShortTitleLength);
}

// An empty long name gives the short title too, since any text starts with the empty one.
std::string LineTitle(const Route& route) {
  const std::string shortTitle = LineShortTitle(route);
  // "Cerf" and "Cerf Express Line" say it once.
  if (route.shortName.starts_with(route.longName)) return shortTitle;
  // The blank makes the short name match as a whole word: "Cerf" is not found at the start of
  // "Cerfville Line". Where neither name holds the other both are joined, as in "7 Train Flushing
  // Local".
  if (route.longName.starts_with(route.shortName + " ")) {
    return PlainTitle(route.longName, kTitleLength);
  }
  return PlainTitle(shortTitle + " " + route.longName, kTitleLength);
}

// One rail line settles the name for the whole core, whatever the others are. "Tram" needs trams
// alone; trams mixed with metro lines give "Subway".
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

void FillGeneral(const Feed& feed, const ImportChoices& choices, const std::string& systemName,
                 city::GeneralSource& general) {
  const CoreChoice& core = choices.core;
  const RouteChoice& routes = choices.routes;
  const RouteTexts& texts = choices.texts;
  const StationNames& names = choices.names;
  const NearChoice& near = choices.near;
  // The caller's name wins, then the feed's agency, then a fixed text, so the title is never built
  // from an empty string.
  general.systemName =
      PlainTitle(systemName.empty() ? (feed.agencyName.empty() ? "Imported city" : feed.agencyName)
                                    : systemName,
                 kSystemNameLength);
  const bool anyBus = std::any_of(routes.routes.begin(), routes.routes.end(),
                                  [](const CityRoute& r) { return r.mode == Mode::kOther; });
  // Asked only when there are lines, as CoreKindName would answer "Subway" for an empty core.
  if (!core.lines.empty()) general.coreName = CoreKindName(feed, core);
  // A single route of mode kOther is enough for "Bus".
  if (!routes.routes.empty()) general.otherName = anyBus ? "Bus" : "Rail";
  // Name and letter are set together; without a letter both keep their defaults.
  if (!texts.specialLetter.empty()) {
    general.specialName = PlainTitle("Rail", kKindNameLength);
    general.specialLetter = texts.specialLetter;
  }
  if (!texts.special2Letter.empty()) {
    general.special2Name = PlainTitle("Ferry", kKindNameLength);
    general.special2Letter = texts.special2Letter;
  }
  general.lockState = core.lines.empty() ? 3 : 2;
  general.hideOtherRouteNumbers = texts.hideOtherNumbers;
  general.hideSpecialRouteNumbers = texts.hideSpecialNumbers;
  // A count is true only where the city holds every stop of the route and the trips back
  // call at the same ones.
  general.hideCoreStopCount =
      std::any_of(core.lines.begin(), core.lines.end(),
                  [](const CoreLine& line) { return !line.dropped.empty() || !line.exactReverse; });
  // One incomplete route hides the count for its whole group, and no later route clears the flag
  // again. Every mode but kOther shares the special flag.
  for (const CityRoute& route : routes.routes) {
    if (route.dropped.empty() && route.exactReverse) continue;
    (route.mode == Mode::kOther ? general.hideOtherStopCount : general.hideSpecialStopCount) = true;
  }
  general.specialRouteColour = 13;
  general.special2RouteColour = 11;
  for (const auto& [a, b] : near.pairs) {
    general.near.push_back({.first = names.names.at(a), .second = names.names.at(b)});
  }
  for (const int station : near.noTurn) general.noTurn.push_back({.name = names.names.at(station)});
}

// Pre: the line has at least one station, as front() and back() are taken from its stops.
city::CoreLineSource LineSource(const Feed& feed, const CoreLine& line, const StationNames& names) {
  const Route& route = feed.routes[line.route];
  city::CoreLineSource source;
  source.title = LineTitle(route);
  source.shortTitle = LineShortTitle(route);
  source.colour = NearestTextColour(route.colour);
  for (const int station : line.stations) source.stops.push_back({.name = names.names.at(station)});
  for (const int station : line.express)
    source.express.push_back({.name = names.names.at(station)});
  // References into source.stops: adding stops after this point could leave them dangling.
  const std::string& first = source.stops.front().name;
  const std::string& last = source.stops.back().name;
  if (!line.forwardSign.empty()) {
    source.carSigns.push_back({.from = {.name = first},
                               .to = {.name = last},
                               .title = PlainTitle(line.forwardSign, kSignLength)});
  }
  // The way back swaps the ends. A direction without a sign in the feed gets no entry.
  if (!line.backwardSign.empty()) {
    source.carSigns.push_back({.from = {.name = last},
                               .to = {.name = first},
                               .title = PlainTitle(line.backwardSign, kSignLength)});
  }
  return source;
}

// r indexes both the chosen routes and their texts, so the two lists must run in parallel.
city::RouteSource RouteSourceOf(const Feed& feed, const ImportChoices& choices, std::size_t r) {
  const CityRoute& route = choices.routes.routes[r];
  const Route& feedRoute = feed.routes[route.route];
  city::RouteSource entry;
  entry.route = choices.texts.texts[r];
  // The long name comes first here, the reverse of LineShortTitle.
  entry.name = PlainTitle(feedRoute.longName.empty() ? feedRoute.shortName : feedRoute.longName,
                          kTitleLength);
  entry.dayOnly = route.dayOnly;
  entry.weekdayOnly = route.weekdayOnly;
  // places runs parallel to stations and must be at least as long.
  for (std::size_t i = 0; i < route.stations.size(); ++i) {
    entry.stops.push_back(
        {.stop = choices.names.names.at(route.stations[i]), .place = route.places[i]});
  }
  return entry;
}

}  // namespace

city::CitySource CitySourceOf(const Feed& feed, const ImportChoices& choices,
                              const std::string& systemName) {
  city::CitySource source;
  FillGeneral(feed, choices, systemName, source.general);
  for (const CoreLine& line : choices.core.lines) {
    source.lines.push_back(LineSource(feed, line, choices.names));
  }
  // Goes by index because RouteSourceOf needs the position to find the route's text.
  for (std::size_t r = 0; r < choices.routes.routes.size(); ++r) {
    source.routes.push_back(RouteSourceOf(feed, choices, r));
  }
  return source;
}

}  // namespace qv::gtfs
