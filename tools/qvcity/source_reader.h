#pragma once
// Reading a city source directory (general.toml, core.toml, routes.toml, aliases.toml)
// into a CitySource. Every syntax error, unknown key, wrong type and broken limit is
// reported with its file and line; references between the files are the compiler's.

#include <string>

#include "city_source.h"
#include "source_errors.h"

namespace qv::city {

CitySource ReadCitySource(const std::string& directory, SourceErrors& errors);

}  // namespace qv::city
