// The command line against the directions screen: the same queries typed into the screen's
// fields and given as arguments must give the same directions.

#include "cli/command_mode.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/text.h"
#include "database/load_system.h"
#include "engine/query_driver.h"
#include "engine/recording_host.h"
#include "platform/scripted_platform.h"
#include "support/boston_city.h"
#include "support/city_builder.h"
#include "support/command_run.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;

// Each row gets its own newline, the last one too, because the program's text output ends that way
// and the two are compared whole. No rows give an empty string.
std::string Lines(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The directions screen itself on the Boston city in directory: both names typed into its
// fields, the query run by its driver, the text taken from its cells as the printout takes it.
std::string ScreenDirectionsIn(const std::string& directory, const std::string& start,
                               const std::string& dest, bool ignoreCore) {
  // A complete screen session is built in memory for one query: platform, settings, loaded system
  // and engine all live only for this call, so nothing but the files in directory passes from one
  // query to the next.
  ScriptedPlatform platform(directory);
  Ui ui(platform);
  LoadedSystem loaded;
  TravelSettings travel;
  RecordingMessages messages;
  ScreenImage screenSave;
  Engine engine(loaded, {ui, travel, platform.Files(), messages}, screenSave);
  LoadForQueries(loaded, engine, SystemSlot::BuiltIn());
  // Set after the load, so that nothing the load does to the travel settings can undo it, and
  // before the query that has to see it.
  travel.ignoreCore = ignoreCore;  // as the menu's Ignore item leaves it
  RecordingHost host;
  // The whole script is queued before the query runs: start, Enter, destination, Enter. The query
  // has to use up all of it, which is what the ScriptDone check below confirms.
  platform.Text(start).Key(key::kEnter).Text(dest).Key(key::kEnter);
  RunOneQuery(engine, host);
  EXPECT_TRUE(platform.ScriptDone()) << "the screen waited on a message";
  return Lines(DirectionsText(ui.cells));
}

// The same on a fresh copy of Boston.
std::string ScreenDirections(const std::string& start, const std::string& dest, bool ignoreCore) {
  // A fresh copy matters because a query may write the transfer cache, three.tr1. In a shared
  // directory the screen's run could leave a cache that the command's run then reads, and the two
  // would no longer be independent.
  TempDir dir;
  CopyBostonCity(dir.path());
  return ScreenDirectionsIn(dir.path(), start, dest, ignoreCore);
}

// One query run both ways. kind only labels failures, and ignoreCore has a default so that most
// rows can leave it out.
struct Trip {
  const char* kind;
  const char* start;
  const char* dest;
  bool ignoreCore = false;
};

// Both the text test and the JSON test walk this table, so a row added here must be a trip that is
// found, and its JSON answer must hold exactly one trip.
const Trip kBostonTrips[] = {
    {"core", "Harvard", "kenmore"},
    {"bus", "arlington heights", "Cambridge Common"},
    {"mixed", "watertown square", "kenmore"},
    {"buses only", "alewife", "porter", true},
};

// The command-line counterpart of setting travel.ignoreCore on the screen side. Both must switch
// together, or the comparison would be between two different queries.
std::vector<std::string> OptionsOf(const Trip& trip) {
  if (trip.ignoreCore) return {"--ignore-core"};
  return {};
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own directory
// and its own copy of Boston. A test may therefore delete or replace data files without disturbing
// the others.
class BostonCommandTest : public ::testing::Test {
 protected:
  // Builds "--route START DEST --dir DIR" and puts the further options after it. The names go in
  // as separate arguments, so a name with spaces needs no quoting.
  CommandRun Route(const std::string& start, const std::string& dest,
                   std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"--route", start, dest, "--dir", dir.path()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Command(arguments);
  }

  void SetUp() override { CopyBostonCity(dir.path()); }
  TempDir dir;
};

TEST_F(BostonCommandTest, TheTextIsTheScreensDirections) {
  for (const Trip& trip : kBostonTrips) {
    SCOPED_TRACE(trip.kind);
    // The command runs all four trips in the fixture's one directory, while the screen gets a new
    // copy for each trip. The directions must therefore not depend on what an earlier query left
    // in the cache.
    const CommandRun run = Route(trip.start, trip.dest, OptionsOf(trip));
    EXPECT_EQ(run.status, kCommandFound);
    EXPECT_EQ(run.err, "");
    // Without this check, two empty outputs would pass as equal below.
    EXPECT_NE(run.out, "");
    EXPECT_EQ(run.out, ScreenDirections(trip.start, trip.dest, trip.ignoreCore));
  }
}

TEST_F(BostonCommandTest, TheTextKeepsThePrintoutsColumnsAndOnlyTheRowsWithText) {
  // Frame lines are blanks, so the rows keep the panel's columns; the empty rows above
  // the panel and below its last line are left out, and so are trailing blanks.
  EXPECT_EQ(Route("harvard", "kenmore").out,
            "  HARVARD to KENMORE:\n"
            " Go to Harvard Subway stop\n"
            " Take the Red Line Southbound\n"
            " ( Ashmont or Braintree Subway )\n"
            " 4 stops to Park Street\n"
            " Take the Green Line B Outbound\n"
            " ( B, C or D Subway )\n"
            " 5 stops to Kenmore\n");
}

TEST_F(BostonCommandTest, JsonCarriesTheLegsOfTheText) {
  for (const Trip& trip : kBostonTrips) {
    SCOPED_TRACE(trip.kind);
    std::vector<std::string> options = OptionsOf(trip);
    const CommandRun text = Route(trip.start, trip.dest, options);
    // The format is added only after the text run, so both runs share the trip's other switches
    // and differ in nothing else.
    options.insert(options.end(), {"--format", "json"});
    const CommandRun run = Route(trip.start, trip.dest, options);
    ASSERT_EQ(run.status, kCommandFound);
    const Json answer = Json::parse(run.out);  // throws on anything but valid JSON
    ASSERT_EQ(answer["trips"].size(), 1u);
    const Json& legs = answer["trips"][0]["legs"];
    std::size_t takeLines = 0;
    // Counts the rides in the text by their "Take " lines. The ++at moves past the start of the
    // match just found; without it find would return the same place for ever. Harvard to Kenmore
    // has "Take the Red Line" and "Take the Green Line B", so its JSON must have two legs.
    for (std::size_t at = 0; (at = text.out.find("Take ", at)) != std::string::npos; ++at) {
      ++takeLines;
    }
    EXPECT_EQ(legs.size(), takeLines);
    for (const Json& leg : legs) {
      const std::string alight = leg["alight"];
      const std::string stops = std::to_string(leg["stops"].get<int>());
      // Searching for "stop" without the plural ending lets one check serve both "1 stop" and "5
      // stops".
      EXPECT_TRUE(text.out.find(stops + " stop") != std::string::npos) << leg;
      EXPECT_TRUE(text.out.find("to " + alight) != std::string::npos ||
                  text.out.find("To " + alight) != std::string::npos)
          << leg;
    }
  }
}

TEST_F(BostonCommandTest, JsonLegsNameLineOrRouteStopsAndTerminals) {
  const Json mixed = Json::parse(Route("watertown square", "kenmore", {"--format", "json"}).out);
  EXPECT_EQ(mixed["from"], "Watertown Square");
  EXPECT_EQ(mixed["to"], "Kenmore");
  EXPECT_EQ(mixed["night"], false);
  const Json& legs = mixed["trips"][0]["legs"];
  ASSERT_EQ(legs.size(), 3u);
  // The whole object is compared, so a missing, extra or changed field fails, while the order of
  // the fields does not matter. A leg by route carries "route" where a core leg carries "line",
  // "title" and "direction".
  EXPECT_EQ(legs[0], Json::parse(R"({"network": "other", "system": "Bus", "route": "71",
      "towards": "Harvard", "board": "Watertown Square", "alight": "Harvard", "stops": 5})"));
  EXPECT_EQ(legs[1], Json::parse(R"({"network": "core", "system": "Subway", "line": 1,
      "title": "Red Line", "direction": "Southbound", "towards": "Ashmont or Braintree",
      "board": "Harvard", "alight": "Park Street", "stops": 4})"));
  // The legs must join up: the first ends at Harvard where the second begins, and the second ends
  // at Park Street where this one begins.
  EXPECT_EQ(legs[2]["title"], "Green Line B");
  EXPECT_EQ(legs[2]["board"], "Park Street");
  EXPECT_EQ(legs[2]["alight"], "Kenmore");
}

TEST_F(BostonCommandTest, EachOutcomeHasItsStatus) {
  // firstErrorLine is held without its newline and is empty for a query that succeeds.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string firstErrorLine;
  };
  const std::string d = dir.path();
  // Most usage errors are found from the arguments alone, so those rows often name no directory.
  // The 31 x's are one more than the 30 characters a field holds. In "--route harvard --night
  // kenmore" the option stands where DEST should be, so both names count as not given even though
  // kenmore follows.
  const Case cases[] = {
      {{"--route", "harvard", "kenmore", "--dir", d}, kCommandFound, ""},
      {{"--route", "nowhere at all", "kenmore", "--dir", d},
       kCommandNoTrip,
       "qvdir: no stop matches \"nowhere at all\" in Boston MBTA (the built-in system)"},
      {{"--route", "cedar grove", "beachmont", "--ignore-core", "--dir", d},
       kCommandNoTrip,
       "qvdir: Your Route Not Found"},
      {{"--route", "harvard", " HARVARD ", "--dir", d},
       kCommandNoTrip,
       "qvdir: Stops At Same Place"},
      // Equal only once matched: the search's own message box.
      {{"--route", "davis square", "davis", "--dir", d},
       kCommandNoTrip,
       "qvdir: Stops At Same Place"},
      // The usage errors, each in the program's own words.
      {{"--"}, kCommandUsage, "qvdir: --route START DEST, --stops or --serve is required"},
      {{"--serve", "--stops"},
       kCommandUsage,
       "qvdir: --serve cannot be used with --route or --stops"},
      {{"--stops", "--listen", "127.0.0.1:1"}, kCommandUsage, "qvdir: --listen needs --serve"},
      {{"--serve", "--system", "1"}, kCommandUsage, "qvdir: --system cannot be used with --serve"},
      {{"--serve", "--listen"}, kCommandUsage, "qvdir: --listen needs ADDRESS:PORT"},
      // The command line alone has no server: the program's main gives it one.
      {{"--serve", "--dir", d}, kCommandUsage, "qvdir: --serve: this program has no web server"},
      {{"--rout", "a", "b"},
       kCommandUsage,
       "qvdir: unknown option \"--rout\" (did you mean \"--route\"?)"},
      {{"--stops", "--sytem", "1"},
       kCommandUsage,
       "qvdir: unknown option \"--sytem\" (did you mean \"--system\"?)"},
      {{"--route", "a", "b", "--ign"},
       kCommandUsage,
       "qvdir: unknown option \"--ign\" (did you mean \"--ignore-core\"?)"},
      {{"--stops", "--xyzzy"}, kCommandUsage, "qvdir: unknown option \"--xyzzy\""},
      {{"--route", "harvard"}, kCommandUsage, "qvdir: --route needs START and DEST"},
      {{"--route", "harvard", "--night", "kenmore"},
       kCommandUsage,
       "qvdir: --route needs START and DEST"},
      {{"--stops", "--system"}, kCommandUsage, "qvdir: --system needs boston, 1, 2 or 3"},
      {{"--stops", "--dir", "--format", "json"}, kCommandUsage, "qvdir: --dir needs a directory"},
      {{"--stops", "--format"}, kCommandUsage, "qvdir: --format needs text or json"},
      {{"--stops", "--night"}, kCommandUsage, "qvdir: --night needs --route"},
      {{"--route", "a", "b", "--stops"},
       kCommandUsage,
       "qvdir: --route and --stops cannot be used together"},
      {{"--stops", "--system", "4"},
       kCommandUsage,
       "qvdir: --system: \"4\" is not boston, 1, 2 or 3"},
      {{"--stops", "--format", "xml"},
       kCommandUsage,
       "qvdir: --format: \"xml\" is not text or json"},
      {{"--stops", "extra"}, kCommandUsage, "qvdir: unexpected argument \"extra\""},
      {{"--route", "a", "b", "c"}, kCommandUsage, "qvdir: unexpected argument \"c\""},
      {{"--stops", "--", "x"}, kCommandUsage, "qvdir: unexpected argument \"x\""},
      {{"--stops", "--stops"}, kCommandUsage, "qvdir: --stops is given twice"},
      {{"--stops", "--dir", d, "--dir", d}, kCommandUsage, "qvdir: --dir is given twice"},
      {{"--stops", "--night=yes"}, kCommandUsage, "qvdir: --night takes no value"},
      {{"--route", "here", "kenmore", "--dir", d}, kCommandUsage, "qvdir: START names no stop"},
      {{"--route", "harvard", "   ", "--dir", d}, kCommandUsage, "qvdir: DEST names no stop"},
      {{"--route", std::string(31, 'x'), "kenmore"},
       kCommandUsage,
       "qvdir: START is longer than an entry field (30 characters)"},
      {{"--route", "har\tvard", "kenmore"},
       kCommandUsage,
       "qvdir: START holds characters no entry field takes"},
      {{"--route", "harvard", "kenmore", "--dir", d + "/missing"},
       kCommandUsage,
       "qvdir: --dir: no such directory: " + d + "/missing"},
      {{"--stops", "--dir", ""}, kCommandUsage, "qvdir: --dir: no directory named"},
      {{"--route", "harvard", "kenmore", "--system", "2", "--dir", d},
       kCommandSystemFailed,
       "qvdir: no system is defined by the .tr3 files in " + d},
  };
  for (const Case& c : cases) {
    // Every row has at least one argument, so front() is valid; the second is added only where
    // there is one, as "--" stands alone.
    SCOPED_TRACE(c.arguments.front() + " " + (c.arguments.size() > 1 ? c.arguments[1] : ""));
    const CommandRun run = Command(c.arguments);
    EXPECT_EQ(run.status, c.status);
    // Only the first line is compared, since a usage error goes on with the synopsis. When there
    // is no newline find gives npos and substr returns everything, so an empty error output
    // matches the empty string of the successful row.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstErrorLine);
    // The synopsis must appear for usage errors and for no other outcome. The leading newline in
    // the text searched for means it has to come after the problem's own line.
    EXPECT_EQ(run.err.find("\nUsage: qvdir") != std::string::npos, c.status == kCommandUsage);
    // This holds for text output, which all these rows use. With --format json an unmatched name
    // still gets an answer on standard output, as a later test shows.
    EXPECT_EQ(run.out.empty(), c.status != kCommandFound);
  }
}

TEST_F(BostonCommandTest, ValuesMayFollowAnEqualsSign) {
  const std::string expected = Route("harvard", "kenmore", {"--format", "json"}).out;
  // Only START can follow the equals sign of --route; DEST is still the next argument. The output
  // must equal that of the spaced form byte for byte.
  const CommandRun run =
      Command({"--route=harvard", "kenmore", "--dir=" + dir.path(), "--format=json"});
  EXPECT_EQ(run.status, kCommandFound) << run.err;
  EXPECT_EQ(run.out, expected);
}

TEST_F(BostonCommandTest, ANameThatMatchesNoStopIsNamedWithWhatWasLikelyMeant) {
  const CommandRun typo = Route("Harvrd", "kenmre");
  EXPECT_EQ(typo.status, kCommandNoTrip);
  // Both ends are reported in one run, the start first, each followed by its own suggestions. The
  // names are shown in small letters however they were typed: "Harvrd" comes back as "harvrd".
  EXPECT_EQ(typo.err,
            "qvdir: no stop matches \"harvrd\" in Boston MBTA (the built-in system)\n"
            "qvdir: did you mean \"harvard\", \"harvard sq\" or \"harvard avenue\"?\n"
            "qvdir: no stop matches \"kenmre\" in Boston MBTA (the built-in system)\n"
            "qvdir: did you mean \"kenmore\" or \"kenmore sq\"?\n");
  EXPECT_EQ(typo.out, "");

  const CommandRun json = Route("harvard", "xyzzy", {"--format", "json"});
  EXPECT_EQ(json.status, kCommandNoTrip);
  // Nothing resembles "xyzzy", so the "did you mean" line is left out altogether, and in the JSON
  // the suggestions are an empty list, not a missing field.
  EXPECT_EQ(json.err, "qvdir: no stop matches \"xyzzy\" in Boston MBTA (the built-in system)\n");
  EXPECT_EQ(Json::parse(json.out), Json::parse(R"({"system": "Boston MBTA", "unmatched": [
      {"end": "destination", "name": "xyzzy", "suggestions": []}]})"));
  // Only the destination is listed, which also shows that "mass av" was matched as a start.
  EXPECT_EQ(Json::parse(Route("mass av", "harvrd", {"--format", "json"}).out)["unmatched"],
            Json::parse(R"([{"end": "destination", "name": "harvrd",
                "suggestions": ["harvard", "harvard sq", "harvard avenue"]}])"));

  // What the search's own rewrites find is searched, not reported.
  for (const char* typed : {"harvard sq", "Park St", "The Alewife", "alewife station", "kendal"}) {
    const CommandRun found = Route(typed, "kenmore");
    EXPECT_EQ(found.status, kCommandFound) << typed << ": " << found.err;
  }
}

