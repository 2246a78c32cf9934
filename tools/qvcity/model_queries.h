#pragma once
// Questions about a model that the builder, dump and check all ask.

#include <string_view>
#include <vector>

#include "database/city_model.h"

namespace qv::city {

// The route editor's stop list of a route: its records in table order, then by place, equal
// places keeping table order. Route ends are marked along it and dump writes it.
std::vector<int> RouteStopList(const CityModel& model, std::string_view routeText);

// The distinct route texts of the route-stop table, in the order first met.
std::vector<std::string> RouteTextsOfStops(const CityModel& model);

// True for a name a traveller can reach: a core stop or a stop of some route.
bool IsStopOfCity(const CityModel& model, std::string_view name);

}  // namespace qv::city
