// qvcity compile and dump on a small city: the files follow the program's rules, and the
// text and the files give each other back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "city_dump.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "qvcity_test_city.h"
#include "support/temp_dir.h"
#include "text_bytes.h"

namespace qv::city {
namespace {

struct ExpectedStop {
  const char* name;
  int line;
  int index;
  const char* route;
  int place;
  bool isCore;
  char terminal;
  int prev;
  bool inRange;
};

// Sorted by stop name with each stop's routes in route-text order; "central", on both
// lines, points at line 1; the rings and markers follow from the places.
const ExpectedStop kSmallCityStops[] = {
    {"central", 1, 2, "9", 4, true, 'm', 8, false},
    {"central", 1, 2, "R1", 1, true, 'm', 2, false},
    {"kent", 2, 1, "10", 6, true, 'e', 7, true},
    {"mill road", 3, 2, "10", 2, false, 'm', 3, false},
    {"mill road", 3, 2, "9", 1, false, 's', 1, false},
    {"west end", 2, 3, "10", 5, true, 'm', 4, true},
    {"zoo", 3, 1, "10", 0, false, 's', 6, false},
    {"zoo", 3, 1, "9", 7, false, 'e', 5, false},
};

TEST(QvcityCompile, SmallCityFilesFollowTheProgramsRules) {
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  const RunResult run =
      RunQvcity("compile " + temp.File("src") + " --ext .tr2 --dir " + temp.path());
  ASSERT_EQ(run.status, 0) << run.output;

  CityModel model;
  LoadCompiled(temp.path(), ".tr2", model);
  ASSERT_EQ(model.routeStopCount, static_cast<int>(std::size(kSmallCityStops)));
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const ExpectedStop& want = kSmallCityStops[k - 1];
    const RouteStop& stop = model.routeStops[k];
    SCOPED_TRACE("record " + std::to_string(k));
    EXPECT_EQ(RouteStopName(model, k), std::string_view(want.name));
    EXPECT_EQ(stop.stopLine, want.line);
    EXPECT_EQ(stop.stopIndex, want.index);
    EXPECT_EQ(stop.routeText, std::string_view(want.route));
    EXPECT_EQ(stop.place, want.place);
    EXPECT_EQ(stop.isCore, want.isCore);
    EXPECT_EQ(stop.terminal, want.terminal);
    EXPECT_EQ(stop.prevSameRoute, want.prev);
    EXPECT_EQ(stop.inRange, want.inRange);
  }
  const std::vector<int> groupFirst(model.StopGroupFirst.begin(),
                                    model.StopGroupFirst.begin() + model.routeStopCount);
  EXPECT_EQ(groupFirst, (std::vector<int>{1, 1, 3, 4, 4, 6, 7, 7}));

  // In route-text order ("10" before "9"), with the codes the route editor writes.
  ASSERT_EQ(model.otherRouteCount, 3);
  const std::tuple<std::string, int, int> wantedRoutes[] = {
      {"10", 400, 1000}, {"9", 1000, 1000}, {"R1", 1000, 0}};
  for (int k = 1; k <= 3; ++k) {
    const OtherRoute& route = model.otherRoutes[k];
    EXPECT_EQ(std::make_tuple(route.routeText.str(), int{route.dayCode}, int{route.weekendCode}),
              wantedRoutes[k - 1]);
  }

  ASSERT_EQ(model.otherStopNames.names.size(), 2u);
  EXPECT_EQ(model.otherStopNames.names[0], "zoo");
  EXPECT_EQ(model.otherStopNames.names[1], "mill road");
  ASSERT_EQ(model.aliasCount, 2);
  EXPECT_EQ(model.aliases[1].aliasName, "cc");
  EXPECT_EQ(model.aliases[2].aliasName, "zz");

