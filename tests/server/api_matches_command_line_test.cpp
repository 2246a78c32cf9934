// The API gives the command line's answer: the same Boston pairs asked of both, in all
// eight settings of the three switches.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_mode.h"
#include "cli/status.h"
#include "server/html_text.h"
#include "server/running_server.h"
#include "support/boston_city.h"
#include "support/command_run.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using Json = nlohmann::json;

// The API's answer without what it adds to the command line's: the outcome, the text
// lines and the legs' colours.
Json CommandLinePart(Json answer) {
  answer.erase("outcome");
  answer.erase("text");
  // Indexing a non-const Json with a missing key adds a null member, so without this check an
  // answer that has no trips would gain "trips": null and no longer equal the command line's.
  if (answer.contains("trips")) {
    for (Json& trip : answer["trips"]) {
      for (Json& leg : trip["legs"]) leg.erase("colour");
    }
  }
  return answer;
}

// Splits at each newline and drops it, so "a\n\nb\n" gives "a", "" and "b": blank lines count, but
// the closing newline adds no empty line at the end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::pair<const char*, const char*> kPairs[] = {
    {"harvard", "kenmore"},          {"arlington heights", "cambridge common"},
    {"watertown square", "kenmore"}, {"alewife", "porter"},
    {"alewife", "wonderland"},       {"terminal c", "airport"},
    {"harvrd", "kenmore"},           {"park street", "park st"},
    {"braintree", "oak grove"},      {"mattapan", "lechmere"},
    {"forest hills", "ruggles"},     {"dudley", "harvard"},
};

TEST(ApiMatchesCommandLineTest, BostonPairsInEverySettingOfTheSwitches) {
  TempDir dir;
  CopyBostonCity(dir.path());
  RunningServer server(dir.path());
  int found = 0;
  for (const auto& [from, to] : kPairs) {
    // The three bits of the number are the three switches: 0 sets none, 5 (binary 101) sets night
    // and ignoreCore without weekend, 7 sets them all.
    for (int setting = 0; setting < 8; ++setting) {
      const bool night = setting & 1;
      const bool weekend = setting & 2;
      const bool ignoreCore = setting & 4;
      std::string target =
          "/api/v1/route?system=boston&from=" + UrlEncode(from) + "&to=" + UrlEncode(to);
      std::vector<std::string> arguments = {"--route", from,    to,        "--system",
                                            "boston",  "--dir", dir.path()};
      // The comma joins both appends under one if, so the address and the command's arguments
      // cannot come to differ in a switch.
      if (night) target += "&night=1", arguments.push_back("--night");
      if (weekend) target += "&weekend=1", arguments.push_back("--weekend");
      if (ignoreCore) target += "&ignoreCore=1", arguments.push_back("--ignore-core");
      const std::string what = target;

      // The server first: a transfer cache it grows is on disk for the command line.
      const httplib::Result api = server.Get(target);
      ASSERT_TRUE(api) << what;
      const Json answer = Json::parse(api->body);
      const CommandRun text = Command(arguments);
      // Added only after the plain run, so the two runs differ in nothing but the format: the
      // first gives the text lines, the second the JSON.
      arguments.insert(arguments.end(), {"--format", "json"});
      const CommandRun json = Command(arguments);

      ASSERT_EQ(api->status, 200) << what << api->body;
      // The command's status and output choose what to compare: a found trip in both JSON and
      // text, an answer without a trip in JSON alone, and with no output at all just the message
      // on the error stream.
      if (json.status == kCommandFound) {
        ++found;
        EXPECT_EQ(answer["outcome"], "found") << what;
        EXPECT_EQ(CommandLinePart(answer), Json::parse(json.out)) << what;
        EXPECT_EQ(answer["text"].get<std::vector<std::string>>(), Lines(text.out)) << what;
      } else if (!json.out.empty()) {
        EXPECT_EQ(answer["outcome"], "unmatched") << what;
        EXPECT_EQ(CommandLinePart(answer), Json::parse(json.out)) << what;
      } else {
        ASSERT_EQ(json.status, kCommandNoTrip) << what << json.err;
        // The API gives the bare message; the command line puts "qvdir: " before it and a newline
        // after.
        EXPECT_EQ("qvdir: " + answer["message"].get<std::string>() + "\n", json.err) << what;
      }
    }
  }
  // Twelve pairs in eight settings make 96 questions. At least half must reach the found branch,
  // or the test could pass while comparing few trips.
  EXPECT_GE(found, 48) << "too few of the pairs found a trip to compare";
}

}  // namespace
}  // namespace qv
