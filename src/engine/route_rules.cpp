/*
 * Answers whether a route can be ridden under the travel settings, whether a ride is refused by
 * limited ranges, and whether a stop leads to the core. The settings tests go through the route's
 * table entry, found by binary search; a caller that keeps the entry can skip that search and call
 * RouteEntryUsable directly.
 */
#include "engine/route_rules.h"

#include <cstdlib>

#include "database/model_access.h"
#include "engine/route_walk.h"

namespace qv {

namespace {

// The route table is in ascending byte order of routeText; 0 when the route is not in it.
int FindRoute(const CityModel& city, const FixedString<3>& text) {
  // Halving the range works only while the table stays sorted by the same byte order that this
  // comparison uses.
  int lo = 1;
  int hi = city.otherRouteCount;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const auto order = text <=> city.otherRoutes[mid].routeText.view();
    if (order == 0) return mid;
    if (order > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return 0;
}

}  // namespace

bool RouteUsable(const CityModel& city, const TravelSettings& travel, int k) {
  return RouteEntryUsable(city, travel, RouteTableEntry(city, k));
}

int RouteTableEntry(const CityModel& city, int k) {
  if (city.otherRouteCount == 0) return 0;
  return FindRoute(city, FixedString<3>(city.routeStops[k].routeText.view()));
}

bool RouteEntryUsable(const CityModel& city, const TravelSettings& travel, int entry) {
  if (entry == 0) return true;  // routes missing from the table are always usable
  // Each switch matters only when it is off: with weekday and day travel both on, no route is
  // excluded.
  if (!travel.weekdayTravel && city.otherRoutes[entry].weekendCode == kWeekdaysOnly) return false;
  if (!travel.dayTravel && city.DayOnlyRoute[entry]) return false;
  return true;
}

bool LimitedBlocked(const CityModel& city, int a, int b) {
  return city.routeStopCount > 0 && city.routeStops[a].inRange && city.routeStops[b].inRange;
}

bool RideRefused(const CityModel& city, int board, int alight) {
  return board != alight && LimitedBlocked(city, board, alight);
}

bool SameRoute(const CityModel& city, int a, int b) {
  return city.routeStops[a].routeText == city.routeStops[b].routeText.view();
}

int Places(const CityModel& city, int a, int b) {
  return std::abs(city.routeStops[a].place - city.routeStops[b].place);
}

// Tries the stop's own name first, then every route in the stop's run against the whole table.
// That costs a full scan for each record of the run, which IndexRouteStops avoids by noting once
// for each route whether it has a core stop.
bool CoreReach(const CityModel& city, int k) {
  if (IsCoreStopName(city, RouteStopName(city, k))) return true;
  for (int a = RunFirst(city, k); a != 0; a = NextInRun(city, a)) {
    for (int i = 1; i <= city.routeStopCount; ++i) {
      if (city.routeStops[i].isCore && SameRoute(city, i, a)) return true;
    }
  }
  return false;
}

}  // namespace qv