// An argument shown raw could retitle the terminal or worse; its controls are shown escaped.
TEST(CommandModeTest, UsageErrorsShowTheArgumentsControlCharactersEscaped) {
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;
  };
  // Each control byte turns into \x and two capital hex digits: escape becomes \x1B, bell \x07 and
  // newline \x0A. The bytes C2 9B are the UTF-8 form of the control character U+009B, which some
  // terminals obey like escape and [, so both of them must be escaped too.
  const Case cases[] = {
      {{"--stops", "--dir", "/x\x1b]2;TITLE\a"}, "no such directory: /x\\x1B]2;TITLE\\x07"},
      {{"--stops", "--system", "1\x1b[2J"}, "--system: \"1\\x1B[2J\" is not"},
      {{"--stops", "--format", "json\xc2\x9b"}, "--format: \"json\\xC2\\x9B\" is not"},
      {{"--stops", "\x1b[31mred"}, "unexpected argument \"\\x1B[31mred\""},
      {{"--stops", "two\nlines"}, "unexpected argument \"two\\x0Alines\""},
      {{"--\x1b[5m"}, "unknown option \"--\\x1B[5m\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const CommandRun run = Command(c.arguments);
    EXPECT_EQ(run.status, kCommandUsage);
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err.substr(0, 200);
    // The bytes are read as unsigned because a signed char above 0x7F would be negative and fail
    // the test against 0x20. Newline is allowed, as it ends the message's own lines; 0x9B needs
    // its own check since it lies above 0x20.
    for (unsigned char byte : run.err) {
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F && byte != 0x9B)) << int{byte};
    }
  }
}

