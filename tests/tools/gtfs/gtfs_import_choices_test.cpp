// The importer's choices on generated feeds over the city's limits, its rules file, its
// --date, and how it writes (or leaves) the output directory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>

#include "commands.h"
#include "gtfs_test_feed.h"
#include "tools/qvcity_test_city.h"

namespace qv::gtfs {
namespace {

// A feed of `routes` lines, route r calling at stops S<r>_1 .. S<r>_<stops(r)> (placed along
// its own parallel) and at the shared stop X in its middle; route r runs trips(r) times each
// way every day, from before 20:00 to after it (by day and at night).
FeedFileTexts GeneratedFeed(int routes, int type, const std::function<int(int)>& stops,
                            const std::function<int(int)>& trips) {
  FeedFileTexts files = EveryPeriodFeed();
  std::string stopRows = "stop_id,stop_name,stop_lat,stop_lon\nX,Crossing,50.5,8.5\n";
  std::string routeRows = "route_id,route_short_name,route_long_name,route_type\n";
  std::string tripRows = "route_id,service_id,trip_id,direction_id\n";
  std::string timeRows = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
  for (int r = 1; r <= routes; ++r) {
    const std::string route = std::to_string(r);
    routeRows += "R" + route + "," + route + ",Line " + route + "," + std::to_string(type) + "\n";
    const int count = stops(r);
    for (int s = 1; s <= count; ++s) {
      stopRows += "S" + route + "_" + std::to_string(s) + ",Stop " + route + " " +
                  std::to_string(s) + "," + std::to_string(50 + r * 0.01) + "," +
                  std::to_string(8 + s * 0.02) + "\n";
    }
    std::vector<std::string> calls;
    for (int s = 1; s <= count; ++s) {
      calls.push_back("S" + route + "_" + std::to_string(s));
      if (s == count / 2) calls.push_back("X");
    }
    for (int t = 1; t <= trips(r); ++t) {
      for (const int direction : {0, 1}) {
        const std::string trip =
            "T" + route + "_" + std::to_string(t) + "_" + std::to_string(direction);
        tripRows += "R" + route + ",WK," + trip + "," + std::to_string(direction) + "\n";
        int sequence = 0;
        for (std::size_t c = 0; c < calls.size(); ++c) {
          char time[32];
          const int minutes = 19 * 60 + 50 + sequence * 2;
          std::snprintf(time, sizeof time, "%02d:%02d:00", minutes / 60, minutes % 60);
          const std::string& stop = calls[direction == 0 ? c : calls.size() - 1 - c];
          timeRows +=
              trip + "," + time + "," + time + "," + stop + "," + std::to_string(++sequence) + "\n";
        }
      }
    }
  }
  files["stops.txt"] = stopRows;
  files["routes.txt"] = routeRows;
  files["trips.txt"] = tripRows;
  files["stop_times.txt"] = timeRows;
  return files;
}

ImportRun ImportFeed(const TempDir& temp, const FeedFileTexts& files, const std::string& rules = "",
                     const std::string& date = "") {
  // Feed and output use the same two paths on every call, so a second import with the same TempDir
  // meets the city directory left by the first.
  WriteFeedDirectory(temp.File("feed"), files);
  ImportOptions options;
  options.feed = temp.File("feed");
  options.out = temp.File("city");
  // An empty text means no rules file at all, and options.rules keeps its default.
  if (!rules.empty()) {
    temp.WriteFile("rules.toml", rules);
    options.rules = temp.File("rules.toml");
  }
  options.date = date;
  return RunImport(options);
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  // The search resumes one character after each match, so overlapping matches would count too; the
  // texts counted in these tests cannot overlap themselves.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(ImportChoices, ShareTheRouteStopsOverTheNetworkBusiestFirst) {
  TempDir temp;
  auto busy = [](int r) { return r <= 10 ? 30 : 1; };
  // 300 routes of 20 stops and the crossing: the ends and the crossing of every route take
  // 900 records; of the 600 left the busiest routes take all they can hold, the others share
  // the rest.
  const ImportRun shared = ImportFeed(temp, GeneratedFeed(
                                                300, 3, [](int) { return 20; }, busy));
  ASSERT_EQ(shared.status, 0) << shared.messages;
  EXPECT_NE(shared.messages.find("routes: 300 routes, 1500 route stops; 0 dropped"),
            std::string::npos)
      << shared.messages;
  for (const char* line : {"1   \"1\"              other, 17 of 21 stops",
                           "11  \"11\"             other, 4 of 21 stops",
                           "300 \"300\"            other, 5 of 21 stops"}) {
    EXPECT_NE(shared.report.find(line), std::string::npos) << line << " in\n" << shared.report;
  }
  // The shared stop is a principal stop of every route.
  EXPECT_EQ(Count(shared.routes, "{ stop = \"crossing\""), 300);

  // 400 routes: no route is left out while its ends fit.
  std::filesystem::remove_all(temp.File("feed"));
  const ImportRun more = ImportFeed(temp, GeneratedFeed(
                                              400, 3, [](int) { return 20; }, busy));
  ASSERT_EQ(more.status, 0) << more.messages;
  EXPECT_NE(more.messages.find("routes: 400 routes, 1500 route stops; 0 dropped"),
            std::string::npos)
      << more.messages;
  EXPECT_EQ(Count(more.routes, "{ stop = \"crossing\""), 400);
  EXPECT_NE(more.report.find("1   \"1\"              other, 17 of 21 stops"), std::string::npos);
}

TEST(ImportChoices, GiveABranchOfARouteARouteOfItsOwnWhenTheStopsAreShared) {
  TempDir temp;
  // 100 routes of 20 stops do not all fit; some trips of route 1 leave it after its fifth
  // stop for six stops of their own, both ways.
  FeedFileTexts files = GeneratedFeed(
      100, 3, [](int) { return 20; }, [](int) { return 2; });
  std::vector<std::string> branch = {"S1_1", "S1_2", "S1_3", "S1_4", "S1_5"};
  for (int b = 1; b <= 6; ++b) {
    branch.push_back("B" + std::to_string(b));
    files["stops.txt"] += branch.back() + ",Branch " + std::to_string(b) + ",50.3," +
                          std::to_string(8.1 + b * 0.02) + "\n";
  }
  for (const int direction : {0, 1}) {
    const std::string trip = "TB_" + std::to_string(direction);
    files["trips.txt"] += "R1,WK," + trip + "," + std::to_string(direction) + "\n";
    for (std::size_t c = 0; c < branch.size(); ++c) {
      const std::string time = "08:" + std::to_string(10 + c) + ":00";
      const std::string& stop = branch[direction == 0 ? c : branch.size() - 1 - c];
      files["stop_times.txt"] +=
          trip + "," + time + "," + time + "," + stop + "," + std::to_string(c + 1) + "\n";
    }
  }
  const ImportRun run = ImportFeed(temp, files);
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_EQ(Count(run.routesCsv, "\nR1,1,"), 2) << run.routesCsv;
  EXPECT_NE(run.report.find("Other patterns"), std::string::npos) << run.report;
  EXPECT_TRUE(std::regex_search(run.report, std::regex("\n  1: \\d+ stops of another of its "
                                                       "patterns as route ")))
      << run.report;
  // The branch's end is a stop of the city, on a route that also calls where route 1 does.
  const std::size_t branchEnd = run.routes.find("\"branch 6\"");
  ASSERT_NE(branchEnd, std::string::npos) << run.routes;
  const std::size_t begin = run.routes.rfind("[[route]]", branchEnd);
  const std::string route = run.routes.substr(begin, run.routes.find("]\n", branchEnd) - begin);
  EXPECT_NE(route.find("\"stop 1 1\""), std::string::npos) << route;
}

TEST(ImportChoices, CutALongRouteToSeventeenStopsKeepingItsEndsAndTransfers) {
  TempDir temp;
  const ImportRun run =
      ImportFeed(temp, GeneratedFeed(
                           3, 3, [](int r) { return r == 1 ? 40 : 5; }, [](int) { return 2; }));
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_NE(run.report.find("1   \"1\"              other, 17 of 41 stops"), std::string::npos)
      << run.report;
  std::smatch route;
  ASSERT_TRUE(std::regex_search(run.routes, route, std::regex("route = \"1\"[^]*?\n\n")));
  for (const char* stop : {"\"stop 1 1\"", "\"stop 1 40\"", "\"crossing\""}) {
    EXPECT_NE(route.str().find(stop), std::string::npos) << stop << " in\n" << route.str();
  }
  // The city holds only some of its stops: no count would be true.
  EXPECT_NE(run.general.find("hide_other_stop_count = true"), std::string::npos);
  // A stop cut is listed with the kept stop nearest to it.
  EXPECT_TRUE(
      std::regex_search(run.stopsCsv, std::regex("\nS1_\\d+,Stop 1 \\d+,,cut to fit the "
                                                 "stops a line or route can hold,stop 1 \\d+\r\n")))
      << run.stopsCsv;
}

TEST(ImportChoices, KeepTenCoreLinesOfThirtyThreeWithTheirEndsAndTransfers) {
  TempDir temp;
  const ImportRun run =
      ImportFeed(temp, GeneratedFeed(
                           12, 1, [](int r) { return r == 1 ? 40 : 5; }, [](int r) { return r; }));
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_NE(run.messages.find("core: 10 lines"), std::string::npos) << run.messages;
  EXPECT_EQ(Count(run.core, "[[line]]"), 10);
  EXPECT_NE(run.report.find("\"1 Train Line 1\": 33 of 41 stations"), std::string::npos)
      << run.report;
  // The lines with the fewest trips are left out.
  EXPECT_NE(run.report.find("not chosen: 2 "), std::string::npos);
  EXPECT_NE(run.report.find("not chosen: 3 "), std::string::npos);
  std::smatch line;
  ASSERT_TRUE(std::regex_search(run.core, line, std::regex("title = \"1 Train Line 1\"[^]*?\\]")));
  // The quotes are part of the search, otherwise "stop 1 1" would also be found in "stop 1 10".
  EXPECT_NE(line.str().find("\"stop 1 1\""), std::string::npos);
  EXPECT_NE(line.str().find("\"stop 1 40\""), std::string::npos);
  EXPECT_NE(line.str().find("\"crossing\""), std::string::npos);
}

TEST(ImportChoices, TakeNearPairsAndNoTurnStopsFromTransfers) {
  TempDir temp;
  FeedFileTexts files = EveryPeriodFeed();
  files["stops.txt"] += "E,Epsilon,50.009,8.030,,\nF,Phi,50.009,8.060,,\n";
  files["routes.txt"] =
      "route_id,route_short_name,route_long_name,route_type\n"
      "R1,1,Alpha - Delta,1\nR2,2,Beta - Phi,1\n";
  files["trips.txt"] += "R2,WK,T3,Phi,0\nR2,WK,T4,Beta,1\n";
  files["stop_times.txt"] +=
      "T3,19:55:00,19:55:00,B,1\nT3,20:00:00,20:00:00,E,2\n"
      "T3,20:05:00,20:05:00,F,3\n"
      "T4,19:55:00,19:55:00,F,1\nT4,20:00:00,20:00:00,E,2\n"
      "T4,20:05:00,20:05:00,B,3\n";
  // No change of line at Beta; a walk from Delta to Phi (far, but the feed says so).
  files["transfers.txt"] = "from_stop_id,to_stop_id,transfer_type\nB,B,3\nD,F,2\n";
  const ImportRun run = ImportFeed(temp, files);
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_NE(run.general.find("no_turn = [\n  \"beta\",\n]"), std::string::npos) << run.general;
  EXPECT_NE(run.general.find("[[near]]\nfirst = \"delta\"\nsecond = \"phi\""), std::string::npos)
      << run.general;
  // Alpha and Beta are 1 km apart: no pair of their own.
  EXPECT_EQ(Count(run.general, "[[near]]"), 1);
}

TEST(ImportChoices, FollowTheRules) {
  TempDir temp;
  FeedFileTexts files = EveryPeriodFeed();
  files["routes.txt"] += "R2,2,Beta - Gamma,3,\nR3,3,Tram,0,\n";
  files["trips.txt"] += "R2,WK,T3,,0\nR2,WK,T5,,1\nR3,WK,T4,,0\n";
  files["stop_times.txt"] +=
      "T3,19:50:00,19:50:00,B,1\nT3,20:20:00,20:20:00,C,2\n"
      "T5,19:50:00,19:50:00,C,1\nT5,20:20:00,20:20:00,B,2\n"
      "T4,19:50:00,19:50:00,A,1\nT4,20:20:00,20:20:00,D,2\n";
  const ImportRun run = ImportFeed(temp, files,
                                   "core_types = [3]\nprefer_core = [\"2\"]\n"
                                   "drop_routes = [\"3\"]\nstrip = [\"^Gam\"]\n");
  ASSERT_EQ(run.status, 0) << run.messages;
  // Buses are the core now, line 2 first; the tram is dropped; "Gamma" lost its noise.
  EXPECT_NE(run.core.find("title = \"2 Bus Beta - Gamma\"\nshort_title = \"2 Bus\"\ncolour = 15\n"
                          "stops = [\n  \"beta\", \"ma\",\n]"),
            std::string::npos)
      << run.core;
  EXPECT_NE(run.report.find("3: dropped by the rules"), std::string::npos) << run.report;
  EXPECT_EQ(run.routes.find("[[route]]"), std::string::npos);
}

TEST(ImportChoices, SayWhereARulesFileIsWrong) {
  TempDir temp;
  const ImportRun unknown = ImportFeed(temp, BaseFeed(), "core_types = [1]\nkeep = []\n");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.messages.find("rules.toml:2: unknown key \"keep\""), std::string::npos)
      << unknown.messages;
  // Patterns RE2 refuses: unbalanced, a back-reference, a look-ahead.
  for (const std::string pattern : {"(", "(a)\\\\1", "a(?=b)"}) {
    const ImportRun badPattern = ImportFeed(temp, BaseFeed(), "strip = [\"" + pattern + "\"]\n");
    EXPECT_EQ(badPattern.status, 1);
    EXPECT_NE(badPattern.messages.find("rules.toml:1: \""), std::string::npos)
        << badPattern.messages;
    EXPECT_NE(badPattern.messages.find("\" is no pattern the importer accepts (RE2 syntax"),
              std::string::npos)
        << badPattern.messages;
  }
}

TEST(ImportChoices, ABacktrackingPatternRunsInLinearTime) {
  // A backtracking matcher tries 2^40 ways of splitting the a's at every position of this
  // name before it gives up; RE2 reads it once.
  TempDir temp;
  FeedFileTexts files = BaseFeed();
  const std::string name = "Beta";
  files["stops.txt"].replace(files["stops.txt"].find(name), name.size(),
                             "Beta " + std::string(40, 'a') + "!");
  const ImportRun run = ImportFeed(temp, files, "strip = [\" (a|aa)+$\"]\n");
  EXPECT_EQ(run.status, 0) << run.messages;
  EXPECT_NE(run.routes.find("\"beta"), std::string::npos) << run.routes;
}

TEST(ImportChoices, DescribeTheWeekOfAGivenDate) {
  TempDir temp;
  FeedFileTexts files = BaseFeed();
  // Weekend service only in summer: the busiest week is the first with it; 1 March has none.
  // A weekend trip in summer from day into the night, and a weekday night trip.
  files["calendar.txt"] += "SU,0,0,0,0,0,1,1,20240601,20240831\n";
  files["trips.txt"] += "R1,SU,T3,,0\nR1,WK,T4,,0\n";
  files["stop_times.txt"] +=
      "T3,19:30:00,19:30:00,A,1\nT3,20:30:00,20:30:00,D,2\n"
      "T4,22:00:00,22:00:00,A,1\nT4,22:30:00,22:30:00,D,2\n";
  const ImportRun busiest = ImportFeed(temp, files);
  EXPECT_NE(busiest.messages.find("the week of 2024-05-27"), std::string::npos) << busiest.messages;
  EXPECT_NE(busiest.routes.find("day_only = false\nweekday_only = false"), std::string::npos);
  // Without the weekend trips it runs on weekdays only, by day and at night.
  const ImportRun march = ImportFeed(temp, files, "", "2024-03-01");
  EXPECT_NE(march.messages.find("the week of 2024-02-26"), std::string::npos) << march.messages;
  EXPECT_NE(march.routes.find("day_only = false\nweekday_only = true"), std::string::npos)
      << march.routes;
  EXPECT_EQ(ImportFeed(temp, files, "", "1 March").status, 2);
  const ImportRun empty = ImportFeed(temp, files, "", "2030-01-01");
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.messages.find("no trip runs in the week of 2029-12-31"), std::string::npos);
}

