#pragma once
// The order of the alias table: ascending by alias name in byte order. The alias list keeps
// it after every new alias, and the city compiler writes the same order.

#include "database/city_model.h"

namespace qv {

// Sorts aliases 1..count by aliasName with the alias list's exchange sort: count - 1 full
// passes swapping neighbours whose first name is greater, so equal names keep their order.
// Pre: 0 <= count <= kMaxAliases.
void SortAliases(CityModel& model, int count);

}  // namespace qv
