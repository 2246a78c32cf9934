#pragma once
// Every choice of an import, in the order they are made: each step reads the ones before.

#include <cstdint>
#include <map>
#include <vector>

#include "alias_choice.h"
#include "core_lines.h"
#include "near_stops.h"
#include "other_routes.h"
#include "patterns.h"
#include "route_modes.h"
#include "route_texts.h"
#include "service_week.h"
#include "station_names.h"
#include "stations.h"

namespace qv::gtfs {

struct ImportChoices {
  ServiceWeek week;
  Stations stations;
  Patterns patterns;
  std::vector<Mode> modes;               // per feed route
  std::vector<int> partTimeCore;         // core routes made rail: they stop at some hours
  std::vector<std::int64_t> departures;  // per station
  CoreChoice core;
  RouteChoice routes;
  RouteTexts texts;
  StationNames names;
  std::map<int, int> nearestKept;  // per station left out: the named station nearest to it
  NearChoice near;
  AliasChoice aliases;
};

}  // namespace qv::gtfs
