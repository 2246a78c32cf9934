#pragma once
// The built-in Boston city in an Engine of the test support: the builder's empty city is
// replaced by Boston's files, copied so that the transfer cache a search writes stays in
// the test's own directory.

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/whole_query.h"
#include "support/boston_city.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace qv {

// The run directory's Boston as the program loads it, for engines of their own.
inline CityModel LoadBostonCity() {
  TempDir copy;
  CopyBostonCity(copy.path());
  CityModel city;
  RecordingMessages messages;
  LoadSystemFiles(city, FileSystem(copy.path()), ".tr1", messages);
  return city;
}

struct BostonEngine : CityEngine {
  BostonEngine() : CityEngine(CityBuilder()) {
    CopyBostonCity(dir.path());
    Load();
  }

  QueryResult Query(const char* start, const char* dest) { return WholeQuery(*this, start, dest); }
};

}  // namespace qv
