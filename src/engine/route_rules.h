#pragma once
// Whether a route may be ridden now: day/night, weekend, limited ranges.

#include "database/city_model.h"
#include "database/travel_settings.h"

namespace qv {

// False when route stop k's route is in the route table and the travel settings exclude it.
bool RouteUsable(const CityModel& city, const TravelSettings& travel, int k);

// True when both records lie in their route's limited range: the ride is not offered.
bool LimitedBlocked(const CityModel& city, int a, int b);

// The limited-range test of one ride actually taken, boarding and alighting on one route.
// Getting off where one got on rides no places and is never refused.
bool RideRefused(const CityModel& city, int board, int alight);

}  // namespace qv
