/*
 * Edits route-stop records in place by index, without sorting the table again.
 */
#include "database/route_stop_edits.h"

#include "database/core_stop_upkeep.h"

namespace qv {

int AppendRouteStop(CityModel& model, FileSystem& files, std::string_view routeText,
                    std::string_view name) {
  const int k = model.routeStopCount + 1;
  RouteStop stop;
  stop.routeText = routeText;
  stop.terminal = 'm';
  // Linking the record to itself closes a ring of one, so the links of the route's older records
  // need no change.
  stop.prevSameRoute = static_cast<std::int16_t>(k);
  model.routeStops[k] = stop;
  SetRouteStopCount(model, k);
  AssignStop(model, files, k, name);
  return k;
}

void DropLastRouteStop(CityModel& model) {
  SetRouteStopCount(model, model.routeStopCount - 1);
}

void MarkRouteStopDeleted(CityModel& model, int k) {
  model.routeStops[k].routeText = kDeletedRouteText;
}

void SetLimitedRange(CityModel& model, std::span<const int> stopList, int first, int last) {
  for (std::size_t i = 0; i < stopList.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    // With first 0 the test fails for every listed record, so the same pass sets or clears the
    // range.
    model.routeStops[stopList[i]].inRange = first != 0 && index >= first && index <= last;
  }
}

}  // namespace qv
