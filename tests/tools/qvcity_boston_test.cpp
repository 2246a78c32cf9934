// qvcity on the built-in Boston city: the build's files, the round trips, the load, the
// check, and a few facts of the network as the MBTA publishes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "city_dump.h"
#include "commands.h"
#include "database/model_access.h"
#include "engine/directions_text.h"
#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

// Holds the TOML text that the fixture compiles and that the dump is compared with.
const std::string kBostonSource = std::string(QV_SOURCE_DIR) + "/data/boston";

// Boston compiled once for the tests of this file, into its own directory.
class QvcityBoston : public testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite. The tests share the compiled
  // directory and read from it, and the one that compiles again writes into a directory of its
  // own, so the order of the tests does not matter.
  static void SetUpTestSuite() {
    compiled_ = new TempDir();
    const RunResult run =
        RunQvcity("compile " + kBostonSource + " --ext .tr1 --dir " + compiled_->path());
    ASSERT_EQ(run.status, 0) << run.output;
  }
  static void TearDownTestSuite() {
    delete compiled_;
    compiled_ = nullptr;
  }
  // Valid from SetUpTestSuite to TearDownTestSuite, while compiled_ points to a directory.
  static const std::string& directory() { return compiled_->path(); }

 private:
  static TempDir* compiled_;
};

TempDir* QvcityBoston::compiled_ = nullptr;

TEST_F(QvcityBoston, TheBuildWritesThePristineCopiesFromTheSource) {
  std::map<std::string, std::string> pristine = SystemFiles(QV_RUN_DIR, ".trn");
  std::map<std::string, std::string> compiled;
  for (const auto& [name, bytes] : SystemFiles(directory(), ".tr1")) {
    // The last four characters are the extension, so "general.tr1" becomes "general.trn" and its
    // bytes stay as they are. Comparing the two maps then checks the set of file names as well as
    // the contents.
    compiled[name.substr(0, name.size() - 4) + ".trn"] = bytes;
  }
  EXPECT_EQ(pristine, compiled);
  // The run directory holds a .tr1 system beside the .trn copies. Its presence is checked here,
  // not its bytes.
  EXPECT_TRUE(std::filesystem::exists(std::string(QV_RUN_DIR) + "/general.tr1"));
}

TEST_F(QvcityBoston, DumpGivesTheSourceBackAndCompilingTheDumpGivesTheBytes) {
  TempDir temp;
  const RunResult dump =
      RunQvcity("dump " + temp.File("text") + " --ext .tr1 --dir " + directory());
  ASSERT_EQ(dump.status, 0) << dump.output;
  // The dump is compared with the canonical form of the source, not with the source as written, so
  // a difference that Canonical levels out does not fail the test.
  EXPECT_EQ(ReadSource(temp.File("text")), Canonical(ReadSource(kBostonSource)));
  // A city compiled from its source needs none of the keys that keep a manager's leftovers.
  const std::string general = ReadText(temp.File("text/general.toml"));
  EXPECT_EQ(general.find("[[patch]]"), std::string::npos) << general;
  EXPECT_EQ(ReadText(temp.File("text/routes.toml")).find("other_stop_names"), std::string::npos);

  // The dumped text lies in the "text" folder and the new system goes beside it, directly into
  // temp, where the comparison below looks for its .tr1 files.
  ASSERT_EQ(RunQvcity("compile " + temp.File("text") + " --ext .tr1 --dir " + temp.path()).status,
            0);
  EXPECT_EQ(SystemFiles(temp.path(), ".tr1"), SystemFiles(directory(), ".tr1"));
}

