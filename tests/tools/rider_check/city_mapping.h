#pragma once
// What the city's names and route texts stand for in the feed, as the import wrote it
// beside IMPORT.txt:
//   stops.csv   stop_id,stop_name,city_name,left_out_reason,nearest_kept
//   routes.csv  route_id,route_short_name,route_text,left_out_reason
// (route_text: the route text, or the name of the core line the route became; a stop or route
// left out has no city name or route text, and a stop left out names the kept stop nearest it).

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
  // What the files do not say as they should: rows that cannot be followed, a stop left out
  // with no reason or no kept stop near it, a stop trips call at that is not listed.
  std::vector<std::string> problems;
  std::size_t moreProblems = 0;  // beyond those listed

  void Note(std::string problem);
};

CityMapping ParseCityMapping(std::string_view stopsCsv, std::string_view routesCsv,
                             const FeedReference& reference);

// The two files of a city's source directory; a missing file is a problem.
CityMapping ReadCityMapping(const std::string& sourceDirectory, const FeedReference& reference);

std::string Lowered(std::string_view text);
// Each list sorted, each item once.
void SortLists(std::map<std::string, std::vector<int>>& lists);

}  // namespace qv::rider
