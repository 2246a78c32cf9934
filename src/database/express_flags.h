#pragma once
// Whether a core line has an express service: two or more of its stops are express stops.

#include "database/city_model.h"

namespace qv {

// Sets hasExpress of all ten line records from their expressStop flags.
void RecomputeExpressFlags(CityModel& model);

}  // namespace qv
