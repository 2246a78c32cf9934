#pragma once
// A query's result as printable text for case tables: one line per trip, "top-bottom:" then
// its legs as "TITLE from>to" (the core line's short title) or "ROUTE from>to".

#include <string>
#include <variant>
#include <vector>

#include "database/model_access.h"
#include "engine/query_result.h"

namespace qv {

inline std::string LegText(const CityModel& city, const CoreLeg& leg) {
  return city.shortLineTitles[leg.line].str() + " " +
         CoreStopName(city, leg.line, leg.board).str() + ">" +
         CoreStopName(city, leg.line, leg.alight).str();
}

inline std::string LegText(const CityModel& city, const OtherRideLeg& ride) {
  return city.routeStops[ride.board].routeText.str() + " " + RouteStopName(city, ride.board).str() +
         ">" + RouteStopName(city, ride.alight).str();
}

inline std::vector<std::string> TripsText(const CityModel& city, const QueryResult& result) {
  std::vector<std::string> lines;
  for (const ShownTrip& trip : result.trips) {
    std::string line = std::to_string(trip.top) + "-" + std::to_string(trip.bottom) + ":";
    for (const TripLeg& leg : trip.legs) {
      line += " " + std::visit([&](const auto& ride) { return LegText(city, ride); }, leg);
    }
    lines.push_back(line);
  }
  return lines;
}

inline const char* OutcomeName(QueryOutcome outcome) {
  switch (outcome) {
    case QueryOutcome::kShown:
      return "shown";
    case QueryOutcome::kSamePlace:
      return "same place";
    case QueryOutcome::kNotFound:
      return "not found";
    case QueryOutcome::kCancelled:
      return "cancelled";
  }
  return "?";
}

}  // namespace qv
