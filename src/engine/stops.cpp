/*
 * Merges the stops of both networks through a map keyed by name, which drops duplicates and yields
 * the byte order of the returned list.
 */
#include "engine/stops.h"

#include <map>
#include <string>

#include "database/model_access.h"

namespace qv {

std::vector<ListedStop> DistinctStops(const CityModel& city) {
  std::map<std::string, bool> core;  // name -> a core stop; std::string orders by bytes
  auto note = [&](const StopName& name, bool isCore) {
    if (name.view().find_first_not_of(' ') == std::string_view::npos) return;
    // A new entry starts as false, and the "or" keeps a mark once set, so a later non-core record
    // of the same name cannot clear it.
    bool& entry = core[name.str()];
    entry = entry || isCore;
  };
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      note(CoreStopName(city, line, index), true);
    }
  }
  for (int k = 1; k <= city.routeStopCount; ++k) {
    note(RouteStopName(city, k), IsCoreStopRef(city, city.routeStops[k].ref()));
  }

  std::vector<ListedStop> stops;
  stops.reserve(core.size());
  for (const auto& [name, isCore] : core) stops.push_back(ListedStop{StopName(name), isCore});
  return stops;
}

}  // namespace qv
