#pragma once
// Questions about a model that the builder, dump and check all ask.

#include <string_view>

#include "database/city_model.h"

namespace qv::city {

// True for a name a traveller can reach: a core stop or a stop of some route.
bool IsStopOfCity(const CityModel& model, std::string_view name);

}  // namespace qv::city
