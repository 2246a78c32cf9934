/*
 * Writes small cities to disk, loads them and compares the result table by table: intact files,
 * absent files, files spoilt in one way at a time, and leftovers of an earlier load. The
 * parameterised test takes a row of kLoaderCases, spoils that one file of StandardCity and derives
 * what the report must hold from the messages the row expects. Messages gather in the fixture over
 * successive loads, so a second load in one test checks the sum unless the list is cleared. A last
 * table checks the wording of the repair message.
 */
#include "database/load_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "database/model_access.h"
#include "database/route_order.h"
#include "database/table_images.h"
#include "database_fixture.h"

namespace qv {
namespace {

using LoadSystemTest = DatabaseFixture;

// The aliases and the cache are compared whole, slots past their counts included, so leftovers
// there fail too. The two ASSERTs guard the loops, which index the loaded tables by the expected
// count; a failed one returns from this helper and the caller still runs on.
void ExpectSameTables(const CityModel& loaded, const CityModel& expected) {
  EXPECT_EQ(loaded.general, expected.general);
  EXPECT_EQ(loaded.coreStopNames, expected.coreStopNames);
  EXPECT_EQ(loaded.lineOptions, expected.lineOptions);
  ASSERT_EQ(loaded.routeStopCount, expected.routeStopCount);
  // Runs one slot past the last route stop to take in the end mark: with the eight stops of
  // StandardCity it compares slots 1 to 9, with none it compares slot 1.
  for (int k = 1; k <= expected.routeStopCount + 1; ++k) {
    EXPECT_EQ(loaded.routeStops[k], expected.routeStops[k]) << "route stop " << k;
  }
  ASSERT_EQ(loaded.otherRouteCount, expected.otherRouteCount);
  for (int k = 1; k <= expected.otherRouteCount; ++k) {
    EXPECT_EQ(loaded.otherRoutes[k], expected.otherRoutes[k]) << "route " << k;
  }
  EXPECT_EQ(loaded.aliasCount, expected.aliasCount);
  EXPECT_EQ(loaded.aliases, expected.aliases);
  EXPECT_EQ(loaded.transferCache, expected.transferCache);
  EXPECT_EQ(loaded.StopGroupFirst, expected.StopGroupFirst);
  EXPECT_EQ(loaded.DayOnlyRoute, expected.DayOnlyRoute);
  EXPECT_EQ(loaded.nearPairCount, expected.nearPairCount);
  EXPECT_EQ(loaded.lineStopCounts, expected.lineStopCounts);
  EXPECT_EQ(loaded.shortLineTitles, expected.shortLineTitles);
  EXPECT_EQ(loaded.otherStopNames.names, expected.otherStopNames.names);
}

// The silence depends on there being no core stops: with the general record of StandardCity, the
// same missing subway file is reported as "Subway not found".
TEST_F(LoadSystemTest, ASystemWithoutFilesHasTheDefaultsOfANewSystem) {
  Load(".tr3");
  ExpectSameTables(model, CityModel());
  EXPECT_FALSE(report.coreUsable);
  EXPECT_EQ(model.lineOptions[1].spareColour, 15);
  EXPECT_EQ(model.lineOptions[4].spareColour, 0);
  EXPECT_EQ(model.routeColours.special2, 15);
  EXPECT_EQ(model.otherStopNames.fileCode, io::kFileNotFound);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoadSystemTest, LoadsWhatTheManagerWrites) {
  WriteStandardCity();
  Load();
  CityModel expected = StandardModel();
  ExpectSameTables(model, expected);
  EXPECT_TRUE(report.coreUsable);
  // StandardCity adds "77" before "1", yet "1" takes number 1: the sorted order is "1", "77",
  // "C10".
  EXPECT_TRUE(model.DayOnlyRoute[1]);  // route "1", the first in byte order
  EXPECT_EQ(model.aliasCount, 2);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(model.damagedFiles.empty());
}

TEST_F(LoadSystemTest, TheCoreIsUnusableWithoutANameALineOrAStop) {
  struct Case {
    const char* what;
    std::function<void(GeneralSetup&)> change;
    bool ignoreCore;
  };
  const Case cases[] = {
      {"a core with stops", [](GeneralSetup&) {}, false},
      {"no core name", [](GeneralSetup& g) { g.coreName = ""; }, true},
      {"no line", [](GeneralSetup& g) { g.lineCount = 0; }, true},
      {"no stop on any line", [](GeneralSetup& g) { g.lineStopCount[1] = g.lineStopCount[2] = 0; },
       true},
  };
  // The general record is changed before the files are written, so each pass replaces the general
  // file of the one before. The first row is the control that shows the core usable.
  for (const Case& c : cases) {
    CityBuilder city = StandardCity();
    c.change(city.general());
    city.WriteFiles(files);
    Load();
    EXPECT_EQ(report.coreUsable, !c.ignoreCore) << c.what;
  }
}

// How a case spoils the file under test.
enum class Spoil { kMissing, kEmpty, kShort, kDirectory, kReadError, kOversize };

// The file is a base name to which the test adds ".tr1". The messages must match exactly, so an
// empty list demands silence.
struct LoaderCase {
  const char* file;
  Spoil spoil;
  std::vector<std::string> shown;  // the messages of the load, in order
};

// GoogleTest calls this to print the parameter of a case. The texts are picked by the number of
// the Spoil value, so both lists have to keep the same order and length.
void PrintTo(const LoaderCase& c, std::ostream* out) {
  const char* spoils[] = {"missing", "empty", "short", "a directory", "a read error", "oversize"};
  *out << c.file << " " << spoils[static_cast<int>(c.spoil)];
}

class LoaderFailureTest : public DatabaseFixture,
                          public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderFailureTest, ShowsTheMessagesOfTheFailureAndLoadsTheRest) {
  const LoaderCase& c = GetParam();
  WriteStandardCity();
  const std::string name = std::string(c.file) + ".tr1";
  std::vector<std::uint8_t> bytes = FileBytes(name);
  switch (c.spoil) {
    case Spoil::kMissing:
      files.Erase(name);
      break;
    case Spoil::kEmpty:
      PutBytes(name, {});
      break;
    case Spoil::kShort:
      bytes.resize(bytes.size() - 7);
      PutBytes(name, bytes);
      break;
    case Spoil::kDirectory:
      // The file must go first, as a directory cannot be made under a name a file holds. The name
      // then exists but cannot be read as a file, which sets this case apart from kMissing: direct
      // is silent when missing and reports a problem here.
      files.Erase(name);
      std::filesystem::create_directory(dir.File(name));
      break;
    case Spoil::kReadError:
      // The last argument places the fault 40 bytes into the file instead of at its start.
      files.InjectReadFault(name, io::kReadFault, 40);
      break;
    case Spoil::kOversize:
      bytes.resize(bytes.size() + 5, 0);
      PutBytes(name, bytes);
      break;
  }
  Load();
  EXPECT_EQ(messages.shown, c.shown);
  EXPECT_TRUE(messages.fatal.empty());
  // The report holds the same: what could not be read, and whether anything was repaired.
  std::vector<std::string> unreadable = c.shown;
  // What remains are the messages about files that could not be read. For ralph with a read error,
  // two messages leave one, "problem reading ralph"; since 1 differs from 2, the list of damaged
  // files must not be empty.
  std::erase_if(unreadable, [](const std::string& text) { return text.starts_with("Repaired"); });
  EXPECT_EQ(report.unreadable, unreadable);
  EXPECT_EQ(report.allRead(), unreadable.empty());
  EXPECT_EQ(report.damagedFiles.empty(), unreadable.size() == c.shown.size());
  // Spoiling general costs the core in all its rows; spoiling subway does so when its message says
  // it was not read. An empty subway file brings no message and an oversize one just a repair, so
  // the core stays usable in both.
  EXPECT_EQ(report.coreUsable, std::string(c.file) != "general" &&
                                   !(std::string(c.file) == "subway" && !unreadable.empty()));
  // The other files loaded all the same.
  EXPECT_EQ(model.general.systemName, std::string(c.file) == "general" ? "" : "Test City");
  // Eight is three stops on "77", three on "1" and two on "C10". Rows that spoil ralph itself may
  // end with another count.
  if (std::string(c.file) != "ralph") {
    EXPECT_EQ(model.routeStopCount, 8);
  }
}

// How a failure is told depends on the file. A read error in three or norton passes in silence,
// and report.allRead() stays true for it, while the same fault in direct, ralph or alice names the
// file. In ralph it brings a repair message as well.
const LoaderCase kLoaderCases[] = {
    // Without the general record no core line is in use: the cached core routes and the
    // core stops of the routes are then damage too.
    {"general", Spoil::kMissing, {"Repaired three,ralph"}},
    {"general", Spoil::kEmpty, {"Repaired three,ralph"}},
    {"general", Spoil::kShort, {"problem reading general", "Repaired three,ralph"}},
    {"general", Spoil::kDirectory, {"problem reading general", "Repaired three,ralph"}},
    {"general", Spoil::kReadError, {"problem reading general", "Repaired three,ralph"}},
    {"three", Spoil::kMissing, {}},
    {"three", Spoil::kEmpty, {}},
    {"three", Spoil::kShort, {"Repaired damaged three.tr1"}},
    {"three", Spoil::kDirectory, {}},
    {"three", Spoil::kReadError, {}},
    {"three", Spoil::kOversize, {"Repaired damaged three.tr1"}},
    {"direct", Spoil::kMissing, {}},
    {"direct", Spoil::kEmpty, {}},
    {"direct", Spoil::kShort, {"problem reading direct"}},
    {"direct", Spoil::kDirectory, {"problem reading direct"}},
    {"direct", Spoil::kReadError, {"problem reading direct"}},
    {"direct", Spoil::kOversize, {"Repaired damaged direct.tr1"}},
    {"norton", Spoil::kMissing, {}},
    {"norton", Spoil::kShort, {"Repaired damaged norton.tr1"}},
    {"norton", Spoil::kDirectory, {}},
    {"norton", Spoil::kReadError, {}},
    {"subway", Spoil::kMissing, {"Subway not found"}},
    {"subway", Spoil::kEmpty, {}},
    {"subway", Spoil::kShort, {"subway incorrect"}},
    {"subway", Spoil::kDirectory, {"Subway not found"}},
    {"subway", Spoil::kReadError, {"subway incorrect"}},
    {"subway", Spoil::kOversize, {"Repaired damaged subway.tr1"}},
    {"ralph", Spoil::kMissing, {}},
    {"ralph", Spoil::kEmpty, {}},
    {"ralph", Spoil::kShort, {"Repaired damaged ralph.tr1"}},
    {"ralph", Spoil::kDirectory, {}},
    {"ralph", Spoil::kReadError, {"problem reading ralph", "Repaired damaged ralph.tr1"}},
    {"alice", Spoil::kMissing, {}},
    {"alice", Spoil::kShort, {"Repaired damaged alice.tr1"}},
    {"alice", Spoil::kReadError, {"problem reading alice"}},
    {"cramdon", Spoil::kMissing, {"Repaired damaged cramdon.tr1"}},
    {"cramdon", Spoil::kShort, {"Repaired damaged cramdon.tr1"}},
    {"cramdon", Spoil::kDirectory, {}},
};

INSTANTIATE_TEST_SUITE_P(EveryFile, LoaderFailureTest, ::testing::ValuesIn(kLoaderCases));

TEST_F(LoadSystemTest, WithoutItsNamesTheCoreIsUnusableAndTheLoadGoesOn) {
  WriteStandardCity();
  files.Erase("subway.tr1");
  Load();
  EXPECT_FALSE(report.coreUsable);
  EXPECT_EQ(CoreStopName(model, 1, 1), "");
  EXPECT_EQ(model.routeStopCount, 8);

  // With a core name but no stops a missing file is nothing to report.
  CityBuilder city;
  city.Line("red", {});
  city.WriteFiles(files, ".tr2");
  files.Erase("subway.tr2");
  // The first load left "Subway not found" in the list; once cleared, it holds just what the
  // second load says.
  messages.shown.clear();
  Load(".tr2");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoadSystemTest, NothingOfThePreviousSystemSurvivesALoad) {
  WriteStandardCity(".tr1");
  CityBuilder smaller;
  smaller.Line("blue", {"wonderland"}).Route("9", {{"beach", 0}});
  smaller.WriteFiles(files, ".tr2");
  PutBytes("subway.tr2", {});
  Load(".tr1");
  Load(".tr2");
  EXPECT_EQ(CoreStopName(model, 1, 1), "");  // not the "alewife" of the first system
  EXPECT_EQ(CoreStopName(model, 2, 1), "");
  EXPECT_EQ(model.routeStopCount, 1);
  // With one route stop the end mark sits in slot 2, and slot 3, filled by the first system's
  // eight stops, must be back at its default.
  EXPECT_EQ(model.routeStops[2].stopLine, kSentinelStopLine);
  EXPECT_EQ(model.routeStops[3], RouteStop{});
  EXPECT_EQ(model.transferCache.transferCount, 0);
  EXPECT_EQ(model.aliasCount, 0);
}

TEST_F(LoadSystemTest, RouteTextsAreCutToThreeCharactersAndRoutesNeedRouteStops) {
  CityBuilder city = StandardCity();
  city.Route("C10X", {{"sullivan", 9}});
  city.WriteFiles(files);
  Load();
  int c10 = 0;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    EXPECT_LE(model.routeStops[k].routeText.size(), 3u);
    if (model.routeStops[k].routeText == "C10") ++c10;
  }
  EXPECT_EQ(c10, 3);  // "C10" stays "C10"; "C10X" joins it