TEST(ImportOutput, IsReplacedByANewImportAndKeptWhenOneFails) {
  TempDir temp;
  ASSERT_EQ(ImportFeed(temp, BaseFeed()).status, 0);
  FeedFileTexts renamed = BaseFeed();
  // replace throws if "Alpha" is not in the stops, so a change to the base feed shows up here and
  // not as a puzzling result below.
  renamed["stops.txt"].replace(renamed["stops.txt"].find("Alpha"), 5, "Omega");
  ASSERT_EQ(ImportFeed(temp, renamed).status, 0);
  const std::string routes = FileText(temp.File("city/routes.toml"));
  EXPECT_NE(routes.find("omega"), std::string::npos);

  FeedFileTexts broken = BaseFeed();
  broken.erase("trips.txt");
  // The earlier feed directory holds a trips.txt, which must not survive to complete the broken
  // feed.
  std::filesystem::remove_all(temp.File("feed"));
  const ImportRun failed = ImportFeed(temp, broken);
  EXPECT_EQ(failed.status, 1);
  // The failed import must leave the second import's file as it was, byte for byte.
  EXPECT_EQ(FileText(temp.File("city/routes.toml")), routes);
  // Nothing with a name that starts with a dot may stay beside the output, after either the
  // imports that worked or the one that failed.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

TEST(ImportOutput, NeverReplacesADirectoryOfOtherFiles) {
  // Each --out holds something of the operator's: a file of another name, a directory or a
  // link under a name the import writes.
  const std::function<void(const TempDir&)> kOperatorsOwn[] = {
      [](const TempDir& temp) { temp.WriteFile("city/notes.txt", "mine"); },
      [](const TempDir& temp) {
        std::filesystem::create_directory(temp.File("city/general.toml"));
        temp.WriteFile("city/general.toml/notes.txt", "mine");
      },
      [](const TempDir& temp) {
        temp.WriteFile("notes.txt", "mine");
        std::filesystem::create_symlink(temp.File("notes.txt"), temp.File("city/general.toml"));
      },
  };
  for (const auto& operatorsOwn : kOperatorsOwn) {
    TempDir temp;
    std::filesystem::create_directory(temp.File("city"));
    operatorsOwn(temp);
    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.File("city"))) {
      before.push_back(entry.path().string());
    }
    const ImportRun run = ImportFeed(temp, BaseFeed());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.messages.find("holds other files than an import's"), std::string::npos)
        << run.messages;
    std::vector<std::string> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.File("city"))) {
      after.push_back(entry.path().string());
    }
    EXPECT_EQ(after, before);
    EXPECT_FALSE(temp.Exists("city/routes.toml"));
  }
}