TEST_F(QvcityBoston, LoadsWithEachStopInOneRunAndIsClean) {
  CityModel model;
  LoadCompiled(directory(), ".tr1", model);
  ASSERT_GT(model.routeStopCount, 0);
  // A stop has one record for each route that serves it, and those records have to lie next to
  // each other. For the names a, a, b the walk puts "a" here at record 3, so another "a" at record
  // 4 would fail.
  std::set<std::string> ended;  // stops whose run is over
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const std::string name = RouteStopName(model, k).str();
    // Records count from 1, so the first one has no predecessor to compare with and starts a run.
    const bool continues = k > 1 && RouteStopName(model, k - 1) == name;
    SCOPED_TRACE("record " + std::to_string(k) + " " + name);
    EXPECT_FALSE(ended.contains(name));
    if (k > 1 && !continues) ended.insert(RouteStopName(model, k - 1).str());
    const int first = model.StopGroupFirst[k];
    // StopGroupFirst gives the record where the run starts. For the names a, a, b it is 1, 1, 3: a
    // record that continues a run repeats the value before it, and one that starts a run names
    // itself.
    EXPECT_EQ(first, continues ? model.StopGroupFirst[k - 1] : k);
    EXPECT_EQ(RouteStopName(model, first), name);
  }

  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCheck({{".tr1"}, directory()}, out, err), kExitDone) << out.str() << err.str();
}

struct LineFacts {
  // Has to equal the title in the general record, and kLines has to follow the order of the
  // compiled lines, because the test pairs the two by position.
  const char* title;
  std::vector<std::string> stations;  // as the MBTA names them, in travel order
  bool listedFromTheEnd = false;      // the listing decides which trips the searches weigh first
};

// The station order of each pattern in the MBTA's GTFS feed (Fall 2024, version D).
const LineFacts kLines[] = {
    {"Red Line Alewife - Braintree",
     {"Alewife", "Davis", "Porter", "Harvard", "Central", "Kendall/MIT", "Charles/MGH",
      "Park Street", "Downtown Crossing", "South Station", "Broadway", "Andrew", "JFK/UMass",
      "North Quincy", "Wollaston", "Quincy Center", "Quincy Adams", "Braintree"},
     true},
    {"Red Line Alewife - Ashmont",
     {"Alewife", "Davis", "Porter", "Harvard", "Central", "Kendall/MIT", "Charles/MGH",
      "Park Street", "Downtown Crossing", "South Station", "Broadway", "Andrew", "JFK/UMass",
      "Savin Hill", "Fields Corner", "Shawmut", "Ashmont"},
     true},
    {"Mattapan Trolley",
     {"Ashmont", "Cedar Grove", "Butler", "Milton", "Central Avenue", "Valley Road", "Capen Street",
      "Mattapan"}},
    {"Orange Line",
     {"Oak Grove",       "Malden Center",        "Wellington",    "Assembly",
      "Sullivan Square", "Community College",    "North Station", "Haymarket",
      "State",           "Downtown Crossing",    "Chinatown",     "Tufts Medical Center",
      "Back Bay",        "Massachusetts Avenue", "Ruggles",       "Roxbury Crossing",
      "Jackson Square",  "Stony Brook",          "Green Street",  "Forest Hills"},
     true},
    {"Blue Line Wonderland - Bowdoin",
     {"Wonderland", "Revere Beach", "Beachmont", "Suffolk Downs", "Orient Heights", "Wood Island",
      "Airport", "Maverick", "Aquarium", "State", "Government Center", "Bowdoin"}},
    {"Green Line B Boston College",
     {"Government Center",
      "Park Street",
      "Boylston",
      "Arlington",
      "Copley",
      "Hynes Convention Center",
      "Kenmore",
      "Blandford Street",
      "Boston University East",
      "Boston University Central",
      "Amory Street",
      "Babcock Street",
      "Packard's Corner",
      "Harvard Avenue",
      "Griggs Street",
      "Allston Street",
      "Warren Street",
      "Washington Street",
      "Sutherland Road",
      "Chiswick Road",
      "Chestnut Hill Avenue",
      "South Street",
      "Boston College"}},
    {"Green Line C Cleveland Circle",
     {"Government Center",
      "Park Street",
      "Boylston",
      "Arlington",
      "Copley",
      "Hynes Convention Center",
      "Kenmore",
      "Saint Mary's Street",
      "Hawes Street",
      "Kent Street",
      "Saint Paul Street",
      "Coolidge Corner",
      "Summit Avenue",
      "Brandon Hall",
      "Fairbanks Street",
      "Washington Square",
      "Tappan Street",
      "Dean Road",
      "Englewood Avenue",
      "Cleveland Circle"}},
    {"Green Line D Riverside",
     {"Union Square",
      "Lechmere",
      "Science Park/West End",
      "North Station",
      "Haymarket",
      "Government Center",
      "Park Street",
      "Boylston",
      "Arlington",
      "Copley",
      "Hynes Convention Center",
      "Kenmore",
      "Fenway",
      "Longwood",
      "Brookline Village",
      "Brookline Hills",
      "Beaconsfield",
      "Reservoir",
      "Chestnut Hill",
      "Newton Centre",
      "Newton Highlands",
      "Eliot",
      "Waban",
      "Woodland",
      "Riverside"}},
    {"Green Line E Heath Street",
     {"Medford/Tufts",
      "Ball Square",
      "Magoun Square",
      "Gilman Square",
      "East Somerville",
      "Lechmere",
      "Science Park/West End",
      "North Station",
      "Haymarket",
      "Government Center",
      "Park Street",
      "Boylston",
      "Arlington",
      "Copley",
      "Prudential",
      "Symphony",
      "Northeastern University",
      "Museum of Fine Arts",
      "Longwood Medical Area",
      "Brigham Circle",
      "Fenwood Road",
      "Mission Park",
      "Riverway",
      "Back of the Hill",
      "Heath Street"}},

};