// The program itself, started in directory with its standard error and status returned.
CommandRun RunProgramIn(const std::string& directory, const std::string& program,
                        const std::string& arguments) {
  // The error output goes to a directory of its own, so the one the program is started in stays
  // exactly as the test prepared it.
  TempDir output;
  // The paths stand in single quotes and so must not contain one. The arguments are left unquoted
  // for the shell to split: "--route harvard kenmore" reaches the program as three. Standard
  // output is thrown away, so callers can check only the error text and the status.
  const std::string command = "cd '" + directory + "' && '" + program + "' " + arguments +
                              " >/dev/null 2>'" + output.File("err") + "'";
  CommandRun run;
  const int status = std::system(command.c_str());
  // A program ended by a signal has no exit status; -1 stands for that, as a real exit status is
  // from 0 to 255.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = output.ReadFile("err");
  return run;
}

TEST(CommandModeTest, StartedWhereNoSystemIsItSaysWhereToStartIt) {
  // The path is resolved of symbolic links because it is compared with the one the program prints.
  // canonical throws if the directory does not exist.
  const std::string programDir = std::filesystem::canonical(QV_RUN_DIR).string();
  const std::string program = programDir + "/qvdir";
  TempDir empty;
  const std::string emptyDir = std::filesystem::canonical(empty.path()).string();
  const std::string notDefined = "qvdir: no system is defined by the .tr1 files in ";

  const CommandRun elsewhere = RunProgramIn(emptyDir, program, "--stops");
  EXPECT_EQ(elsewhere.status, kCommandSystemFailed);
  EXPECT_EQ(elsewhere.err, notDefined + emptyDir +
                               "\nqvdir: start it in its program directory (cd " + programDir +
                               "), or name the data directory with --dir\n");
  // From above the program directory the way there is a cd down.
  const std::string above = programDir.substr(0, programDir.rfind('/'));
  const std::string below = programDir.substr(above.size() + 1);
  const CommandRun fromAbove = RunProgramIn(above, program, "--route harvard kenmore");
  EXPECT_EQ(fromAbove.err, notDefined + above + "\nqvdir: start it in its program directory (cd " +
                               below + "), or name the data directory with --dir\n");
  // A directory named, or the program's own without the system asked for: the directory is
  // the one meant.
  EXPECT_EQ(RunProgramIn(emptyDir, program, "--stops --dir .").err, notDefined + ".\n");
  // The program is copied alone into an empty directory, which makes its own directory and the
  // current one the same. A hint to go there would lead nowhere new, so only the first line is
  // expected.
  TempDir copy;
  std::filesystem::copy_file(program, copy.File("qvdir"));
  const std::string copyDir = std::filesystem::canonical(copy.path()).string();
  const CommandRun own = RunProgramIn(copyDir, "./qvdir", "--stops");
  EXPECT_EQ(own.status, kCommandSystemFailed);
  EXPECT_EQ(own.err, notDefined + copyDir + "\n");
}

