#pragma once
// The city source of an import's choices: the general setup, the core lines and the routes
// (the aliases are chosen on the names these give).

#include <string>

#include "city_source.h"
#include "feed.h"
#include "import_choices.h"

namespace qv::gtfs {

// systemName: the operator's, or "" for the feed's agency.
city::CitySource CitySourceOf(const Feed& feed, const ImportChoices& choices,
                              const std::string& systemName);

}  // namespace qv::gtfs
