#pragma once
// A city's model built from its source by the program's own rules and code, as the manager
// would have left it after the same city had been typed in: stop names as stored, stop
// references by ResolveStopRef (a core name points at the first core line that holds it,
// any other name at its record in the name file), the route-stop table in the order
// SaveOtherNetwork gives it, the rings, the terminal markers, the routes in route-text
// order, the aliases in name order and hasExpress recomputed.
//
// The routes are entered in route-text order and their stops in travel order, so the
// result does not depend on the order of the routes in the source.

#include "city_source.h"
#include "database/city_model.h"
#include "database/database_messages.h"
#include "source_errors.h"

namespace qv::city {

// Fills model from source; references that name nothing are reported. The manager's work
// files and the name file are written in a private work directory on the way. Returns
// errors.empty().
bool BuildCityModel(const CitySource& source, CityModel& model, SourceErrors& errors,
                    DatabaseMessages& messages);

}  // namespace qv::city
