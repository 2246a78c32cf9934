#pragma once
// The stored names of the stations the city uses: cut to 30 characters at a word, and made
// different where two stations far apart share a name (equal names are one stop to the
// program, where travellers change): the busiest keeps the name, each other one gets the
// routes that serve it and not the busiest ("125 street (2)"), else a number.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stations.h"

namespace qv::gtfs {

struct StationNames {
  std::map<int, std::string> names;  // by station
  std::vector<std::string> cut;      // report lines
  std::vector<std::string> told;     // report lines: names made different
};

// served: per used station, the texts of the routes and lines that serve it.
StationNames NameStations(const Stations& stations,
                          const std::map<int, std::set<std::string>>& served,
                          const std::vector<std::int64_t>& departures);

}  // namespace qv::gtfs