TEST(CommandModeTest, HelpAndVersionAnswerOnStandardOutput) {
  const CommandRun help = Command({"--help"});
  EXPECT_EQ(help.status, kCommandFound);
  EXPECT_NE(help.out.find("--route START DEST"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const CommandRun version = Command({"--version"});
  EXPECT_EQ(version.status, kCommandFound);
  EXPECT_EQ(version.out, "qvdir 1.11a\n");
}

// Every "--option" a text names.
std::set<std::string> OptionsNamed(const std::string& text) {
  std::set<std::string> options;
  // A letter must follow the two dashes, so a bare "--" is not taken for an option, while the
  // later dash in "--ignore-core" stays part of the name. The set then drops repeats, so texts may
  // name an option any number of times.
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

TEST(CommandModeTest, TheUsageFitsTheScreenAndTheManualPageNamesTheSameOptions) {
  const std::string usage = Command({"--help"}).out;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_TRUE(usage.starts_with("Usage: qvdir [mono | color | MONO | /m]\n")) << usage;
  // A usage error shows the synopsis of the usage after the problem.
  const std::string synopsis = usage.substr(0, usage.find("\n\n") + 1);
  EXPECT_EQ(Command({"--stops", "--night"}).err,
            "qvdir: --night needs --route\n" + synopsis + "Try \"qvdir --help\" for more.\n");

  // If the page cannot be opened the text is empty and names no options, so the comparison with
  // the usage fails instead of passing unnoticed.
  std::ifstream page(QV_SOURCE_DIR "/docs/qvdir.1");
  std::string manual((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  // Manual page source writes a plain dash as \-, so "\-\-night" has to become "--night" before
  // the options can be picked out.
  manual = std::regex_replace(manual, std::regex(R"(\\-)"), "-");
  EXPECT_EQ(OptionsNamed(manual), OptionsNamed(usage));
  // The full list is spelled out as well, so an option dropped from both the usage and the manual
  // page is still noticed. A new option has to be added in all three places.
  EXPECT_EQ(OptionsNamed(usage),
            (std::set<std::string>{"--route", "--stops", "--night", "--weekend", "--ignore-core",
                                   "--system", "--dir", "--format", "--serve", "--listen", "--help",
                                   "--version"}));
}

TEST(CommandModeTest, OnlyAFirstArgumentWithTwoDashesStartsTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    bool commandLine;
  };
  // Only the first argument decides: "mono --stops" opens the screen, and a single dash as in "-h"
  // is not enough. A bare "--" does start the command line, which then answers with a usage error.
  const Case cases[] = {
      {{}, false},
      {{"mono"}, false},
      {{"color"}, false},
      {{"MONO"}, false},
      {{"/m"}, false},
      {{"-h"}, false},
      {{"mono", "--stops"}, false},
      {{"--route", "a", "b"}, true},
      {{"--help"}, true},
      {{"--version"}, true},
      {{"--"}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCommandMode(c.arguments), c.commandLine)
        << (c.arguments.empty() ? "(none)" : c.arguments.front());
  }
}

TEST_F(BostonCommandTest, AQueryWritesNoDataFileButTheTransferCacheAsTheScreenDoes) {
  // Without a cache the three-line trip is searched and then remembered in "three".
  std::filesystem::remove(dir.File("three.tr1"));
  TempDir screenDir;
  CopyBostonCity(screenDir.path());
  std::filesystem::remove(screenDir.File("three.tr1"));
  // The screen makes the same trip in its own directory, which leaves a three.tr1 to compare the
  // command's with.
  ScreenDirectionsIn(screenDir.path(), "alewife", "wonderland", false);

  // The snapshot is taken after three.tr1 was removed, so the cache is not in it and must come
  // from the query.
  std::map<std::string, std::string> before;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    before[entry.path().filename()] = dir.ReadFile(entry.path().filename().string());
  }
  ASSERT_EQ(Route("alewife", "wonderland").status, kCommandFound);

  std::map<std::string, std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    after[entry.path().filename()] = dir.ReadFile(entry.path().filename().string());
  }
  ASSERT_EQ(after.count("three.tr1"), 1u);
  EXPECT_EQ(after["three.tr1"], screenDir.ReadFile("three.tr1"));
  // With the cache checked and taken out, the two maps must be equal, so no other file may be
  // added, removed or changed by even one byte.
  after.erase("three.tr1");
  EXPECT_EQ(after, before);
}

TEST_F(BostonCommandTest, ATripByTheRoutesAloneIsFoundWithTheCoreInUse) {
  // Terminal C is a bus stop and Airport a core stop: the first search tries one ride only.
  const CommandRun run = Route("terminal c", "airport", {"--format", "json"});
  ASSERT_EQ(run.status, kCommandFound) << run.err;
  const Json answer = Json::parse(run.out);
  // The core was not switched off, so the two rides by route are what the ordinary search found.
  EXPECT_FALSE(answer["ignoreCore"]);
  ASSERT_EQ(answer["trips"].size(), 1u);
  const Json& legs = answer["trips"][0]["legs"];
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0]["route"], "SL1");
  EXPECT_EQ(legs[0]["board"], "Terminal C");
  EXPECT_EQ(legs[0]["alight"], "Silver Line Way");
  EXPECT_EQ(legs[1]["route"], "SL3");
  EXPECT_EQ(legs[1]["alight"], "Airport");
}

