#pragma once
// What became of every stop and route of the feed, one row each, for stops.csv and
// routes.csv beside IMPORT.txt: the city name or route text it became, or why it was left
// out and the kept stop nearest to it. A route with a second city route for its weekday
// nights has a second row with that route's text.

#include <map>
#include <string>
#include <vector>

#include "city_source.h"
#include "feed.h"
#include "import_choices.h"

namespace qv::gtfs {

inline constexpr const char* kStopsCsvFile = "stops.csv";
inline constexpr const char* kRoutesCsvFile = "routes.csv";

struct StopOutcome {
  std::string stopId;
  std::string stopName;
  std::string cityName;  // "" when left out
  std::string leftOutReason;
  std::string nearestKept;  // the city name of the kept stop nearest to it; "" when kept
};

struct RouteOutcome {
  std::string routeId;
  std::string shortName;
  std::string routeText;  // the route text or core line title it became; "" when left out
  std::string leftOutReason;
};

// Per served station the city has no name for: the named station nearest to it.
std::map<int, int> NearestKeptStations(const Stations& stations,
                                       const std::map<int, std::string>& names);

std::vector<StopOutcome> StopOutcomesOf(const Feed& feed, const ImportChoices& choices);
std::vector<RouteOutcome> RouteOutcomesOf(const Feed& feed, const ImportChoices& choices,
                                          const city::CitySource& source);

// The files' texts: a header and one record a row, quoted as RFC 4180 has it.
std::string StopsCsv(const std::vector<StopOutcome>& stops);
std::string RoutesCsv(const std::vector<RouteOutcome>& routes);

}  // namespace qv::gtfs
