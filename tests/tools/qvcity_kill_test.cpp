// qvcity compile killed at any moment while it replaces a system: the next reading finds the
// old system or the new one, never a mix of the two.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "qvcity_test_city.h"
#include "support/forked_child.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

constexpr int kKills = 40;             // compiles ended by SIGKILL before they finished
constexpr int kMostRuns = 4 * kKills;  // a run the kill came too late for counts as none

// The small city with other names, stops, routes and aliases: most of its files differ.
std::map<std::string, std::string> OtherCity() {
  std::map<std::string, std::string> city = kSmallCity;
  auto replace = [](std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  replace(city["general.toml"], "Testville", "Othertown");
  replace(city["core.toml"], "\"central\", \"omega\"", "\"central\", \"omega\", \"far end\"");
  replace(city["routes.toml"], "stop = \"zoo\", place = 7", "stop = \"new zoo\", place = 7");
  replace(city["routes.toml"], "route = \"R1\"", "route = \"R2\"");
  replace(city["aliases.toml"], "name = \"zz\"", "name = \"yy\"");
  return city;
}

TEST(QvcityKill, ACompileKilledAnywhereLeavesTheOldSystemOrTheNew) {
  TempDir temp;
  WriteSource(temp.File("old"), kSmallCity);
  WriteSource(temp.File("new"), OtherCity());
  const std::string dir = temp.File("city");
  std::filesystem::create_directory(dir);
  auto compile = [&](const std::string& source) {
    return RunQvcity("compile " + temp.File(source) + " --ext .tr2 --dir " + dir);
  };
  ASSERT_EQ(compile("new").status, 0);
  const auto newFiles = SystemFiles(dir, ".tr2");

  // How long one compile takes: the kills fall anywhere within it.
  ASSERT_EQ(compile("old").status, 0);
  const auto oldFiles = SystemFiles(dir, ".tr2");
  int differing = 0;
  for (const auto& [name, bytes] : oldFiles) differing += bytes != newFiles.at(name);
  ASSERT_GE(differing, 5);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(compile("new").status, 0);
  const auto once = std::chrono::steady_clock::now() - start;

  std::mt19937 random(25);
  std::uniform_int_distribution<long> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(once).count());
  int killed = 0;
  int landed = 0;
  for (int k = 0; killed < kKills && k < kMostRuns; ++k) {
    SCOPED_TRACE("run " + std::to_string(k));
    const bool toNew = k % 2 == 0;  // alternately from the old city to the new and back
    const pid_t child = StartProgram(
        {QVCITY_PATH, "compile", temp.File(toNew ? "new" : "old"), "--ext", ".tr2", "--dir", dir},
        temp.File("out"), temp.File("err"));
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    const int status = WaitForChild(child);
    const bool wasKilled = WIFSIGNALED(status);
    killed += wasKilled;

    const RunResult check = RunQvcity("check --ext .tr2 --dir " + dir);
    EXPECT_EQ(check.status, 0) << check.output;
    const auto after = SystemFiles(dir, ".tr2");
    ASSERT_TRUE(after == oldFiles || after == newFiles) << "a mix of two systems";
    // Killed after its set was recorded: the check completed it.
    landed += wasKilled && after == (toNew ? newFiles : oldFiles);
    // The next round starts from the other city.
    if (after != (toNew ? newFiles : oldFiles)) {
      ASSERT_EQ(compile(toNew ? "new" : "old").status, 0);
    }
  }
  RecordProperty("killed", killed);
  RecordProperty("landed_before_the_kill", landed);
  EXPECT_EQ(killed, kKills);
}

}  // namespace
}  // namespace qv::city