TEST(ImportOutput, ANewDirectoryGetsTheUsualModes) {
  TempDir temp;
  const mode_t mask = ::umask(022);
  const ImportRun run = ImportFeed(temp, BaseFeed());
  ::umask(mask);
  ASSERT_EQ(run.status, 0) << run.messages;
  const auto perms = std::filesystem::status(temp.File("city")).permissions();
  EXPECT_EQ(static_cast<int>(perms & std::filesystem::perms::mask), 0755);
}

TEST(ImportCommand, RunsFromTheCommandLine) {
  TempDir temp;
  WriteFeedDirectory(temp.File("feed"), BaseFeed());
  // Without --out the command has nowhere to write and ends as a usage error; so does the next
  // call, whose date has a month 13.
  EXPECT_EQ(city::RunQvcity("import-gtfs " + temp.File("feed")).status, city::kExitUsage);
  EXPECT_EQ(city::RunQvcity("import-gtfs " + temp.File("feed") + " --out " + temp.File("city") +
                            " --date 2024-13-01")
                .status,
            city::kExitUsage);
  const city::RunResult run = city::RunQvcity("import-gtfs " + temp.File("feed") + " --out " +
                                              temp.File("city") + " --name 'Test Town'");
  EXPECT_EQ(run.status, city::kExitDone) << run.output;
  EXPECT_NE(run.output.find("city \"Test Town\", the week of 2024-01-01"), std::string::npos)
      << run.output;
  // Compiling the directory just written shows that the importer's output is valid input for the
  // next command.
  const city::RunResult compiled =
      city::RunQvcity("compile " + temp.File("city") + " --ext .tr3 --dir " + temp.path());
  EXPECT_EQ(compiled.status, city::kExitDone) << compiled.output;
}

}  // namespace
}  // namespace qv::gtfs
