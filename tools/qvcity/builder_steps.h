#pragma once
// The steps of BuildCityModel. Private to the builder.

#include "city_source.h"
#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"
#include "source_errors.h"

namespace qv::city {

// The general record, the core lines and their options, the near and no-turn stops and the
// transfer cache.
void BuildCore(const CitySource& source, CityModel& model, SourceErrors& errors);

// The name file, the routes and route stops (sorted, ringed, marked) and the aliases.
// Pre: BuildCore has run.
void BuildNetwork(const CitySource& source, FileSystem& work, CityModel& model,
                  SourceErrors& errors, DatabaseMessages& messages);

}  // namespace qv::city
