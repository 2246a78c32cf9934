// qvcity check: a clean system passes, and each kind of damage to a copy of it is reported
// with its file and record.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "commands.h"
#include "database/route_order.h"
#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

// The small city's route stops, in table order: 1 central (9), 2 central (R1), 3 kent (10),
// 4 mill road (10), 5 mill road (9), 6 west end (10), 7 zoo (10), 8 zoo (9).
struct Damage {
  // Names the case in the test output and, without its spaces and marks, in the test's own name,
  // so two rows may not differ in spaces or marks alone.
  const char* what;
  // Changes the model before it is turned into file images, for damage that a complete and
  // readable file can hold.
  std::function<void(CityModel&)> toModel;
  // Changes the finished images, for damage the model cannot express, such as a file cut short.
  std::function<void(SystemImages&)> toBytes;
  // One whole line of the report without its line end. Damage may cause further reports, so the
  // test looks for this line among them.
  std::string expected;
};

// GoogleTest finds this function through the namespace of Damage and uses it to print a parameter
// by its name, not as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what;
}

// Stands in where a row has nothing to change. Calling an empty std::function throws, so both
// members have to hold something callable.
const auto kNoBytes = [](SystemImages&) {};
const auto kNoModel = [](CityModel&) {};

// The record numbers follow from the table order above. Cutting one byte from the 8 route-stop
// records of 15 bytes, for example, leaves 119 of 120, so the report names record 8.
const Damage kDamage[] = {
    {"too many lines", [](CityModel& m) { m.general.lineCount = 11; }, kNoBytes,
     "general.tr1: 11 core lines; at most 10"},
    {"too many stops", [](CityModel& m) { m.general.lineStopCount[1] = 34; }, kNoBytes,
     "general.tr1 line 1: 34 stops; at most 33"},
    {"a lock without a core", [](CityModel& m) { m.general.coreName = ""; }, kNoBytes,
     "general.tr1: lock state 2 is for a system with a core, but the core name is empty"},
    {"a special letter that is no letter", [](CityModel& m) { m.general.specialLetter = "r"; },
     kNoBytes, "general.tr1: special letter \"r\" is not a letter A to Z"},
    {"a general record cut short", kNoModel, [](SystemImages& i) { i.of("general").resize(2000); },
     "general.tr1: 2000 bytes; the file holds 2355"},
    {"a route-stop file cut inside a record", kNoModel,
     [](SystemImages& i) { i.of("ralph").pop_back(); },
     "ralph.tr1 record 8: cut short: the file ends inside this record of 15 bytes"},
    {"a length byte beyond its field", kNoModel, [](SystemImages& i) { i.of("subway")[0] = 40; },
     "subway.tr1 line 1: stop 1: a length byte is beyond 30"},
    {"a core reference off its line", [](CityModel& m) { m.routeStops[3].stopIndex = 9; }, kNoBytes,
     "ralph.tr1 record 3: line 2 index 9 is no stop of a core line"},
    {"a name reference past the name file", [](CityModel& m) { m.routeStops[7].stopIndex = 5; },
     kNoBytes, "ralph.tr1 record 7: line 3 index 5 is past the 2 names of cramdon.tr1"},
    {"a non-core stop on another line", [](CityModel& m) { m.routeStops[7].stopLine = 4; },
     kNoBytes, "ralph.tr1 record 7: line 4 index 1: stops off the core are on line 3"},
    {"a wrong core mark", [](CityModel& m) { m.routeStops[1].isCore = false; }, kNoBytes,
     "ralph.tr1 record 1: the core mark is off for line 1 index 2"},
    {"a core name on its last line",
     [](CityModel& m) {
       m.routeStops[2].stopLine = 2;  // where the route editor's own lookup would put it
     },
     kNoBytes,
     "ralph.tr1 record 2: \"central\" at line 2 index 2; the stop is index 2 of line 1, the first "
     "core line with it"},
    {"one stop in two runs",
     [](CityModel& m) {
       // Record 3, "kent", moves between the two "central" records, which then stand at 1 and 3.
       // The rings are rebuilt because their links name record numbers, so that the order is the
       // damage and not stale links.
       std::swap(m.routeStops[2], m.routeStops[3]);
       RebuildRouteRings(m);
     },
     kNoBytes,
     "ralph.tr1 record 3: \"central\" is also record 1, not next to it: one stop in two runs"},
    {"records out of stop-name order",
     [](CityModel& m) {
       // "zoo" comes first and "central" last. Record 2 is still "central", now right after "zoo",
       // so it is the first one out of order.
       std::swap(m.routeStops[1], m.routeStops[8]);
       RebuildRouteRings(m);
     },
     kNoBytes, "ralph.tr1 record 2: \"central\" is out of stop-name order after \"zoo\""},
    {"a broken ring", [](CityModel& m) { m.routeStops[1].prevSameRoute = 2; }, kNoBytes,
     "ralph.tr1 record 1: ring link 2; the route's previous record is 8"},
    {"a wrong terminal marker", [](CityModel& m) { m.routeStops[5].terminal = 'm'; }, kNoBytes,
     "ralph.tr1 record 5: terminal marker 'm' on route \"9\"; it is 's'"},
    {"a deleted record left behind", [](CityModel& m) { m.routeStops[2].routeText = "XXX"; },
     kNoBytes, "ralph.tr1 record 2: a deleted record (route text \"XXX\") left in the table"},
    {"a route text of four characters",
     [](CityModel& m) {
       // Records 1, 5 and 8 are the whole of route 9. Renaming them together keeps them one route,
       // with its ring and terminal markers unchanged.
       for (int k : {1, 5, 8}) m.routeStops[k].routeText = "9ABC";
     },
     kNoBytes,
     "ralph.tr1 record 1: route text \"9ABC\" is longer than 3 characters; it is used as "
     "\"9AB\""},
    {"route stops without a route record", [](CityModel& m) { m.otherRouteCount = 2; }, kNoBytes,
     "ralph.tr1 record 2: route \"R1\" has no route record in alice"},
    {"a route record without stops", [](CityModel& m) { m.otherRoutes[3].routeText = "S1"; },
     kNoBytes, "alice.tr1 record 3: route \"S1\" has no stops in ralph"},
    {"routes out of route-text order",
     [](CityModel& m) { std::swap(m.otherRoutes[1], m.otherRoutes[2]); }, kNoBytes,
     "alice.tr1 record 2: route \"10\" is out of route-text order after \"9\""},
    {"a non-core name not in lower case", [](CityModel& m) { m.otherStopNames.names[0] = "Zoo"; },
     kNoBytes, "cramdon.tr1 record 1: \"Zoo\" is not in lower case"},
    {"a name twice in the name file", [](CityModel& m) { m.otherStopNames.names[1] = "zoo"; },
     kNoBytes, "cramdon.tr1 record 2: \"zoo\" is record 1 too"},
    {"a core name not in lower case", [](CityModel& m) { m.coreStopNames[2][3] = "West End"; },
     kNoBytes, "subway.tr1 line 2: stop 3 \"West End\" is not in lower case"},
    {"a stop name twice on a line", [](CityModel& m) { m.coreStopNames[2][3] = "kent"; }, kNoBytes,
     "subway.tr1 line 2: stop 3 \"kent\" is stop 1 too"},
    {"an alias for no stop", [](CityModel& m) { m.aliases[1].stopName = "nowhere"; }, kNoBytes,
     "norton.tr1 record 1: alias \"cc\" stands for \"nowhere\", which is no stop"},
    {"aliases out of name order", [](CityModel& m) { std::swap(m.aliases[1], m.aliases[2]); },
     kNoBytes, "norton.tr1 record 2: alias \"cc\" is out of name order"},
    {"an alias list that ends early", [](CityModel& m) { m.aliases[1].aliasName = ""; }, kNoBytes,
     "norton.tr1 record 1: no alias name: the list ends here, and no record after it is read"},
    {"a near stop off the core", [](CityModel& m) { m.general.nearStops[2] = "zoo"; }, kNoBytes,
     "general.tr1: near pair 1 \"zoo\" names no core stop"},
    {"a near pair after an empty one",
     [](CityModel& m) {
       // The names at 1 and 2 form the first pair and those at 3 and 4 the second. Swapping both
       // halves moves the filled pair to second place and leaves the first empty.
       std::swap(m.general.nearStops[1], m.general.nearStops[3]);
       std::swap(m.general.nearStops[2], m.general.nearStops[4]);
     },
     kNoBytes, "general.tr1: near pair 2 follows an empty pair; no search reads it"},
    {"a no-turn stop off the core", [](CityModel& m) { m.general.noTurnStops[2] = "zoo"; },
     kNoBytes, "general.tr1: no-turn stop 2 \"zoo\" names no core stop"},
    {"a wrong express mark", [](CityModel& m) { m.lineOptions[1].hasExpress = false; }, kNoBytes,
     "direct.tr1 line 1: the express mark disagrees with its 2 express stops"},
    {"a range off the line", [](CityModel& m) { m.lineOptions[1].carSigns[1].endIndex = 9; },
     kNoBytes, "direct.tr1 line 1: car sign 1 names stop 9 of 3"},
    {"ranges out of length order",
     [](CityModel& m) { std::swap(m.lineOptions[1].carSigns[1], m.lineOptions[1].carSigns[2]); },
     kNoBytes,
     "direct.tr1 line 1: car sign 2 is shorter than the entry before; they go shortest first"},
    {"a transfer off the lines",
     [](CityModel& m) {
       m.transferCache.transferCount = 1;
       m.transferCache.entries[1] = {{1, 1, 2}, {5, 1, 2}, {2, 1, 2}};
     },
     kNoBytes, "three.tr1: entry 1 has a leg off the stops of the core lines"},
};