TEST_F(BostonCommandTest, ATransferCacheThatCannotBeSavedLosesNoTrip) {
  // A directory where "three" should be: the cache reads as empty, and its save fails.
  std::filesystem::remove(dir.File("three.tr1"));
  std::filesystem::create_directory(dir.File("three.tr1"));
  // Taken with the directory already in the cache's place, so this run meets the failing save too.
  // The runs that follow must give the same trip, with the failure only noted on the error output.
  const std::string expected = Route("alewife", "wonderland").out;
  for (const char* format : {"text", "json"}) {
    const CommandRun run = Route("alewife", "wonderland", {"--format", format});
    EXPECT_EQ(run.status, kCommandFound) << format;
    EXPECT_NE(run.out.find("Wonderland"), std::string::npos) << format;
    EXPECT_EQ(run.err,
              "qvdir: Runtime error 5 on file three.tr1 (the transfer cache was not saved)\n")
        << format;
  }
  EXPECT_EQ(Route("alewife", "wonderland").out, expected);
}

TEST(CommandModeTest, ARelativeDirectoryIsTheCallersOne) {
  TempDir caller;
  CopyBostonCity(caller.File("city"));
  // The second argument of Command is the directory the caller stands in; "city" has to be looked
  // up from there.
  const CommandRun relative = Command({"--stops", "--dir", "city"}, caller.path());
  EXPECT_EQ(relative.status, kCommandFound);
  EXPECT_NE(relative.out.find("harvard\tcore\n"), std::string::npos);

  TempDir elsewhere;
  const CommandRun absolute = Command({"--stops", "--dir", caller.File("city")}, elsewhere.path());
  EXPECT_EQ(absolute.out, relative.out);
  // The same relative name from a directory that has no "city" is refused as a usage error, so the
  // first run cannot have found it by any other way than the caller's directory.
  EXPECT_EQ(Command({"--stops", "--dir", "city"}, elsewhere.path()).status, kCommandUsage);
}

