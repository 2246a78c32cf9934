// Text from outside qvcity (arguments, a source's keys, names in data files, a feed's stop
// names) never reaches the terminal raw: every control byte shows as its escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gtfs/gtfs_test_feed.h"
#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

// What a hostile text tries: retitle the terminal, ring, clear the screen.
constexpr std::string_view kAttack = "\x1b]0;PWNED\x07\x1b[2J";

struct HostileCase {
  const char* what;
  // Prepares the directory and returns qvcity's arguments.
  std::function<std::string(const TempDir&)> arguments;
};

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

const HostileCase kCases[] = {
    {"an argument",
     [](const TempDir& temp) {
       return "compile " + Quoted(temp.File(std::string(kAttack))) + " --ext .tr2 --dir " +
              temp.path();
     }},
    {"an unknown key of a source",
     [](const TempDir& temp) {
       auto city = kSmallCity;
       city["general.toml"] += "\"\\u001b]0;PWNED\\u0007\\u001b[2J\" = 1\n";
       WriteSource(temp.File("src"), city);
       return "compile " + temp.File("src") + " --ext .tr2 --dir " + temp.path();
     }},
    {"a name in a data file",
     [](const TempDir& temp) {
       WriteSource(temp.File("src"), kSmallCity);
       CityModel model;
       BuildFromSource(temp.File("src"), model);
       model.aliases[1].stopName = std::string(kAttack);
       FileSystem files(temp.path());
       EXPECT_EQ(WriteSystem(ImagesOf(model), files, ".tr2"), "");
       return "check --ext .tr2 --dir " + temp.path();
     }},
    {"a stop name of a feed",
     [](const TempDir& temp) {
       gtfs::FeedFileTexts feed = gtfs::BaseFeed();
       const std::string name = "Beta";
       // A character without a plain form: the importer names the stop in its refusal.
       feed["stops.txt"].replace(feed["stops.txt"].find(name), name.size(),
                                 std::string(kAttack) + "\xe2\x98\x83");
       gtfs::WriteFeedDirectory(temp.File("feed"), feed);
       return "import-gtfs " + temp.File("feed") + " --out " + temp.File("out");
     }},
};

TEST(QvcityVisibleText, NoControlByteFromOutsideReachesTheTerminal) {
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    const RunResult run = RunQvcity(c.arguments(temp));
    EXPECT_NE(run.status, 0);
    // The text is there, shown as its escapes.
    EXPECT_NE(run.output.find("\\x1B]0;PWNED\\x07\\x1B[2J"), std::string::npos) << run.output;
    EXPECT_TRUE(std::none_of(run.output.begin(), run.output.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 0x20 && c != '\n') || byte == 0x7f;
    })) << run.output;
  }
}

}  // namespace
}  // namespace qv::city
