#pragma once
// The built-in Boston city in an Engine of the test support: the builder's empty city is
// replaced by the run directory's .tr1 files, copied so that the transfer cache a search
// writes stays in the test's own directory.

#include <filesystem>

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"

namespace qv {

struct BostonEngine : CityEngine {
  BostonEngine() : CityEngine(CityBuilder()) {
    for (const auto& entry : std::filesystem::directory_iterator(QV_RUN_DIR)) {
      if (entry.path().extension() == ".tr1") {
        std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
      }
    }
    const LoadReport report = LoadSystemFiles(city, platform.Files(), ".tr1", messages);
    travel = TravelSettings{.ignoreCore = !report.coreUsable};
    ResetAfterLoad(engine);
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
