#pragma once
// The edits of the route-stop table the route editor makes, one record at a time. After each
// the table stays sound: the sentinel follows the last record, every ring link stays on its
// route (RouteRingsSound), and every record points where its name lives. The table's name
// order and whole rings come back when the editor is left (PurgeRouteStops).

#include <span>
#include <string_view>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv {

// A new last record of route `routeText` for the stop called `name`: it points where the name
// lives (its name record is appended when missing), is marked 'm', has no place yet, lies
// outside the limited range and is a ring of its own. Returns its index.
// Pre: routeStopCount < 1500.
int AppendRouteStop(CityModel& model, FileSystem& files, std::string_view routeText,
                    std::string_view name);

// Takes the last record back, as when its stop was given no place. Pre: routeStopCount >= 1.
void DropLastRouteStop(CityModel& model);

// Marks record k deleted: it stays in the table, out of every stop list, until the purge.
void MarkRouteStopDeleted(CityModel& model, int k);

// The limited range of a route: the records of stopList from index first to last (1-based,
// in list order) are in it, every other record of the list is not; first 0 clears it.
void SetLimitedRange(CityModel& model, std::span<const int> stopList, int first, int last);

}  // namespace qv
