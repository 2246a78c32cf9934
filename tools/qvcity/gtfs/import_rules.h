#pragma once
// The operator's steering of an import, read from a TOML file:
//
//   core_types = [1, 0]          # route_type values that are core lines (default: metro, tram)
//   prefer_core = ["A", "1"]     # routes (short name or id) chosen first as core lines
//   keep_routes = ["110"]        # routes kept before all others when the budget is short
//   drop_routes = ["110N"]       # routes left out
//   keep_one_way = ["T1"]        # routes kept though they run one way only (ridden both ways!)
//   keep_periods = ["14N"]       # routes kept though they run only at night or at weekends
//   strip = [" - Hail and Ride Location$"]  # noise removed from stop names (RE2 syntax)
//   [rename]                     # a feed's stop name = the name to use
//   "Times Sq-42 St" = "Times Square"
//   [translate]                  # a character = its plain text
//   "ő" = "o"

#include <optional>
#include <string>
#include <vector>

#include "feed.h"
#include "stop_names.h"

namespace qv::gtfs {

struct ImportRules {
  std::optional<std::vector<int>> coreTypes;
  std::vector<std::string> preferCore;
  std::vector<std::string> keepRoutes;
  std::vector<std::string> dropRoutes;
  std::vector<std::string> keepOneWay;
  std::vector<std::string> keepPeriods;
  std::vector<std::string> stripPatterns;  // as written, for the report
  NameRules names;
};

// Throws ImportError ("RULES:LINE: what") for a file that cannot be read or holds a fault.
ImportRules ReadImportRules(const std::string& path);

// True when a rules entry names the route: by its short name or its id.
bool NamedBy(const Route& route, const std::vector<std::string>& names);

}  // namespace qv::gtfs