  // Just ralph.tr1 is emptied and the other files stay as written, so a route count of 0 shows
  // that routes without route stops are dropped.
  PutBytes("ralph.tr1", {});
  Load();
  EXPECT_EQ(model.routeStopCount, 0);
  EXPECT_EQ(model.otherRouteCount, 0);
}

TEST_F(LoadSystemTest, TheRouteColoursComeFromTheFirstThreeLineRecords) {
  CityModel city = StandardModel();
  city.lineOptions[1].spareColour = 4;
  city.lineOptions[2].spareColour = 5;
  // The city has two lines, so this record belongs to no line in use; its colour is read all the
  // same.
  city.lineOptions[3].spareColour = 6;
  WriteCityFiles(city, files, ".tr1");
  Load();
  EXPECT_EQ(model.routeColours.other, 4);
  EXPECT_EQ(model.routeColours.special, 5);
  EXPECT_EQ(model.routeColours.special2, 6);

  // The colours of the load before must not linger: after the failed read, other goes from 4 back
  // to the default 15.
  files.InjectReadFault("direct.tr1", io::kReadFault);
  Load();
  EXPECT_EQ(model.routeColours.other, 15);
}

TEST_F(LoadSystemTest, AReadErrorInTheRouteStopsKeepsTheWholeRecordsRead) {
  WriteStandardCity();
  // The fault falls four bytes into the fourth record, so three are whole. The part record is
  // dropped, the end mark goes to slot 4, and RouteRingsSound must hold for the three that remain.
  files.InjectReadFault("ralph.tr1", io::kReadFault, 3 * RouteStop::kBytes + 4);
  Load();
  EXPECT_EQ(model.routeStopCount, 3);
  EXPECT_TRUE(RouteRingsSound(model));
  EXPECT_EQ(model.routeStops[4].stopLine, kSentinelStopLine);
}

