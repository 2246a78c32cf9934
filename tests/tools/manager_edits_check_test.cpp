// A city edited in the manager's screens and saved is clean for `qvcity check`, and the
// directions search the edited network at once.

#include <gtest/gtest.h>

#include <filesystem>

#include "database/load_system.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/recording_host.h"
#include "engine/stop_field.h"
#include "engine/trip_text.h"
#include "manager/manager_fixture.h"
#include "qvcity_test_city.h"

namespace qv {
namespace {

void Down(ScriptedPlatform& p, int times) {
  for (int k = 0; k < times; ++k) p.Ext(scan::kDown);
}
void Up(ScriptedPlatform& p, int times) {
  for (int k = 0; k < times; ++k) p.Ext(scan::kUp);
}

// The trips a query from `start` to `dest` shows over the system in `directory`.
std::vector<std::string> Trips(const std::string& directory, std::string_view start,
                               std::string_view dest) {
  CityEngine f{CityBuilder()};
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".tr2") {
      std::filesystem::copy_file(entry.path(), f.dir.File(entry.path().filename().string()));
    }
  }
  f.system = *SystemSlot::User(1);
  f.Load();
  RecordingHost host;
  f.platform.Text(start).Key(key::kEnter).Text(dest).Key(key::kEnter);
  ReadStopNames(f.engine, host);
  const QueryResult result = SearchQuery(f.engine);
  EXPECT_EQ(result.outcome, QueryOutcome::kShown) << start << " to " << dest;
  return TripsText(f.city, result);
}

TEST(ManagerEditsCheckTest, EditsSavedInTheManagerAreCleanAndSearched) {
  CityBuilder start;
  start.Line("Red Line", {"alewife", "harvard", "park street"})
      .Line("Green Line", {"lechmere", "park street", "kenmore"})
      .Route("5", {{"harvard", 1}, {"elm", 4}})
      .Route("8", {{"kenmore", 1}, {"lechmere", 3}, {"birch", 6}});
  ManagerFixture f;
  start.WriteFiles(f.platform.Files(), ".tr2");
  ScriptedPlatform& p = f.platform;

  Up(p, 3);
  p.Key(key::kEnter);  // Your System 1
  Down(p, 1);
  p.Key(key::kEnter);  // II Core
  Down(p, 1);
  p.Key(key::kEnter).Text("Blue Line\r").Text("Blue\r");  // Add Line
  Up(p, 1);
  p.Key(key::kEnter);  // Edit Line
  Down(p, 2);
  p.Key(key::kEnter);                        // the Blue Line
  p.Key(key::kEnter).Text("Aquarium\r");     // Add stop
  p.Key(key::kEnter).Text("Park Street\r");  // Add stop
  Down(p, 5);
  p.Key(key::kEnter);  // Exit
  Up(p, 2);
  p.Key(key::kEnter);  // the Red Line
  Down(p, 2);
  p.Key(key::kEnter).Text("1\r").Text("Davis\r");  // Insert before alewife
  Down(p, 3);
  p.Key(key::kEnter);   // Exit
  p.Key(key::kEscape);  // the line list
  Down(p, 2);
  p.Key(key::kEnter);  // Delete Line
  Up(p, 2);
  p.Key(key::kEnter).Key('y');  // the Green Line
  p.Key(key::kEscape);          // the line list
  p.Key(key::kEscape);          // the core menu
  Down(p, 1);
  p.Key(key::kEnter);                                 // III Other
  p.Key(key::kEnter).Text("7\r");                     // Edit Route 7
  p.Key(key::kEnter).Text("Oak\r").Key(key::kEnter);  // at place 1
  p.Key(key::kEnter).Text("Aquarium\r").Key(key::kBackspace).Text("5\r");
  p.Key(key::kEscape);           // Leave
  p.Key(key::kEscape);           // Back to main menu
  p.Key(key::kEscape).Key('y');  // Exit, save
  ASSERT_TRUE(Returns([&] { RunManager(f.parts); }));
  EXPECT_TRUE(p.ScriptDone());
  EXPECT_TRUE(f.messages.shown.empty());

  const city::RunResult check = city::RunQvcity("check --ext .tr2 --dir " + f.dir.path());
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "");

  // Route 5 follows harvard to its new index; route 8 lost the Green Line; route 7 meets the
  // Blue Line.
  EXPECT_EQ(Trips(f.dir.path(), "elm", "davis"),
            std::vector<std::string>{"1-23: 5 elm>harvard Red Line harvard>davis"});
  EXPECT_EQ(Trips(f.dir.path(), "oak", "davis"),
            std::vector<std::string>{
                "1-23: 7 oak>aquarium Blue aquarium>park street Red Line park street>davis"});
  EXPECT_EQ(Trips(f.dir.path(), "birch", "kenmore"),
            std::vector<std::string>{"1-5: 8 birch>kenmore"});
}

}  // namespace
}  // namespace qv
