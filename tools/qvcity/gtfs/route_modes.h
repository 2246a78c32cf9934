#pragma once
// Which part of the city a feed's route becomes, by its route_type (the basic types 0-12
// and the extended ones 100-1700).

#include <vector>

#include "import_rules.h"

namespace qv::gtfs {

enum class Mode {
  kCore,      // metro and tram: the subway-like lines
  kOther,     // bus, coach, trolleybus, cable car and the like: the bus-like routes
  kSpecial,   // rail: bus-like routes under the special letter
  kSpecial2,  // ferry: under the second special letter
  kNone,      // air, taxi and unknown types: left out
};

// The rules' core_types, when given, are the core; a metro or tram type they leave out
// runs as a bus-like route.
Mode ModeOf(int routeType, const ImportRules& rules);

const char* ModeName(Mode mode);

}  // namespace qv::gtfs