TEST_F(LoadSystemTest, AliasesEndAtTheFirstEmptyNameAndAtOneHundred) {
  CityModel city = StandardModel();
  // Three entries are written with the second one empty. Loading stops there, so the count is 1
  // although entry 3 is filled.
  city.aliases[2].aliasName = "";
  city.aliases[3] = {"after the gap", "kenmore"};
  std::vector<std::uint8_t> bytes = AliasesImage(city, 3);
  PutBytes("norton.tr1", bytes);
  Load();
  EXPECT_EQ(model.aliasCount, 1);

  // The hundred equal names all count, so duplicates are not dropped. The three records behind
  // them bring no repair message, unlike the extra bytes of the kOversize rows.
  for (int k = 1; k <= kMaxAliases; ++k) city.aliases[k] = {"alias", "kenmore"};
  bytes = AliasesImage(city, kMaxAliases);
  bytes.resize(bytes.size() + 3 * Alias::kBytes, 'x');  // read only up to 100 entries
  PutBytes("norton.tr1", bytes);
  Load();
  EXPECT_EQ(model.aliasCount, kMaxAliases);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(DamageMessageTest, NamesTheDamagedFilesInTwentyEightCharacters) {
  struct Case {
    std::vector<std::string> files;
    std::string message;
  };
  // The form depends on number and length: one file is shown with its extension, several as bare
  // names joined by commas, and a fixed text stands in when those would not fit. "Repaired
  // general,ralph,three" has exactly 28 characters; the four names of the last row would take 36.
  const Case cases[] = {
      {{"cramdon.tr1"}, "Repaired damaged cramdon.tr1"},
      {{"ralph.tr2", "alice.tr2"}, "Repaired ralph,alice"},
      {{"general.tr3", "ralph.tr3", "three.tr3"}, "Repaired general,ralph,three"},
      {{"general.tr3", "subway.tr3", "direct.tr3", "ralph.tr3"}, "Repaired damaged data files"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DamageMessage(c.files), c.message);
    EXPECT_LE(DamageMessage(c.files).size(), 28u);
  }
}

}  // namespace
}  // namespace qv
