#pragma once
// A loaded system as a city source: everything the model holds, in the keys of the source
// form, with the optional keys only where a value is not the one compiling would give.
// Whatever the keys cannot say (an order of records, a marker, bytes of unused lines) is
// kept as byte patches, found by compiling the source and comparing the files, so that
// compiling the dump gives the system's files byte for byte.

#include <string>
#include <vector>

#include "city_source.h"
#include "database/city_model.h"
#include "database/database_messages.h"

namespace qv::city {

struct DumpResult {
  CitySource source;
  // Why compiling the source would not give the system back (empty when it would).
  std::vector<std::string> problems;
};

DumpResult DumpCity(const CityModel& model, DatabaseMessages& messages);

}  // namespace qv::city