// A name as the program stores a typed one: lower case, apostrophe dropped.
std::string StoredName(std::string name) {
  // Other marks stay, so "Packard's Corner" becomes "packards corner" and "Kendall/MIT" becomes
  // "kendall/mit".
  std::erase(name, '\'');
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, and char may be signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

TEST_F(QvcityBoston, EachCoreLineHasTheMbtaStationOrder) {
  CityModel model;
  LoadCompiled(directory(), ".tr1", model);
  // The counts have to agree before the loop, which indexes kLines with the model's line number.
  ASSERT_EQ(model.general.lineCount, std::size(kLines));
  for (int line = 1; line <= model.general.lineCount; ++line) {
    // Lines count from 1 in the model and from 0 in this table.
    const LineFacts& facts = kLines[line - 1];
    EXPECT_EQ(model.general.lineTitle[line], std::string_view(facts.title));
    std::vector<std::string> stored;
    for (int index = 1; index <= model.general.lineStopCount[line]; ++index) {
      stored.push_back(CoreStopName(model, line, index).str());
    }
    std::vector<std::string> wanted;
    for (const std::string& station : facts.stations) wanted.push_back(StoredName(station));
    if (facts.listedFromTheEnd) std::reverse(wanted.begin(), wanted.end());
    EXPECT_EQ(stored, wanted) << facts.title;
  }
}

// The line is given by its title and the stops by their stored names, in lower case. The order of
// from and to sets the direction: Harvard to Park Street reads "Ashmont or Braintree", while Park
// Street to Alewife reads "Alewife".
struct SignFacts {
  const char* line;
  const char* from;
  const char* to;
  const char* carSign;
};

// A ride where branches share track names every branch a rider can board.
const SignFacts kSigns[] = {
    {"Red Line Alewife - Braintree", "harvard", "park street", "Ashmont or Braintree"},
    {"Red Line Alewife - Ashmont", "park street", "alewife", "Alewife"},
    {"Green Line B Boston College", "park street", "copley", "B, C, D or E"},
    {"Green Line B Boston College", "copley", "government center", "B, C, D or E"},
    {"Green Line C Cleveland Circle", "park street", "kenmore", "B, C or D"},
    {"Green Line B Boston College", "kenmore", "boylston", "B, C or D"},
    {"Green Line D Riverside", "haymarket", "copley", "D or E"},
    {"Green Line E Heath Street", "arlington", "lechmere", "D or E"},
    {"Green Line D Riverside", "haymarket", "kenmore", "Riverside"},
    {"Green Line B Boston College", "park street", "boston college", "Boston College"},
    {"Green Line E Heath Street", "copley", "prudential", "Heath Street"},
};

// Returns 0 when no line has the title, which cannot be mistaken for a line because they count
// from 1.
int LineTitled(const CityModel& model, std::string_view title) {
  for (int line = 1; line <= model.general.lineCount; ++line) {
    if (model.general.lineTitle[line] == title) return line;
  }
  return 0;
}

// Gives the stop's place on this one line, or 0 when the line does not have it. A stop on several
// lines, such as Park Street, has a separate place on each.
int IndexOn(const CityModel& model, int line, std::string_view stop) {
  for (int index = 1; index <= model.general.lineStopCount[line]; ++index) {
    if (CoreStopName(model, line, index) == stop) return index;
  }
  return 0;
}

TEST_F(QvcityBoston, SharedTrackSignsNameEveryBranch) {
  CityModel model;
  LoadCompiled(directory(), ".tr1", model);
  for (const SignFacts& ride : kSigns) {
    SCOPED_TRACE(std::string(ride.line) + ": " + ride.from + " - " + ride.to);
    const int line = LineTitled(model, ride.line);
    const int from = IndexOn(model, line, ride.from);
    const int to = IndexOn(model, line, ride.to);
    // Zero means a title or a stop that was not found, so a misspelt row ends the test here and is
    // not looked up as a ride.
    ASSERT_TRUE(from && to);
    // The branches that count are those that serve both stops. Park Street to Copley is on B, C, D
    // and E, but E leaves for Prudential after Copley, so a ride to Kenmore names B, C or D. From
    // Haymarket to Copley B and C drop out, as they start at Government Center.
    EXPECT_EQ(LookupSignAndDirection(model, line, from, to).carSign,
              std::string_view(ride.carSign));
  }
}

struct RideFacts {
  const char* route;
  const char* from;
  const char* to;
  // The stop boarded at is not counted. Wachusett to North Station would be 16, and getting off
  // one station earlier, at Porter, makes it 15.
  int stopsRidden;  // stations passed and the one alighted at
};

// Commuter rail station orders from the MBTA's line lists.
const RideFacts kRides[] = {
    {"R1", "north station", "wachusett", 16},  // Fitchburg Line, end to end
    {"R1", "wachusett", "porter", 15},        {"R1", "porter", "concord", 7},
    {"R8", "south station", "readville", 8},  // Fairmount Line
    {"R8", "uphams corner", "fairmount", 5},  {"R13", "north station", "lowell", 7},  // Lowell Line
};

// Both the route and the stop have to match, because a stop served by several routes has a record
// for each of them. Returns 0 when there is none, as records count from 1.
int RecordOf(const CityModel& model, std::string_view route, std::string_view stop) {
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (model.routeStops[k].routeText == route && RouteStopName(model, k) == stop) return k;
  }
  return 0;
}

TEST_F(QvcityBoston, RailRidesCountTheMbtaStations) {
  CityModel model;
  LoadCompiled(directory(), ".tr1", model);
  for (const RideFacts& ride : kRides) {
    const int from = RecordOf(model, ride.route, ride.from);
    const int to = RecordOf(model, ride.route, ride.to);
    ASSERT_TRUE(from && to) << ride.route << " " << ride.from << " - " << ride.to;
    // The rows run both ways along a route, so the count has to come out right whichever record
    // lies nearer the route's start.
    EXPECT_EQ(CountStopsBetween(model, from, to), ride.stopsRidden)
        << ride.route << " " << ride.from << " - " << ride.to;
  }
}

}  // namespace
}  // namespace qv::city
