// The help file the build delivers, and the tool that compiles it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/help_file.h"

// POSIX leaves this declaration to the program. RunQvhelp passes it on so that the child gets the
// test's own environment.
extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::string kQvhelp = QV_BINARY_DIR "/tools/qvhelp/qvhelp";

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A panel's topic goes into both sets, so a walk over all meets it too, and panels just decides
// which width applies.
struct Topics {
  std::set<int> all;
  std::set<int> panels;  // shown beside a question, where only 40 columns fit
};

// The topic numbers the screens set, read from the sources themselves.
Topics TopicsInSources() {
  // Matches an assignment of a literal number, as in "helpTopic = 12". A comparison such as
  // "helpTopic == 12" does not match, because a digit has to follow the first equals sign.
  static const std::regex kSet(R"(helpTopic\s*=\s*(\d+))");
  // Takes the number from the second argument, as in "ShowHelpPanel(screen, 12)". The first
  // argument may hold no comma or parenthesis, which keeps the match inside one call.
  static const std::regex kPanel(R"(ShowHelpPanel\s*\([^,()]*,\s*(\d+)\s*\))");
  Topics topics;
  for (const auto& entry : fs::recursive_directory_iterator(QV_SOURCE_DIR "/src")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string text = ReadWhole(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), kSet), end; it != end; ++it) {
      // Zero is left out because topics count from 1, and the test below looks up topic N at index
      // N - 1.
      if (int topic = std::stoi((*it)[1]); topic > 0) topics.all.insert(topic);
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kPanel), end; it != end; ++it) {
      topics.all.insert(std::stoi((*it)[1]));
      topics.panels.insert(std::stoi((*it)[1]));
    }
  }
  return topics;
}

// The file is a plain row of records of equal size, so topic N is element N - 1 of the result.
// Bytes after the last whole record are not decoded, which is why the first test checks the file
// size for a remainder before it calls this.
std::vector<HelpTopic> DecodeHelpFile(const std::string& bytes) {
  std::vector<HelpTopic> topics;
  for (std::size_t at = 0; at + kHelpRecordBytes <= bytes.size(); at += kHelpRecordBytes) {
    HelpRecord record;
    std::copy_n(bytes.begin() + at, kHelpRecordBytes, record.begin());
    topics.push_back(DecodeHelpTopic(record));
  }
  return topics;
}

TEST(HelpTopicsTest, EveryTopicTheScreensUseHasTextThatFits) {
  const fs::path helpFile = QV_RUN_DIR "/tran.hlp";
  ASSERT_TRUE(fs::exists(helpFile)) << helpFile << " was not built";
  const std::string bytes = ReadWhole(helpFile);
  ASSERT_EQ(bytes.size() % kHelpRecordBytes, 0u);
  const std::vector<HelpTopic> help = DecodeHelpFile(bytes);

  const Topics used = TopicsInSources();
  // Without this check a scan that matched nothing would leave the loop below with no topics, and
  // the test would pass without looking at any text.
  ASSERT_TRUE(used.all.count(1) && used.all.count(2)) << "the scan found no title or main topic";
  for (int topic : used.all) {
    // This has to stop the test, not just record a failure, because the next line indexes help
    // with the topic.
    ASSERT_LE(topic, static_cast<int>(help.size())) << "topic " << topic << " is not in tran.hlp";
    const HelpTopic& text = help[topic - 1];
    EXPECT_FALSE(text.Empty()) << "topic " << topic << " has no text";
    const bool panel = used.panels.count(topic) > 0;
    for (int j = 1; j <= kHelpLines; ++j) {
      // The help box shows 47 columns of a line; a panel 40 of its first ten lines.
      const std::size_t room = panel && j <= 10 ? 40 : 47;
      EXPECT_LE(text.lines[j - 1].size(), room) << "topic " << topic << " line " << j;
    }
  }
}

struct ToolRun {
  // The tool's exit code, or -1 when it could not be started or did not exit normally, for example
  // when a signal ended it.
  int status;
  std::string errors;
};

