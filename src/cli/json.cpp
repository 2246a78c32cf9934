/*
 * Builds the command line's JSON answers as ordered_json, whose keys keep the order in which they
 * are added. A route answer turns each leg of each trip into an object through the LegJson
 * overload for its type, then adds the query's own names and switches from the engine. The
 * *Document functions return the tree for callers that add to it, and the *Json functions return
 * text. Stored text passes through Shown or Utf8 on its way into a document.
 */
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
  // Capitalising comes first, while the name is still a StopName in code page 437; in UTF-8 a
  // character outside ASCII takes more than one byte.
  return Cp437ToUtf8(CapitaliseName(name).view());
}

std::string Utf8(std::string_view text) {
  return Cp437ToUtf8(text);
}

// One key and its value, made as a temporary and emptied by Object, which moves the value out.
struct Field {
  const char* key;
  Json value;
};

// An object of the fields in their order. The library's initializer-list form copies each
// field twice or more (a pair of its own, then every time the object grows); the web server
// builds one such document a request.
template <typename... Fields>
Json Object(Fields&&... fields) {
  Json object = Json::object();
  Json::object_t& members = object.get_ref<Json::object_t&>();
  // An ordered_json object is a vector of pairs, so it can reserve and append. emplace_back does
  // not look for an equal key, so the caller must give each key once.
  members.reserve(sizeof...(fields));
  (members.emplace_back(fields.key, std::move(fields.value)), ...);
  return object;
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
  // Boarding at position 7 and alighting at 3 gives 4 stops, the same as riding from 3 to 7.
  return Object(Field{"network", "core"}, Field{"system", Utf8(city.general.coreName)},
                Field{"line", leg.line}, Field{"title", Utf8(city.shortLineTitles[leg.line])},
                Field{"direction", Utf8(sign.carDirection)}, Field{"towards", Utf8(sign.carSign)},
                Field{"board", Shown(CoreStopName(city, leg.line, leg.board))},
                Field{"alight", Shown(CoreStopName(city, leg.line, leg.alight))},
                Field{"stops", std::abs(leg.board - leg.alight)});
}

Json LegJson(const CityModel& city, const OtherRideLeg& ride) {
  return Object(Field{"network", NetworkName(RouteKindOf(city, ride.board))},
                Field{"system", Utf8(SystemLabel(city, ride.board))},
                Field{"route", Utf8(city.routeStops[ride.board].routeText)},
                Field{"towards", Shown(TerminalName(city, ride.board, ride.alight))},
                Field{"board", Shown(RouteStopName(city, ride.board))},
                Field{"alight", Shown(RouteStopName(city, ride.alight))},
                Field{"stops", CountStopsBetween(city, ride.board, ride.alight)});
}

}  // namespace

Json RouteDocument(const Engine& engine, const QueryResult& result) {
  // The names and switches below come from the engine and not from result, so build the document
  // before the engine takes another query.
  const CityModel& city = engine.city();
  // Starting from an array makes an answer without trips read [] and not null.
  Json trips = Json::array();
  for (const ShownTrip& trip : result.trips) {
    Json legs = Json::array();
    for (const TripLeg& leg : trip.legs) {
      // The visitor picks LegJson by the leg's type: a new alternative in TripLeg does not compile
      // until it has an overload.
      legs.push_back(std::visit([&](const auto& ride) { return LegJson(city, ride); }, leg));
    }
    trips.push_back(Object(Field{"legs", std::move(legs)}));
  }
  Json express = Json::array();
  for (const auto& line : result.express.lines) {
    if (!line.empty()) express.push_back(Utf8(line));
  }
  return Object(Field{"system", Utf8(city.general.systemName)},
                Field{"from", Shown(engine.it.shownStart)}, Field{"to", Shown(engine.it.shownDest)},
                Field{"night", !engine.context.travel.dayTravel},
                Field{"weekend", !engine.context.travel.weekdayTravel},
                Field{"ignoreCore", engine.context.travel.ignoreCore},
                Field{"trips", std::move(trips)}, Field{"express", std::move(express)});
}

Json UnmatchedDocument(const CityModel& city, const std::vector<UnmatchedName>& unmatched) {
  Json names = Json::array();
  for (const UnmatchedName& name : unmatched) {
    Json suggestions = Json::array();
    // Utf8 and not Shown: a suggestion keeps its stored letters.
    for (const StopName& suggestion : name.suggestions) suggestions.push_back(Utf8(suggestion));
    names.push_back(Json{{"end", name.isDestination ? "destination" : "start"},
                         {"name", Utf8(name.name)},
                         {"suggestions", std::move(suggestions)}});
  }
  const Json answer{{"system", Utf8(city.general.systemName)}, {"unmatched", std::move(names)}};
  return answer;
}

std::string RouteJson(const Engine& engine, const QueryResult& result) {
  // dump throws on a string that is not valid UTF-8, so code page 437 text must be converted
  // before it gets here.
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
