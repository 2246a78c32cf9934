/*
 * Asks for a core stop first, then scans the route stops, numbered from 1, for the name.
 */
#include "model_queries.h"

#include "database/model_access.h"

namespace qv::city {

bool IsStopOfCity(const CityModel& model, std::string_view name) {
  if (IsCoreStopName(model, name)) return true;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (RouteStopName(model, k) == name) return true;
  }
  return false;
}

}  // namespace qv::city