  const GeneralSetup& general = model.general;
  EXPECT_EQ(general.lineCount, 2);
  EXPECT_EQ(general.nearStops[1], "alpha");
  EXPECT_EQ(general.nearStops[2], "kent");
  EXPECT_EQ(general.noTurnStops[1], "kent");
  EXPECT_EQ(general.lineTitle[3], "Line31");  // unused lines keep a new system's titles
  const LineOptions& northSouth = model.lineOptions[1];
  EXPECT_TRUE(northSouth.hasExpress);
  EXPECT_FALSE(model.lineOptions[2].hasExpress);
  // The shorter range first, as the line editor orders them.
  EXPECT_EQ(northSouth.carSigns[1].title, "Central");
  EXPECT_EQ(northSouth.carSigns[2].title, "Alpha");
  EXPECT_EQ(northSouth.carSigns[2].startIndex, 3);
  EXPECT_EQ(northSouth.carSigns[2].endIndex, 1);
  EXPECT_EQ(model.routeColours.special, 13);
  EXPECT_EQ(ReadText(temp.File("three.tr2")), std::string(TransferCache::kBytes, '\0'));
}

TEST(QvcityCompile, DumpGivesTheSourceBackAndCompilingTheDumpGivesTheBytes) {
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  ASSERT_EQ(RunQvcity("compile " + temp.File("src") + " --ext .tr1 --dir " + temp.path()).status,
            0);
  const RunResult dump =
      RunQvcity("dump " + temp.File("text") + " --ext .tr1 --dir " + temp.path());
  ASSERT_EQ(dump.status, 0) << dump.output;
  EXPECT_EQ(ReadSource(temp.File("text")), Canonical(ReadSource(temp.File("src"))));

  std::filesystem::create_directories(temp.File("again"));
  ASSERT_EQ(
      RunQvcity("compile " + temp.File("text") + " --ext .tr1 --dir " + temp.File("again")).status,
      0);
  EXPECT_EQ(SystemFiles(temp.File("again"), ".tr1"), SystemFiles(temp.path(), ".tr1"));
}

// A system as compiled from the source, then edited, in a directory of its own as .tr3.
struct EditedSystem {
  EditedSystem(const std::map<std::string, std::string>& source,
               const std::function<void(CityModel&)>& edit) {
    WriteSource(temp.File("src"), source);
    CityModel model;
    BuildFromSource(temp.File("src"), model);
    edit(model);
    FileSystem files(temp.path());
    EXPECT_EQ(WriteSystem(ImagesOf(model), files, ".tr3"), "");
  }
  RunResult Dump() const {
    return RunQvcity("dump " + temp.File("text") + " --ext .tr3 --dir " + temp.path());
  }
  RunResult CompileTheDump() const {
    std::filesystem::create_directories(temp.File("again"));
    return RunQvcity("compile " + temp.File("text") + " --ext .tr3 --dir " + temp.File("again"));
  }
  TempDir temp;
};

// What the manager leaves in a system beyond what a source says plainly: a new route's
// weekend code 10, reserved bytes, a remembered transfer, a name no route uses any more,
// route stops whose route record is gone, a route record without stops, one stop's routes
// in an order of their own, and a deleted line's cleared titles.
void EditAsTheManagerMight(CityModel& model) {
  model.otherRoutes[2].weekendCode = kNewRouteWeekendCode;
  model.otherRoutes[1].reserved = {1, 2, 3};
  model.otherRoutes[3].routeText = "S1";  // "R1" loses its record; "S1" has no stops
  model.general.reserved49[5] = 7;
  model.general.lineTitle[10] = "";
  model.transferCache.transferCount = 1;
  model.transferCache.entries[1] = {{1, 1, 2}, {2, 2, 3}, {2, 1, 2}};
  model.otherStopNames.names.emplace_back("old depot");
  std::swap(model.routeStops[4], model.routeStops[5]);
  RebuildRouteRings(model);
}

TEST(QvcityCompile, CompilingTheDumpOfAnEditedSystemGivesItsBytes) {
  const EditedSystem system(kSmallCity, EditAsTheManagerMight);
  const TempDir& temp = system.temp;
  const RunResult dump = system.Dump();
  ASSERT_EQ(dump.status, 0) << dump.output;
  const std::string routes = ReadText(temp.File("text/routes.toml"));
  EXPECT_NE(routes.find("weekend_code = 10\n"), std::string::npos) << routes;
  EXPECT_NE(routes.find("reserved = \"010203\"\n"), std::string::npos) << routes;
  EXPECT_NE(routes.find("route_record = false\n"), std::string::npos) << routes;
  EXPECT_NE(routes.find("other_stop_names = [\n  \"zoo\", \"mill road\", \"old depot\",\n]"),
            std::string::npos)
      << routes;
  const std::string general = ReadText(temp.File("text/general.toml"));
  EXPECT_NE(general.find("[[transfer]]\nfirst = [1, 1, 2]\n"), std::string::npos) << general;
  EXPECT_NE(general.find("bytes_49 = \"000000000007\"\n"), std::string::npos) << general;
  EXPECT_NE(general.find("file = \"ralph\""), std::string::npos) << general;
  EXPECT_NE(general.find("file = \"general\""), std::string::npos) << general;

  ASSERT_EQ(system.CompileTheDump().status, 0);
  EXPECT_EQ(SystemFiles(temp.File("again"), ".tr3"), SystemFiles(temp.path(), ".tr3"));
}

const std::map<std::string, std::string> kBusOnlyCity = {
    {"general.toml", "[system]\nname = \"Busville\"\nother_name = \"Bus\"\nlock_state = 3\n"},
    {"core.toml", ""},
    {"routes.toml",
     "[[route]]\nroute = \"9\"\nstops = [\n  { stop = \"mill road\", place = 1 },\n"
     "  { stop = \"zoo\", place = 7 },\n]\n"},
    {"aliases.toml", ""}};

// The manager can lock a bus-only system as one with a core, and the other way round; compile
// refuses such a lock_state, so the dump says the lock that agrees with the core name and
// keeps the stored one as a patch.
TEST(QvcityCompile, ALockThatDisagreesWithTheCoreNameComesBackByteForByte) {
  struct Case {
    const std::map<std::string, std::string>* source;
    LockState stored;
    const char* written;
  };
  const Case cases[] = {{&kBusOnlyCity, LockState::kLockedWithCore, "lock_state = 3\n"},
                        {&kSmallCity, LockState::kLockedWithoutCore, "lock_state = 2\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const EditedSystem system(*c.source, [&](CityModel& model) {
      model.general.lockState = static_cast<std::uint8_t>(c.stored);
    });
    const RunResult dump = system.Dump();
    ASSERT_EQ(dump.status, 0) << dump.output;
    const std::string general = ReadText(system.temp.File("text/general.toml"));
    EXPECT_NE(general.find(c.written), std::string::npos) << general;
    EXPECT_NE(general.find("[[patch]]\nfile = \"general\""), std::string::npos) << general;
    const RunResult compile = system.CompileTheDump();
    ASSERT_EQ(compile.status, 0) << compile.output;
    EXPECT_EQ(SystemFiles(system.temp.File("again"), ".tr3"),
              SystemFiles(system.temp.path(), ".tr3"));
  }
}

