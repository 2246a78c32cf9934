/*
 * Tests built on this fixture write a city to a temporary directory, may spoil or replace files
 * there, then compare the model, the report and the messages with StandardModel or with figures of
 * their own. StandardModel is StandardCity plus the remembered route, and WriteStandardCity writes
 * just that model, so both sides of a comparison start from the same data. Loads within one test
 * reuse one model and one message list.
 */
#pragma once
// A test's own data directory with a loader's collaborators, and a small city that uses
// every data file.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "database/city_model.h"
#include "database/load_system.h"
#include "platform/program_stop.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/screen_runs.h"
#include "support/temp_dir.h"

namespace qv {

// Two lines crossing at "park street"; routes "1", "77" and "C10"; two aliases; one
// remembered three-line route.
inline CityBuilder StandardCity() {
  CityBuilder city;
  city.Line("red", {"alewife", "harvard", "park street"})
      .Line("green", {"lechmere", "park street", "kenmore"})
      .Route("77", {{"arlington", 0}, {"harvard", 3}, {"porter", 9}})
      .Route("1", {{"harvard", 0}, {"central", 4}, {"kenmore", 8}}, kDayOnly)
      .Route("C10", {{"lechmere", 0}, {"sullivan", 5}})
      .AliasFor("pahk street", "park street")
      .AliasFor("hahvahd", "harvard")
      .NearPair("park street", "kenmore")
      .Express(1, {1, 3});
  return city;
}

inline CityModel StandardModel() {
  CityModel model = StandardCity().Build();
  model.transferCache.transferCount = 1;
  model.transferCache.entries[1] = {{1, 1, 3}, {2, 2, 3}, {2, 1, 2}};
  return model;
}

class DatabaseFixture : public ::testing::Test {
 protected:
  void Load(const std::string& extension = ".tr1") {
    report = LoadSystemFiles(model, files, extension, messages);
  }
  void WriteStandardCity(const std::string& extension = ".tr1") {
    WriteCityFiles(StandardModel(), files, extension);
  }
  std::vector<std::uint8_t> FileBytes(std::string_view name) const {
    return files.Read(name).bytes;
  }
  // A failed ASSERT here ends this helper alone; the calling test runs on.
  void PutBytes(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(files.Replace(name, bytes).ok());
  }

  // Declared before files, whose initialiser calls dir.path(); members are built in this order.
  TempDir dir;
  FileSystem files{dir.path()};
  RecordingMessages messages;
  LoadReport report;
  CityModel model;
};

}  // namespace qv
