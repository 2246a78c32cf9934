#pragma once
// The built-in Boston city in an Engine of the test support: the builder's empty city is
// replaced by Boston's files, copied so that the transfer cache a search writes stays in
// the test's own directory.

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "support/boston_city.h"

namespace qv {

struct BostonEngine : CityEngine {
  BostonEngine() : CityEngine(CityBuilder()) {
    CopyBostonCity(dir.path());
    const LoadReport report = LoadSystemFiles(city, platform.Files(), ".tr1", messages);
    travel = TravelSettings{.ignoreCore = !report.coreUsable};
  }

  // One query as the entry fields hand it on, and the cache saved as the driver saves it.
  QueryResult Query(const char* start, const char* dest) {
    ResetQuery(engine);
    engine.it.queryStart = start;
    engine.it.queryDest = dest;
    QueryResult result = SearchQuery(engine);
    SaveGrownTransferCache(engine);
    return result;
  }
};

}  // namespace qv
