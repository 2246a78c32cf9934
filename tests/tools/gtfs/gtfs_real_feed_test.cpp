// The importer on real feeds as their agencies published them: each imports, compiles,
// passes the check and answers trips a traveller of that city would ask, and its summary is
// the one recorded (a change of any choice shows here first).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <set>

#include "commands.h"
#include "gtfs_test_feed.h"
#include "source_reader.h"
#include "stop_names.h"

namespace qv::gtfs {
namespace {

const std::string kFeeds = std::string(QV_SOURCE_DIR) + "/tests/data/gtfs/";
const std::string kHere = std::string(QV_SOURCE_DIR) + "/tests/tools/gtfs/";

struct Trip {
  const char* start;
  const char* destination;
  // Parts of the answer suffice; other text may stand between them, but their order counts.
  std::vector<std::string> directions;  // lines of the answer, in order
};

struct RealFeed {
  const char* name;  // of the golden summary
  const char* zip;
  const char* rules;  // in this folder, or nullptr
  // May be nullptr, and then options.name is left unset.
  const char* cityName;
  std::vector<Trip> trips;
  std::vector<std::string> sourceFacts = {};  // texts of the source written
};

const RealFeed kRealFeeds[] = {
    {"nyc_subway",
     "nyc_subway_gtfs.zip",
     nullptr,
     "New York Subway",
     {{"south ferry",
       "wakefield-241 st",
       {"Take the 1 Train", "( Van Cortlandt Park-242 St Subway )", "to Chambers Street",
        "Take the 2 Train", "( Wakefield-241 St Subway )", "to Wakefield-241 Street"}},
      {"times sq-42 st",
       "flatbush av-brooklyn college",
       {"Go to Times Sq-42 Street Subway stop", "Take the 2 Train",
        "( Flatbush Av-Brooklyn College Subway )"}},
      // Two stations called "125 St", one on each line, far apart: two stops.
      {"125 street (2)", "125 street", {"Take the 2 Train", "Take the 1 Train"}},
      // "125 st" is the busier of the two, on the 1: no alias turns it into the other.
      {"125 st", "south ferry", {"Go to 125 Street Subway stop", "Take the 1 Train"}}},
     // Chambers Street and Park Place are more than a short walk apart: no near pair.
     {"\"125 street (2)\""}},
    {"cairns",
     "cairns_gtfs.zip",
     "cairns_rules.toml",
     "Cairns",
     // Two route texts are not the numbers on the buses: no bus shows a number.
     {{"james cook university",
       "gordonvale (pyramid estate)",
       {"Go to: James Cook University Bus stop", "Take the  Pier Cairns Bus", "to Pier Cairns",
        "Take the  Gordonvale (Pyramid Estate) Bus", "to Gordonvale (Pyramid Estate)"}}}},
    {"caltrain",
     "caltrain-2017-07-24.zip",
     nullptr,
     nullptr,
     {{"palo alto caltrain",
       "san francisco caltrain",
       {"Rail:", "Go to: Palo Alto Caltrain Rail stop.", "Take the  San Francisco Caltrain Rail",
        "to San Francisco Caltrain"}}}},
    {"caltrain_core",
     "caltrain-2017-07-24.zip",
     "caltrain_core_rules.toml",
     nullptr,
     {{"palo alto caltrain",
       "san francisco caltrain",
       {"Take the Local", "( San Francisco Caltrain Station Rail )", "to San Francisco Caltrain"}}},
     // The Baby Bullet's stations are the Local's express stops.
     {"express = [\n  \"san jose diridon caltrain\", \"mt view caltrain\", \"palo alto caltrain\", "
      "\"hillsdale caltrain\",\n  \"millbrae caltrain\", \"san francisco caltrain\",\n]"}},
    {"norway_nord",
     "region-nord-v2.zip",
     nullptr,
     nullptr,
     {{"verdalsora ungdomsskole",
       "kvistad",
       {"Go to: Verdalsora Ungdomsskole Bus stop", "Take the  ", "to Kvistad"}}}},
    {"sample",
     "sample-gtfs-feed.zip",
     nullptr,
     nullptr,
     {{"international airport (abc)",
       "city center",
       {"Take the No. ADA City Center Bus", "2 stops to City Center"}}}},
};

void PrintTo(const RealFeed& feed, std::ostream* out) {
  *out << feed.name;
}

// Returns what the command prints, errors included, since the shell joins both streams. The exit
// status is not passed on, and a pipe that cannot be opened gives an empty text, so a failure
// shows as directions not found.
std::string RunCommand(const std::string& command) {
  std::string output;
  // pclose as the deleter closes the pipe and waits for the command on every return; it is not
  // called for a null pointer.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  return output;
}

// The block after the title of IMPORT.txt.
std::string Summary(const std::string& report) {
  // Takes the text between the first two blank lines and keeps one line feed at its end:
  // "T\n\nx\ny\n\nz" gives "x\ny\n". If no second blank line follows, npos + 1 wraps to 0, the
  // length becomes huge and substr stops at the end of the report.
  const auto begin = report.find("\n\n") + 2;
  return report.substr(begin, report.find("\n\n", begin) + 1 - begin);
}

class RealFeedImport : public testing::TestWithParam<RealFeed> {};

TEST_P(RealFeedImport, CompilesChecksCleanAndAnswersTrips) {
  const RealFeed& feed = GetParam();
  TempDir temp;
  ImportOptions options;
  options.feed = kFeeds + feed.zip;
  options.out = temp.File("city");
  if (feed.rules) options.rules = kHere + feed.rules;
  if (feed.cityName) options.name = feed.cityName;
  const ImportRun run = RunImport(options);
  ASSERT_EQ(run.status, 0) << run.messages;
  // The comparison is exact, so a change in a count or in the spacing needs a new golden file.
  EXPECT_EQ(Summary(run.report), FileText(kHere + "golden/" + feed.name + ".txt"))
      << "IMPORT.txt:\n"
      << run.report;

  // Every stop is reached by typing its name; no alias hides a stop.
  city::SourceErrors errors;
  const city::CitySource source = city::ReadCitySource(options.out, errors);
  ASSERT_TRUE(errors.empty());
  // Core lines and ordinary routes are merged into one set, as an alias may lead to a stop of
  // either kind.
  std::set<std::string> stops;
  for (const city::CoreLineSource& line : source.lines) {
    for (const city::NamedStop& stop : line.stops) stops.insert(stop.name);
  }
  for (const city::RouteSource& route : source.routes) {
    for (const city::RouteStopSource& stop : route.stops) stops.insert(stop.stop);
  }
  for (const std::string& stop : stops) EXPECT_EQ(TypedForm(stop), stop);
  for (const city::AliasSource& alias : source.aliases) {
    // If an alias, once typed, equalled a stop's own name, that name could lead to the alias's
    // stop instead. Each alias must also point to a stop that is really served.
    EXPECT_FALSE(stops.contains(TypedForm(alias.name))) << alias.name << " hides a stop";
    EXPECT_TRUE(stops.contains(alias.stop)) << alias.name;
  }

  std::ostringstream out;
  std::ostringstream err;
  // The city is compiled into the temporary directory under the .tr2 extension, which the check
  // and qvdir's --dir then use.
  ASSERT_EQ(city::RunCompile({options.out, ".tr2", temp.path()}, out, err), city::kExitDone)
      << err.str();
  ASSERT_EQ(city::RunCheck({{".tr2"}, temp.path()}, out, err), city::kExitDone)
      << out.str() << err.str();

  for (const Trip& trip : feed.trips) {
    // The names stand in single quotes for the shell, so a start or destination in the table must
    // not contain an apostrophe.
    const std::string answer =
        RunCommand(std::string(QV_RUN_DIR) + "/qvdir --system 1 --dir " + temp.path() +
                   " --route '" + trip.start + "' '" + trip.destination + "'");
    std::size_t at = 0;
    for (const std::string& line : trip.directions) {
      const auto found = answer.find(line, at);
      EXPECT_NE(found, std::string::npos) << trip.start << " to " << trip.destination << ": no \""
                                          << line << "\" after " << at << " in\n"
                                          << answer;
      // The next search starts behind this match, so the same text listed twice must appear twice.
      // After a miss the position stays, and the remaining lines are still looked for.
      if (found != std::string::npos) at = found + line.size();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, RealFeedImport, testing::ValuesIn(kRealFeeds),
                         [](const testing::TestParamInfo<RealFeed>& info) {
                           // The names are used unchanged as test names, so a new row may have
                           // only letters, digits and underscores in its name.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qv::gtfs