// What no key can say in a form compile takes is still written, and compile's objection is
// named with its file, line and key.
TEST(QvcityCompile, ADumpThatCompileWillRefuseSaysWhy) {
  const EditedSystem system(kSmallCity, [](CityModel& model) {
    model.general.specialLetter = "R";
    model.general.special2Letter = 'R';
  });
  const RunResult dump = system.Dump();
  EXPECT_EQ(dump.status, 1);
  EXPECT_NE(dump.output.find("qvcity: written, but compile will refuse it:\n  " +
                             system.temp.File("text") + "/general.toml:"),
            std::string::npos)
      << dump.output;
  EXPECT_NE(dump.output.find("special2_letter is the special_letter \"R\" too"), std::string::npos)
      << dump.output;
  EXPECT_EQ(system.CompileTheDump().status, 1);
}

TEST(QvcityCompile, APatchThatNoLongerAppliesIsRefused) {
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  CityModel model;
  BuildFromSource(temp.File("src"), model);
  std::swap(model.routeStops[4], model.routeStops[5]);
  RebuildRouteRings(model);
  FileSystem files(temp.path());
  ASSERT_EQ(WriteSystem(ImagesOf(model), files, ".tr3"), "");
  ASSERT_EQ(RunQvcity("dump " + temp.File("text") + " --ext .tr3 --dir " + temp.path()).status, 0);

  // The operator moves a stop of route 9 in the text: the patch of its old bytes must not
  // apply to the record it would now overwrite.
  std::string routes = ReadText(temp.File("text/routes.toml"));
  const std::string before = "{ stop = \"mill road\", place = 1 }";
  ASSERT_NE(routes.find(before), std::string::npos) << routes;
  routes.replace(routes.find(before), before.size(), "{ stop = \"mill road\", place = 0 }");
  WriteSource(temp.File("text"), {{"routes.toml", routes}});
  std::filesystem::create_directories(temp.File("again"));
  const RunResult run =
      RunQvcity("compile " + temp.File("text") + " --ext .tr3 --dir " + temp.File("again"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("this patch of ralph no longer applies"), std::string::npos)
      << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(temp.File("again")));
}

TEST(QvcityCompile, EveryByteOfAStoredTextHasOneCharacterInTheSource) {
  std::string all;
  for (int byte = 1; byte <= 255; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(StoredBytes(SourceText(all)), all);
  EXPECT_EQ(StoredBytes("Caf\u00e9"), "Caf\x82");  // code page 437
  char32_t unmapped = 0;
  EXPECT_EQ(StoredBytes("\u20ac", &unmapped), std::nullopt);
  EXPECT_EQ(unmapped, U'\u20ac');
}

TEST(QvcityCompile, IfMissingLeavesAnExistingSystemAsItIs) {
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  const std::string compile = "compile " + temp.File("src") + " --ext .tr1 --if-missing --dir ";
  ASSERT_EQ(RunQvcity(compile + temp.path()).status, 0);
  EXPECT_EQ(SystemFiles(temp.path(), ".tr1").size(), kDataFileBases.size());
  EXPECT_FALSE(ReadText(temp.File("ralph.tr1")).empty());

  // An operator's city: its aliases were all deleted, so the manager erased norton.
  temp.WriteFile("general.tr1", "edited");
  std::filesystem::remove(temp.File("norton.tr1"));
  ASSERT_EQ(RunQvcity(compile + temp.path()).status, 0);
  EXPECT_EQ(temp.ReadFile("general.tr1"), "edited");
  EXPECT_FALSE(temp.Exists("norton.tr1"));
}

}  // namespace
}  // namespace qv::city