TEST(CommandModeTest, WithoutSystemTheOneOfCfgTrnIsAskedAndCfgTrnStaysAsItWas) {
  TempDir dir;
  // The city is written only with the ending .tr3, which is user system 2; there are no files for
  // the built-in system here.
  CopyBostonCity(dir.path(), ".tr3");
  const std::string config = "mono\r\n.tr3\r\ndo not hide user city choice\r\n";
  dir.WriteFile("cfg.trn", config);
  // No --system is given, so this can succeed only by taking .tr3 from the second line of cfg.trn.
  EXPECT_EQ(Command({"--route", "harvard", "kenmore", "--dir", dir.path()}).status, kCommandFound);
  EXPECT_EQ(Command({"--stops", "--system", "2", "--dir", dir.path()}).status, kCommandFound);
  EXPECT_EQ(Command({"--route", "xyzzy", "kenmore", "--dir", dir.path()}).err,
            "qvdir: no stop matches \"xyzzy\" in Boston MBTA (user system 2)\n");
  // The name is accepted in capitals, as a wrong value would be a usage error. It also outranks
  // cfg.trn: the built-in system is asked for, and its files are not there.
  EXPECT_EQ(Command({"--stops", "--system", "Boston", "--dir", dir.path()}).status,
            kCommandSystemFailed);
  EXPECT_EQ(dir.ReadFile("cfg.trn"), config);
}

