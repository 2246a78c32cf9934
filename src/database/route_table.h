#pragma once
// The route table ("alice") as the route editor keeps it: one record per route number, in
// ascending byte order of the route text.

#include <string_view>

#include "database/city_model.h"

namespace qv {

// The first route whose text matches on its first 3 characters, letter case ignored; 0 when
// none does.
int FindOtherRoute(const CityModel& model, std::string_view routeText);

// A record for a new route (day and night, every day) inserted in its route-text place;
// returns its index. Pre: otherRouteCount < 600.
int InsertOtherRoute(CityModel& model, std::string_view routeText);

// Removes route k, the later ones moving up. Pre: 1 <= k <= otherRouteCount.
void RemoveOtherRoute(CityModel& model, int k);

}  // namespace qv