// Runs the check in the test's process and joins what it wrote to both streams, so a test need not
// know which stream a message uses. The exit status goes out through the pointer.
std::string CheckOutput(const std::string& directory, int* status) {
  std::ostringstream out;
  std::ostringstream err;
  *status = RunCheck({{".tr1"}, directory}, out, err);
  return out.str() + err.str();
}

class QvcityDamage : public testing::TestWithParam<Damage> {};

TEST_P(QvcityDamage, IsReportedWithFileAndRecord) {
  const Damage& damage = GetParam();
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  CityModel model;
  BuildFromSource(temp.File("src"), model);
  // The order matters from here on: ImagesOf turns the model into file bytes, so damage to the
  // model has to come before it and damage to the bytes after it, with both done before
  // WriteSystem.
  damage.toModel(model);
  SystemImages images = ImagesOf(model);
  damage.toBytes(images);
  FileSystem files(temp.path());
  // An empty string from WriteSystem means success. Any other text is shown by the failed
  // assertion.
  ASSERT_EQ(WriteSystem(images, files, ".tr1"), "");

  int status = 0;
  const std::string output = CheckOutput(temp.path(), &status);
  EXPECT_EQ(status, kExitProblems);
  // The added line end makes the message match up to the end of its line, so a report that goes on
  // after the expected words does not count.
  EXPECT_NE(output.find(damage.expected + "\n"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Cases, QvcityDamage, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           // A test name may not hold spaces or punctuation, so just letters and
                           // digits are kept: "a wrong core mark" becomes "awrongcoremark".
                           for (char c : std::string(info.param.what)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(QvcityCheck, ACompiledCityIsCleanAndADamagedOneFailsThroughTheBinary) {
  TempDir temp;
  WriteSource(temp.File("src"), kSmallCity);
  ASSERT_EQ(RunQvcity("compile " + temp.File("src") + " --ext .tr1 --dir " + temp.path()).status,
            0);
  const RunResult clean = RunQvcity("check --ext .tr1 --dir " + temp.path());
  EXPECT_EQ(clean.status, 0);
  // A clean system prints nothing at all, not even a count of problems.
  EXPECT_EQ(clean.output, "");

  std::string ralph = temp.ReadFile("ralph.tr1");
  // Offset 11 lies in the first 15 bytes and so in record 1. Writing over one byte keeps the
  // file's length, so no record is cut short.
  ralph[11] = 'x';  // record 1's terminal marker
  temp.WriteFile("ralph.tr1", ralph);
  const RunResult damaged = RunQvcity("check --ext .tr1 --dir " + temp.path());
  EXPECT_EQ(damaged.status, 1);
  // The full output is compared here, unlike in the damage cases, so this one byte has to cause
  // exactly one report, followed by the count.
  EXPECT_EQ(damaged.output,
            "ralph.tr1 record 1: terminal marker 'x' on route \"9\"; it is 'm'\n1 problem\n");
}

TEST(QvcityCheck, AMissingGeneralRecordIsAProblem) {
  TempDir temp;
  int status = 0;
  // The directory is empty, yet one problem is reported: the check does not go on to list the
  // other files as missing.
  EXPECT_EQ(CheckOutput(temp.path(), &status),
            "general.tr1: missing: the system has no general record\n1 problem\n");
  EXPECT_EQ(status, kExitProblems);
}

}  // namespace
}  // namespace qv::city
