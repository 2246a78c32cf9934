#pragma once
// Every stop a traveller can name: the core lines' stops and the other network's.

#include <vector>

#include "database/city_model.h"

namespace qv {

struct ListedStop {
  StopName name;  // as stored, in lower case: what a query may be typed as
  bool core = false;
  friend bool operator==(const ListedStop&, const ListedStop&) = default;
};

// Each distinct name once, in byte order. A record whose name the non-core name file could
// not give (a blank) names no stop.
std::vector<ListedStop> DistinctStops(const CityModel& city);

}  // namespace qv
