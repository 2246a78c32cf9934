#pragma once
// For a city imported before the import wrote stops.csv and routes.csv: the mapping guessed
// from names. A feed stop stands for the city name its own name becomes by the importer's
// name rules (without a rules file); a route text for the feed routes whose short name
// begins with it; a core line for the routes whose short or long name its title is or
// begins with. Names the import told apart or renamed are missed: a rough check only.

#include "city_mapping.h"
#include "database/city_model.h"

namespace qv::rider {

CityMapping MappingByNames(const FeedReference& reference, const CityModel& city);

}  // namespace qv::rider
