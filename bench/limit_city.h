#pragma once
// A city at every limit with buses feeding the core at both ends: 10 lines of 33 stops
// that all meet at their 17th stop ("hub"), 600 routes and 1500 route stops. Ten routes
// leave "start" and ten reach "dest", each along 16 stops of one line, so a mixed trip
// weighs every pair of core stops of the two sides; 580 two-stop routes fill the tables.

#include <string>
#include <string_view>
#include <vector>

#include "support/city_builder.h"

namespace qv {

inline std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

inline CityBuilder LimitCityWithFeeders() {
  constexpr int kHubIndex = 17;
  constexpr int kFeederRoutes = 10;
  CityBuilder city;
  city.general().otherName = "Bus";
  auto coreStop = [](int line, int index) {
    return index == kHubIndex ? std::string("hub") : Numbered(Numbered("l", line) + " ", index);
  };
  for (int line = 1; line <= kMaxLines; ++line) {
    std::vector<std::string> stops;
    for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(coreStop(line, index));
    city.Line(Numbered("line ", line), stops);
  }
  for (int route = 1; route <= kFeederRoutes; ++route) {
    std::vector<StopAtPlace> fromStart = {{"start", 0}};
    std::vector<StopAtPlace> toDest = {{"dest", 0}};
    for (int k = 1; k < kMaxRouteStopsOnRoute; ++k) {
      // Every other stop of the line, leaving the hub out.
      const int index = 2 * k - 1 < kHubIndex ? 2 * k - 1 : 2 * k + 1;
      fromStart.push_back({coreStop(route, index), k * 3});
      toDest.push_back({coreStop(kMaxLines + 1 - route, index), k * 3});
    }
    city.Route(Numbered("A", route), fromStart);
    city.Route(Numbered("B", route), toDest);
  }
  const int fillers = kMaxOtherRoutes - 2 * kFeederRoutes;
  for (int route = 1; route <= fillers; ++route) {
    city.Route(Numbered("", route),
               {{Numbered("corner ", route), 0}, {Numbered("corner ", route + 1), 5}});
  }
  return city;
}

}  // namespace qv
