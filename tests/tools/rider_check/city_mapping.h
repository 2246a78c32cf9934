#pragma once
// What the city's names and route texts stand for in the feed, as the import wrote it
// beside IMPORT.txt:
//   stops.csv   stop_id,stop_name,city_name,left_out_reason,nearest_kept
//   routes.csv  route_id,route_short_name,route_text,left_out_reason
// (route_text: the route text, or the name of the core line the route became).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "feed_reference.h"

namespace qv::rider {

inline constexpr const char* kStopsCsv = "stops.csv";
inline constexpr const char* kRoutesCsv = "routes.csv";

struct CityMapping {
  std::map<std::string, std::vector<int>> stations;  // lower-case city name: feed stations
  std::map<std::string, std::vector<int>> routes;    // lower-case route text or line name
  std::vector<std::string> problems;                 // rows that could not be used
};

CityMapping ParseCityMapping(std::string_view stopsCsv, std::string_view routesCsv,
                             const FeedReference& reference);

// The two files of a city's source directory; a missing file is a problem.
CityMapping ReadCityMapping(const std::string& sourceDirectory, const FeedReference& reference);

std::string Lowered(std::string_view text);
// Each list sorted, each item once.
void SortLists(std::map<std::string, std::vector<int>>& lists);

}  // namespace qv::rider
