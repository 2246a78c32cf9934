// A city edited in the manager's screens and saved is clean for `qvcity check`, and the
// directions search the edited network at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "database/core_line_edits.h"
#include "database/load_system.h"
#include "database/manager_files.h"
#include "database/model_access.h"
#include "database/work_files.h"
#include "engine/city_engine.h"
#include "engine/query_driver.h"
#include "engine/recording_host.h"
#include "engine/stop_field.h"
#include "engine/trip_text.h"
#include "manager/enter_manager.h"
#include "manager/manager_fixture.h"
#include "qvcity_test_city.h"
#include "support/boston_city.h"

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
  p.Key(key::kEnter);                                                            // the Blue Line
  p.Key(key::kEnter).Text("Aquarium\r").Text("Park Street\r").Key(key::kEnter);  // Add stops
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
  p.Text("Aquarium\r").Key(key::kBackspace).Text("5\r").Key(key::kEnter);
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

// The core edits the manager makes, in any order, on the built-in city with its near pairs,
// no-turn stops and routes: the saved files stay clean. Renaming is left out, as the editor
// refuses it while routes exist.
TEST(ManagerEditsCheckTest, AnySequenceOfCoreEditsOnBostonSavesCleanFiles) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    ManagerFixture f;
    CopyBostonCity(f.dir.path(), ".tr2");
    f.system = *SystemSlot::User(1);
    EnterManager(f.parts);
    CityModel& city = f.city;
    FileSystem& files = f.platform.Files();
    std::mt19937 random(seed);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    // Names to add: other lines' stops, stops off the core, and new ones.
    auto someName = [&]() -> std::string {
      switch (pick(0, 2)) {
        case 0: {
          const int line = pick(1, city.general.lineCount);
          const int stops = city.general.lineStopCount[line];
          if (stops > 0) return city.coreStopNames[line][pick(1, stops)].str();
          break;
        }
        case 1:
          return RouteStopName(city, pick(1, city.routeStopCount)).str();
        default:
          break;
      }
      return "new stop " + std::to_string(pick(1, 99));
    };
    std::string edits;
    for (int step = 0; step < 40 && city.general.lineCount > 0; ++step) {
      const int line = pick(1, city.general.lineCount);
      const int stops = city.general.lineStopCount[line];
      const int kind = pick(0, 9);
      if (kind == 0) {
        edits += " delete line " + std::to_string(line);
        DeleteCoreLine(city, files, line);
      } else if (kind <= 6 && stops > 0) {
        const int index = pick(1, stops);
        edits += " delete " + std::to_string(line) + "/" + std::to_string(index);
        DeleteLineStop(city, files, line, index);
      } else if (stops < kMaxLineStops) {
        const std::string name = someName();
        if (FindLineStop(city, line, name) != 0) continue;
        edits += " add " + name;
        if (stops > 0 && kind == 7) {
          InsertLineStop(city, line, pick(1, stops), name);
        } else {
          AddLineStop(city, line, name);
        }
      }
    }
    WriteGeneralWork(city, files, f.messages);
    WriteRouteStopsWork(city, files, f.messages);
    WriteCoreLinesWork(city, files, f.messages);
    WriteAliasesWork(city, files, city.aliasCount, f.messages);
    ASSERT_TRUE(LeaveManager(true, false, files, ".tr2", f.messages));

    const city::RunResult check = city::RunQvcity("check --ext .tr2 --dir " + f.dir.path());
    EXPECT_EQ(check.status, 0) << "seed " << seed << ":" << edits << "\n" << check.output;
  }
}

}  // namespace
}  // namespace qv
