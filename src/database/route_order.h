#pragma once
// The order of the route-stop table and its links: sorting by stop name, the route rings
// (prevSameRoute), the terminal markers and the removal of deleted records.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/city_model.h"

namespace qv {

// Sorts records 1..routeStopCount by stop name (byte order), records of one stop keeping
// their order: the order a bubble sort gives that swaps neighbours only when the later name
// is strictly smaller. The stop lookups and StopGroupFirst rely on this order.
void SortRouteStops(CityModel& model);

// Links every record to the previous record (in table order) of its route; the first record
// of a route links to the last, and a route of one record to itself.
void RebuildRouteRings(CityModel& model);

// True when every record's ring link lies in 1..routeStopCount, stays on its route and the
// ring comes back to the record within routeStopCount steps.
bool RouteRingsSound(const CityModel& model);

// Sets 'm' on the route's stops, then 's' on the first stop (in list order) with the lowest
// place and 'e' on the first with the highest; a route of one stop keeps 'm'.
// Pre: every index of stopList lies in 1..routeStopCount.
void MarkRouteEnds(CityModel& model, std::span<const int> stopList);

// The route editor's stop list of a route: its records that are not marked deleted, in
// table order, then by place, equal places keeping table order.
std::vector<int> RouteStopList(const CityModel& model, std::string_view routeText);

// The distinct route texts of the route-stop table, in the order first met, without the
// deleted records' mark.
std::vector<std::string> RouteTextsOfStops(const CityModel& model);

// MarkRouteEnds along the stop list of every route of the route-stop table.
void MarkAllRouteEnds(CityModel& model);

// Removes the records marked deleted ("XXX"), keeping the order of the others; returns how
// many were removed. Ring links are left to RebuildRouteRings.
int PurgeDeletedRecords(CityModel& model);

}  // namespace qv
