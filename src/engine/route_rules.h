#pragma once
// Whether a route may be ridden now (day/night, weekend, limited ranges), and what a ride
// on it costs.

#include "database/city_model.h"
#include "database/travel_settings.h"

namespace qv {

// False when route stop k's route is in the route table and the travel settings exclude it.
bool RouteUsable(const CityModel& city, const TravelSettings& travel, int k);

// The entry of route stop k's route in the route table, 0 when the table does not hold it.
int RouteTableEntry(const CityModel& city, int k);
// RouteUsable for a route's table entry; a route missing from the table (0) is usable.
bool RouteEntryUsable(const CityModel& city, const TravelSettings& travel, int entry);

// True when both records lie in their route's limited range: the ride is not offered.
bool LimitedBlocked(const CityModel& city, int a, int b);

// The limited-range test of one ride actually taken, boarding and alighting on one route.
// Getting off where one got on rides no places and is never refused.
bool RideRefused(const CityModel& city, int board, int alight);

// True when route stops a and b carry one route text.
bool SameRoute(const CityModel& city, int a, int b);

// True when route stop k is a core stop or a route serving its stop has a core stop.
bool CoreReach(const CityModel& city, int k);

// The places ridden between route stops a and b.
int Places(const CityModel& city, int a, int b);

// Places on the common cost scale: a place weighs 4/3 of a core stop.
inline int PlacesCost(int places) {
  return places * 4 / 3;
}

}  // namespace qv