TEST(CommandModeTest, ASystemThatCannotBeReadEndsWithTheLoadersMessage) {
  struct Case {
    const char* what;
    std::function<void(TempDir&)> damage;
    int status;
    std::string firstError;
  };
  // A damaged general or a missing subway ends the query with the loader's message and no output.
  // three is treated differently: at the wrong size it is repaired, the trip is still answered,
  // and the message is only a note.
  const Case cases[] = {
      {"general cut short", [](TempDir& d) { d.WriteFile("general.tr1", "xx"); },
       kCommandSystemFailed, "qvdir: problem reading general"},
      {"subway missing", [](TempDir& d) { std::filesystem::remove(d.File("subway.tr1")); },
       kCommandSystemFailed, "qvdir: Subway not found"},
      // A repaired file still answers; the repair is only noted.
      {"three of a wrong size", [](TempDir& d) { d.WriteFile("three.tr1", "xx"); }, kCommandFound,
       "qvdir: Repaired damaged three.tr1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages its own fresh copy, so one case's damage cannot show up in the next.
    TempDir dir;
    CopyBostonCity(dir.path());
    c.damage(dir);
    const CommandRun run = Command({"--route", "harvard", "kenmore", "--dir", dir.path()});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError);
    EXPECT_EQ(run.out.empty(), c.status != kCommandFound);
  }
}

// Red and Blue meet nowhere; route 5 runs by day only, route 6 not at weekends, route 7
// alongside the Red line.
CityBuilder SwitchCity() {
  CityBuilder builder;
  // Elm, oak and pine lie on no core line, so those trips depend on route 5 or 6 alone. Alewife
  // and Porter are on both the Red line and route 7, which gives one trip two answers.
  builder.Line("Red", {"alewife", "davis", "porter"})
      .Route("5", {{"elm", 1}, {"oak", 3}}, kDayOnly)
      .Route("6", {{"elm", 1}, {"pine", 2}}, kDayAndNight, 0)
      .Route("7", {{"alewife", 1}, {"porter", 5}});
  return builder;
}

