#include "cli/json.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/text.h"
#include "database/model_access.h"
#include "database/name_text.h"
#include "engine/directions_text.h"
#include "engine/other_directions.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

std::string Shown(const StopName& name) {
  return Cp437ToUtf8(CapitaliseName(name).view());
}

std::string Utf8(std::string_view text) {
  return Cp437ToUtf8(text);
}

std::string NetworkName(RouteKind kind) {
  switch (kind) {
    case RouteKind::kSpecial:
      return "special";
    case RouteKind::kSpecial2:
      return "special2";
    case RouteKind::kOther:
      break;
  }
  return "other";
}

Json LegJson(const CityModel& city, const CoreLeg& leg) {
  const SignAndDirection sign = LookupSignAndDirection(city, leg.line, leg.board, leg.alight);
  return Json{{"network", "core"},
              {"system", Utf8(city.general.coreName)},
              {"line", leg.line},
              {"title", Utf8(city.shortLineTitles[leg.line])},
              {"direction", Utf8(sign.carDirection)},
              {"towards", Utf8(sign.carSign)},
              {"board", Shown(CoreStopName(city, leg.line, leg.board))},
              {"alight", Shown(CoreStopName(city, leg.line, leg.alight))},
              {"stops", std::abs(leg.board - leg.alight)}};
}

Json LegJson(const CityModel& city, const OtherRideLeg& ride) {
  return Json{{"network", NetworkName(RouteKindOf(city, ride.board))},
              {"system", Utf8(SystemLabel(city, ride.board))},
              {"route", Utf8(city.routeStops[ride.board].routeText)},
              {"towards", Shown(TerminalName(city, ride.board, ride.alight))},
              {"board", Shown(RouteStopName(city, ride.board))},
              {"alight", Shown(RouteStopName(city, ride.alight))},
              {"stops", CountStopsBetween(city, ride.board, ride.alight)}};
}

}  // namespace

Json RouteDocument(const Engine& engine, const QueryResult& result) {
  const CityModel& city = engine.city();
  Json trips = Json::array();
  for (const ShownTrip& trip : result.trips) {
    Json legs = Json::array();
    for (const TripLeg& leg : trip.legs) {
      legs.push_back(std::visit([&](const auto& ride) { return LegJson(city, ride); }, leg));
    }
    trips.push_back(Json{{"legs", std::move(legs)}});
  }
  Json express = Json::array();
  for (const auto& line : result.express.lines) {
    if (!line.empty()) express.push_back(Utf8(line));
  }
  const Json answer{{"system", Utf8(city.general.systemName)},
                    {"from", Shown(engine.it.shownStart)},
                    {"to", Shown(engine.it.shownDest)},
                    {"night", !engine.context.travel.dayTravel},
                    {"weekend", !engine.context.travel.weekdayTravel},
                    {"ignoreCore", engine.context.travel.ignoreCore},
                    {"trips", std::move(trips)},
                    {"express", std::move(express)}};
  return answer;
}

Json UnmatchedDocument(const CityModel& city, const std::vector<UnmatchedName>& unmatched) {
  Json names = Json::array();
  for (const UnmatchedName& name : unmatched) {
    Json suggestions = Json::array();
    for (const StopName& suggestion : name.suggestions) suggestions.push_back(Utf8(suggestion));
    names.push_back(Json{{"end", name.isDestination ? "destination" : "start"},
                         {"name", Utf8(name.name)},
                         {"suggestions", std::move(suggestions)}});
  }
  const Json answer{{"system", Utf8(city.general.systemName)}, {"unmatched", std::move(names)}};
  return answer;
}

std::string RouteJson(const Engine& engine, const QueryResult& result) {
  return RouteDocument(engine, result).dump(2);
}

std::string UnmatchedJson(const CityModel& city, const std::vector<UnmatchedName>& unmatched) {
  return UnmatchedDocument(city, unmatched).dump(2);
}

std::string StopsJson(const std::vector<ListedStop>& stops) {
  Json list = Json::array();
  for (const ListedStop& stop : stops) {
    list.push_back(Json{{"name", Utf8(stop.name)}, {"core", stop.core}});
  }
  return list.dump(2);
}

}  // namespace qv
