// qvcity compile on bad sources: each fault is named with its file and line, and nothing is
// written.

#include <gtest/gtest.h>

#include <filesystem>

#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

// The names are quoted, numbered from 1 and joined on one line without a trailing comma, so the
// caller supplies the brackets and can go on with a comma of its own. Stops(2, "s") gives "s1",
// "s2".
std::string Stops(int count, std::string_view prefix) {
  std::string list;
  for (int k = 1; k <= count; ++k) {
    list += std::string(k == 1 ? "" : ", ") + "\"" + std::string(prefix) + std::to_string(k) + "\"";
  }
  return list;
}

std::string RouteStops(int count) {
  std::string list;
  for (int k = 1; k <= count; ++k) {
    list += "  { stop = \"s" + std::to_string(k) + "\", place = " + std::to_string(k) + " },\n";
  }
  return list;
}

std::string ManyRoutes(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    text += "[[route]]\nroute = \"" + std::to_string(k) + "\"\nstops = []\n";
  }
  return text;
}

// One fault: the text takes the place of one file of the small city, and the other three stay as
// they are.
struct BadSource {
  // Also the source of the test's name, so its letters and digits alone must tell it from the
  // other cases.
  const char* what;
  std::string file;
  std::string text;
  std::string expected;  // the message, with the source directory left out
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadSource; without it a failing case would be shown as raw bytes.
void PrintTo(const BadSource& bad, std::ostream* out) {
  *out << bad.what;
}

const BadSource kBadSources[] = {
    {"an unknown key", "core.toml", "[[line]]\ntitle = \"A\"\ncolr = 3\nstops = [\"a\"]\n",
     "core.toml:3: unknown key \"colr\" in [[line]]"},
    {"a stop name over 30 characters", "core.toml",
     "[[line]]\nstops = [\n  \"a\",\n  \"" + std::string(31, 'x') + "\",\n]\n",
     "core.toml:4: stop name \"" + std::string(31, 'x') + "\" is longer than 30 characters"},
    {"a 34th stop", "core.toml", "[[line]]\nstops = [" + Stops(33, "s") + ",\n  \"s34\"]\n",
     "core.toml:3: a 34th stop (\"s34\"): a line holds at most 33"},
    {"a stop twice on a line", "core.toml", "[[line]]\nstops = [\"a\", \"b\",\n \"a\"]\n",
     "core.toml:3: stop \"a\" is already stop 1 of this line"},
    {"an 11th line", "core.toml",
     [] {
       std::string text;
       for (int k = 1; k <= 11; ++k) text += "[[line]]\nstops = [\"l" + std::to_string(k) + "\"]\n";
       return text;
     }(),
     "core.toml:21: an 11th line: a system holds at most 10"},
    {"an 8th car sign", "core.toml",
     [] {
       std::string text = "[[line]]\nstops = [\"a\", \"b\"]\n";
       for (int k = 1; k <= 8; ++k)
         text += "[[line.car_sign]]\nfrom = \"a\"\nto = 2\ntitle = \"B\"\n";
       return text;
     }(),
     "core.toml:31: an 8th car sign: a line holds at most 7"},
    {"a range end off the line", "core.toml",
     "[[line]]\nstops = [\"a\", \"b\"]\n[[line.car_direction]]\nfrom = \"a\"\nto = \"zoo\"\n"
     "title = \"Out\"\n",
     "core.toml:3: range end \"zoo\" is not a stop of this line"},
    {"an 18th stop on a route", "routes.toml",
     "[[route]]\nroute = \"1\"\nstops = [\n" + RouteStops(18) + "]\n",
     "routes.toml:21: an 18th stop (\"s18\") on route \"1\": a route holds at most 17"},
    {"a place over 255", "routes.toml",
     "[[route]]\nroute = \"1\"\nstops = [\n  { stop = \"a\", place = 300 },\n]\n",
     "routes.toml:4: \"place\" is 300; it must be 0 to 255"},
    {"places against travel order", "routes.toml",
     "[[route]]\nroute = \"1\"\nstops = [\n  { stop = \"a\", place = 5 },\n"
     "  { stop = \"b\", place = 2 },\n]\n",
     "routes.toml:5: place 2 is below the place 5 of the stop before"},
    {"a route text over 3 characters", "routes.toml", "[[route]]\nroute = \"ABCD\"\nstops = []\n",
     "routes.toml:2: \"route\" \"ABCD\" is longer than 3 characters"},
    {"a route text in lower case", "routes.toml", "[[route]]\nroute = \"c1\"\nstops = []\n",
     "routes.toml:2: route text \"c1\" must be in upper case"},
    {"a duplicate route", "routes.toml",
     "[[route]]\nroute = \"1\"\nstops = []\n\n[[route]]\nroute = \"1\"\nstops = []\n",
     "routes.toml:5: route \"1\" is already given at line 1"},
    {"a 601st route", "routes.toml", ManyRoutes(601),
     "routes.toml:1801: a 601st route: at most 600"},
    {"a 1501st route stop", "routes.toml",
     [] {
       std::string text;
       for (int k = 1; k <= 89; ++k) {
         text += "[[route]]\nroute = \"" + std::to_string(k) + "\"\nstops = [\n" + RouteStops(17) +
                 "]\n";
       }
       return text;
     }(),
     "routes.toml:1856: a 1501st route stop: a system holds at most 1500"},
    {"a day code against day_only", "routes.toml",
     "[[route]]\nroute = \"1\"\nday_only = true\nday_code = 1000\nstops = []\n",
     "routes.toml:1: day_code 1000 disagrees with day_only"},
    {"an apostrophe in a stop name", "aliases.toml",
     "[[alias]]\nname = \"st marys\"\nstop = \"saint mary's street\"\n",
     "aliases.toml:3: \"stop\" \"saint mary's street\" holds an apostrophe"},
    {"an alias for no stop", "aliases.toml", "[[alias]]\nname = \"x\"\nstop = \"nowhere\"\n",
     "aliases.toml:1: alias \"x\" stands for \"nowhere\", which is no stop of the city"},
    {"a near stop off the core", "general.toml",
     "[system]\ncore_name = \"Metro\"\n[[near]]\nfirst = \"alpha\"\nsecond = \"zoo\"\n",
     "general.toml:3: near stop \"zoo\" is not a core stop"},
    {"stops without a core name", "general.toml", "[system]\nname = \"Nowhere\"\n",
     "general.toml:1: core_name is empty, but core.toml gives stops"},
    {"equal special letters", "general.toml",
     "[system]\ncore_name = \"M\"\nspecial_letter = \"R\"\nspecial2_letter = \"R\"\n",
     "general.toml:1: special2_letter is the special_letter \"R\" too"},
    {"a special letter that is no letter", "general.toml",
     "[system]\ncore_name = \"M\"\nspecial_letter = \"1\"\n",
     "general.toml:1: special_letter \"1\" is not a letter A to Z"},
    {"a lock state against the core name", "general.toml",
     "[system]\ncore_name = \"M\"\nlock_state = 3\n",
     "general.toml:1: lock_state 3 locks a system without a core, but core_name is given"},
    {"a colour out of range", "core.toml", "[[line]]\ncolour = 16\nstops = []\n",
     "core.toml:2: \"colour\" is 16; it must be 0 to 15"},
    {"a TOML syntax error", "general.toml", "[system]\nname = \"Open\n", "general.toml:2: "},
};

class QvcityBadSource : public testing::TestWithParam<BadSource> {};

TEST_P(QvcityBadSource, IsNamedWithFileAndLineAndNothingIsWritten) {
  const BadSource& bad = GetParam();
  TempDir temp;
  std::map<std::string, std::string> files = kSmallCity;
  files[bad.file] = bad.text;
  WriteSource(temp.File("src"), files);
  // Made beforehand because is_empty throws on a path that does not exist, and kept apart from the
  // source so that anything found in it was written by the run.
  std::filesystem::create_directories(temp.File("out"));
  const RunResult run =
      RunQvcity("compile " + temp.File("src") + " --ext .tr2 --dir " + temp.File("out"));
  EXPECT_EQ(run.status, 1);
  // A search, not a comparison, so the output may hold more around the message. The syntax error
  // case uses this to check the file and line but not the parser's wording.
  EXPECT_NE(run.output.find(temp.File("src") + "/" + bad.expected), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("; nothing written"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(temp.File("out")));
}

INSTANTIATE_TEST_SUITE_P(Cases, QvcityBadSource, testing::ValuesIn(kBadSources),
                         [](const testing::TestParamInfo<BadSource>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what)) {
                             // GoogleTest takes no spaces in a test name: "a 34th stop" becomes
                             // "a34thstop". The cast is needed because isalnum is undefined for
                             // negative char values.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(QvcitySource, AMissingFileIsNamed) {
  TempDir temp;
  std::map<std::string, std::string> files = kSmallCity;
  files.erase("aliases.toml");
  WriteSource(temp.File("src"), files);
  const RunResult run =
      RunQvcity("compile " + temp.File("src") + " --ext .tr2 --dir " + temp.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(temp.File("src") + "/aliases.toml: cannot be read"), std::string::npos)
      << run.output;
  // The output directory also holds src here, so the test looks for one system file instead of an
  // empty directory.
  EXPECT_FALSE(temp.Exists("general.tr2"));
}

// Outer spaces go and names turn to lower case, so "ZOO" still matches the stop "zoo" of
// routes.toml, while the special letter turns to upper case.
TEST(QvcitySource, NamesAndLettersAreStoredAsTypedEntriesAre) {
  TempDir temp;
  std::map<std::string, std::string> files = kSmallCity;
  files["aliases.toml"] = "[[alias]]\nname = \"  The Zoo \"\nstop = \"ZOO\"\n";
  files["general.toml"] = "[system]\ncore_name = \"Metro\"\nspecial_letter = \"r\"\n";
  WriteSource(temp.File("src"), files);
  CityModel model;
  BuildFromSource(temp.File("src"), model);
  // A failed ASSERT inside BuildFromSource leaves only that helper, so this check keeps the test
  // from reading an alias that was not built. Entries count from 1.
  ASSERT_EQ(model.aliasCount, 1);
  EXPECT_EQ(model.aliases[1].aliasName, "the zoo");
  EXPECT_EQ(model.aliases[1].stopName, "zoo");
  EXPECT_EQ(model.general.specialLetter, "R");
}

// Status 2 is kept for a wrong command line, apart from the 1 that a faulty source gives, so a
// calling script can tell them apart.
TEST(QvcitySource, EveryCommandHasHelpAndUsageErrorsGiveStatusTwo) {
  for (const char* command : {"--help", "compile --help", "dump --help", "check --help"}) {
    const RunResult run = RunQvcity(command);
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_NE(run.output.find("Usage:"), std::string::npos) << command << run.output;
  }
  EXPECT_EQ(RunQvcity("").status, 2);
  EXPECT_EQ(RunQvcity("check").status, 2);
  EXPECT_EQ(RunQvcity("check --ext .tr9").status, 2);
  EXPECT_EQ(RunQvcity("compile /nonexistent --ext .tr1").status, 2);
}

}  // namespace
}  // namespace qv::city
