#pragma once
// A feed turned into a city source: the stations, the core lines, the bus-like routes, the
// names, near pairs and aliases, and the report of every choice.

#include <optional>
#include <string>

#include "city_source.h"
#include "feed.h"
#include "import_outcomes.h"
#include "import_report.h"
#include "import_rules.h"

namespace qv::gtfs {

struct ImportSettings {
  ImportRules rules;
  std::string systemName;   // "" for the feed's agency
  std::optional<int> date;  // a day of the week to describe; else the busiest week
};

struct ImportedCity {
  city::CitySource source;
  ImportReport report;
  std::vector<StopOutcome> stops;  // every stop of the feed
  std::vector<RouteOutcome> routes;
};

// Throws ImportError when the feed cannot make a city.
ImportedCity ImportCity(const Feed& feed, const ImportSettings& settings);

}  // namespace qv::gtfs