TEST(CommandModeTest, TheTravelSwitchesChangeTheAnswer) {
  TempDir dir;
  FileSystem files(dir.path());
  SwitchCity().WriteFiles(files);
  auto route = [&](const char* start, const char* dest, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"--route",  start,      dest,  "--dir",
                                          dir.path(), "--format", "json"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Command(arguments);
  };
  // Each trip is first run without the switch and then with it, so a trip not found can only be
  // the switch's doing.
  EXPECT_EQ(route("elm", "oak").status, kCommandFound);
  EXPECT_EQ(route("elm", "oak", {"--night"}).status, kCommandNoTrip);
  EXPECT_EQ(route("elm", "pine").status, kCommandFound);
  EXPECT_EQ(route("elm", "pine", {"--weekend"}).status, kCommandNoTrip);

  // Alewife to Porter: the one-ride box of route 7 above the Red line trip; with the core
  // left out only the ride.
  const Json both = Json::parse(route("alewife", "porter").out);
  ASSERT_EQ(both["trips"].size(), 2u);
  EXPECT_EQ(both["trips"][0]["legs"][0]["route"], "7");
  EXPECT_EQ(both["trips"][1]["legs"][0]["network"], "core");
  const Json busOnly = Json::parse(route("alewife", "porter", {"--ignore-core"}).out);
  EXPECT_EQ(busOnly["ignoreCore"], true);
  ASSERT_EQ(busOnly["trips"].size(), 1u);
  EXPECT_EQ(busOnly["trips"][0]["legs"][0]["route"], "7");
}

TEST(CommandModeTest, SwitchesThatDoNotApplyAreUsageErrors) {
  // A city with one core line and no routes: there is no service for the three switches to act on,
  // so each is refused instead of being silently ignored.
  CityBuilder coreOnly;
  coreOnly.Line("Red", {"alewife", "davis"});
  TempDir dir;
  FileSystem files(dir.path());
  coreOnly.WriteFiles(files);
  for (const char* option : {"--night", "--weekend", "--ignore-core"}) {
    const CommandRun run = Command({"--route", "alewife", "davis", option, "--dir", dir.path()});
    EXPECT_EQ(run.status, kCommandUsage) << option;
    // The message goes on with an explanation in brackets; cutting at " (" compares only the part
    // before it.
    EXPECT_EQ(run.err.substr(0, run.err.find(" (")),
              "qvdir: " + std::string(option) + ": Does not apply");
  }
  // The same trip without a switch is found, so the refusals above come from the switches and not
  // from the city.
  EXPECT_EQ(Command({"--route", "alewife", "davis", "--dir", dir.path()}).status, kCommandFound);
}

TEST(CommandModeTest, StopsListsEveryDistinctStopOnceAndMarksTheCoreStops) {
  // The repeats are deliberate: "park street" is on two lines and a route, "arlington heights" on
  // two routes, "alewife" on a line and a route. Six distinct names remain, and a stop on any core
  // line is marked as core even where routes serve it too.
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "park street"})
      .Line("Green", {"park street", "boylston"})
      .Route("77", {{"arlington heights", 1}, {"alewife", 6}})
      .Route("1", {{"harvard sq", 1}, {"park street", 2}, {"arlington heights", 4}});
  TempDir dir;
  FileSystem files(dir.path());
  builder.WriteFiles(files);

  const CommandRun text = Command({"--stops", "--dir", dir.path()});
  EXPECT_EQ(text.status, kCommandFound);
  EXPECT_EQ(text.out,
            "alewife\tcore\n"
            "arlington heights\n"
            "boylston\tcore\n"
            "davis\tcore\n"
            "harvard sq\n"
            "park street\tcore\n");
  const Json json = Json::parse(Command({"--stops", "--dir", dir.path(), "--format", "json"}).out);
  ASSERT_EQ(json.size(), 6u);
  EXPECT_EQ(json[1], Json::parse(R"({"name": "arlington heights", "core": false})"));
  EXPECT_EQ(json[5], Json::parse(R"({"name": "park street", "core": true})"));
}

TEST_F(BostonCommandTest, EveryBostonStopIsListedOnceInOrder) {
  const CommandRun run = Command({"--stops", "--dir", dir.path()});
  ASSERT_EQ(run.status, kCommandFound);
  std::vector<std::string> names;
  std::istringstream lines(run.out);
  // Only the name before the tab is kept. A stop off the core has no tab, so find gives npos and
  // the whole line is the name.
  for (std::string line; std::getline(lines, line);)
    names.push_back(line.substr(0, line.find('\t')));
  // A short or empty list would pass the order and uniqueness checks easily, so the list must
  // first be of a real city's size.
  EXPECT_GT(names.size(), 100u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace qv
