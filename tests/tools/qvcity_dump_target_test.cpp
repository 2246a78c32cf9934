// qvcity dump into a directory that already holds a source: it writes through no link,
// never opens a named pipe, and overwrites an edited file only with --force.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "qvcity_test_city.h"
#include "support/temp_dir.h"

namespace qv::city {
namespace {

struct Target {
  const char* what;
  std::function<void(const TempDir&)> prepare;  // after a first dump into "text"
  bool writtenWithForce;
};

const Target kTargets[] = {
    {"a link to a file elsewhere",
     [](const TempDir& temp) {
       temp.WriteFile("elsewhere.toml", "precious");
       std::filesystem::remove(temp.File("text/general.toml"));
       std::filesystem::create_symlink(temp.File("elsewhere.toml"), temp.File("text/general.toml"));
     },
     true},
    {"an edited file",
     [](const TempDir& temp) { temp.WriteFile("text/routes.toml", "# edited by hand\n"); }, true},
    {"a named pipe",
     [](const TempDir& temp) {
       std::filesystem::remove(temp.File("text/core.toml"));
       ASSERT_EQ(::mkfifo(temp.File("text/core.toml").c_str(), 0600), 0);
     },
     false},
};

TEST(QvcityDumpTarget, LeavesWhatItWouldOverwriteUnlessForced) {
  for (const Target& target : kTargets) {
    SCOPED_TRACE(target.what);
    TempDir temp;
    WriteSource(temp.File("src"), kSmallCity);
    ASSERT_EQ(RunQvcity("compile " + temp.File("src") + " --ext .tr2 --dir " + temp.path()).status,
              0);
    const std::string dump = "timeout 20 " + std::string(QVCITY_PATH) + " dump " +
                             temp.File("text") + " --ext .tr2 --dir " + temp.path();
    auto run = [&](const std::string& flags) {
      // Through the shell's timeout: a dump that opened the pipe would wait for ever.
      return std::system((dump + flags + " >/dev/null 2>&1").c_str());
    };
    ASSERT_EQ(run(""), 0);
    ASSERT_EQ(run(""), 0) << "the same dump again overwrites nothing that differs";
    std::map<std::string, std::string> dumped;
    for (const char* name : {"general.toml", "core.toml", "routes.toml", "aliases.toml"}) {
      dumped[name] = temp.ReadFile(std::string("text/") + name);
    }
    target.prepare(temp);
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(temp.File("text"))) {
      if (entry.is_regular_file()) before[entry.path().string()] = ReadText(entry.path());
    }

    EXPECT_NE(run(""), 0);
    for (const auto& [path, text] : before) EXPECT_EQ(ReadText(path), text) << path;
    EXPECT_EQ(temp.ReadFile("elsewhere.toml"), temp.Exists("elsewhere.toml") ? "precious" : "");

    EXPECT_EQ(run(" --force") == 0, target.writtenWithForce);
    if (target.writtenWithForce) {
      for (const auto& entry : std::filesystem::directory_iterator(temp.File("text"))) {
        EXPECT_TRUE(std::filesystem::is_regular_file(entry.symlink_status())) << entry.path();
      }
      for (const auto& [name, text] : dumped) {
        EXPECT_EQ(temp.ReadFile("text/" + name), text) << name;
      }
    }
    EXPECT_EQ(temp.ReadFile("elsewhere.toml"), temp.Exists("elsewhere.toml") ? "precious" : "");
  }
}

}  // namespace
}  // namespace qv::city