ToolRun RunQvhelp(const TempDir& dir, const std::string& source) {
  dir.WriteFile("help.txt", source);
  const std::string input = dir.File("help.txt");
  const std::string output = dir.File("tran.hlp");
  const std::string errors = dir.File("errors.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 2 of the child goes to a file, so its stderr can be read back after it has ended.
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The argument list has to end with a null pointer. It points into kQvhelp, input and output,
  // which all live until the call returns.
  std::vector<char*> argv{const_cast<char*>(kQvhelp.c_str()), const_cast<char*>(input.c_str()),
                          const_cast<char*>(output.c_str()), nullptr};
  pid_t child = 0;
  // posix_spawn returns its error number directly, so any result but zero means that there is no
  // child to wait for.
  const int spawned = posix_spawn(&child, kQvhelp.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, "cannot start " + kQvhelp};
  int status = 0;
  // Waiting comes before errors.txt is read, so the messages are complete by then.
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.ReadFile("errors.txt")};
}

TEST(QvhelpTest, CompilesTopicsAndFillsMissingNumbersWithEmptyRecords) {
  TempDir dir;
  const ToolRun run = RunQvhelp(dir,
                                "# a comment\n"
                                "\n"
                                "=== 3  a note after the number\n"
                                "   Title\n"
                                "\n"
                                "  indented, trailing spaces dropped   \r\n"
                                "\n"
                                "\n"
                                "=== 1\n"
                                "One\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<HelpTopic> help = DecodeHelpFile(dir.ReadFile("tran.hlp"));
  // The source gives topic 3 before topic 1 and has no topic 2. The file is ordered by number, so
  // it holds three records with an empty one in the middle.
  ASSERT_EQ(help.size(), 3u);
  EXPECT_EQ(help[0].lines[0], "One");
  EXPECT_TRUE(help[1].Empty());
  EXPECT_EQ(help[2].lines[0], "   Title");
  EXPECT_EQ(help[2].lines[1], "");
  EXPECT_EQ(help[2].lines[2], "  indented, trailing spaces dropped");
  EXPECT_EQ(help[2].lines[3], "");
}

TEST(QvhelpTest, RejectsBadSourcesWithFileAndLine) {
  struct Case {
    const char* name;
    std::string source;
    std::string error;  // after "<file>:"
  };
  const std::string thirteen = "=== 1\n" + [] {
    std::string lines;
    for (int j = 1; j <= 13; ++j) lines += "line " + std::to_string(j) + "\n";
    return lines;
  }();
  const Case kCases[] = {
      {"long line", "=== 1\nok\n" + std::string(50, 'x') + "\n",
       "3: line is 50 characters long; a help line holds at most 49"},
      {"14th line", thirteen + "line 14\n\n=== 2\n",
       "15: topic 1 has a 14th line; a topic holds at most 13"},
      {"duplicate", "=== 2\na\n=== 2\n", "3: topic 2 given twice (first at line 1)"},
      {"text first", "stray\n=== 1\n", "1: text before the first \"=== N\" topic header"},
      {"bad header", "=== one\n", "1: bad topic header; write \"=== N\" with N from 1 to 999"},
      {"topic 0", "=== 0\n", "1: topic 0 is not from 1 to 999"},
      {"not ASCII", "=== 1\ncaf\xC3\xA9\n", "2: character 0xC3 is not printable ASCII"},
      {"tab", "=== 1\na\tb\n", "2: character 0x09 is not printable ASCII"},
  };
  for (const Case& c : kCases) {
    // A new directory for each case makes the check for tran.hlp speak of this run alone.
    TempDir dir;
    const ToolRun run = RunQvhelp(dir, c.source);
    EXPECT_EQ(run.status, 1) << c.name;
    // The whole of stderr is compared, so a second message after the first would fail the case.
    EXPECT_EQ(run.errors, dir.File("help.txt") + ":" + c.error + "\n") << c.name;
    EXPECT_FALSE(dir.Exists("tran.hlp")) << c.name;
  }
}

}  // namespace
}  // namespace qv
