#pragma once
// The built-in Boston city in an Engine of the test support: the builder's empty city is
// replaced by the run directory's .tr1 files, copied so that the transfer cache a search
// writes stays in the test's own directory.

#include <filesystem>

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/whole_query.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace qv {

// The run directory's Boston as the program loads it, for engines of their own.
inline CityModel LoadBostonCity() {
  TempDir copy;
  for (const auto& entry : std::filesystem::directory_iterator(QV_RUN_DIR)) {
    if (entry.path().extension() == ".tr1") {
      std::filesystem::copy_file(entry.path(), copy.File(entry.path().filename().string()));
    }
  }
  CityModel city;
  RecordingMessages messages;
  LoadSystemFiles(city, FileSystem(copy.path()), ".tr1", messages);
  return city;
}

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

  QueryResult Query(const char* start, const char* dest) { return WholeQuery(*this, start, dest); }
};

}  // namespace qv
