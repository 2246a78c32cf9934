// What a hostile user can put in the directory in place of a file: a named pipe, a device,
// a file that never ends. None may hang the program; each is the file that cannot be read.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/command_mode.h"
#include "database/database_fixture.h"
#include "database/file_names.h"
#include "shell/config_file.h"
#include "system_files.h"
#include "ui/help_file.h"

namespace qv {
namespace {

// A reader that blocks ends the test process here instead of hanging the run.
class Deadline {
 public:
  Deadline() { ::alarm(20); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

enum class Intruder { kNamedPipe, kEndlessDevice, kEmptyDevice, kDirectory };

const char* NameOf(Intruder intruder) {
  switch (intruder) {
    case Intruder::kNamedPipe:
      return "a named pipe";
    case Intruder::kEndlessDevice:
      return "a link to /dev/zero";
    case Intruder::kEmptyDevice:
      return "a link to /dev/null";
    default:
      return "a directory";
  }
}

void PutInPlace(const TempDir& dir, const std::string& name, Intruder intruder) {
  std::filesystem::remove(dir.File(name));
  switch (intruder) {
    case Intruder::kNamedPipe:
      ASSERT_EQ(::mkfifo(dir.File(name).c_str(), 0644), 0);
      break;
    case Intruder::kEndlessDevice:
      std::filesystem::create_symlink("/dev/zero", dir.File(name));
      break;
    case Intruder::kEmptyDevice:
      std::filesystem::create_symlink("/dev/null", dir.File(name));
      break;
    case Intruder::kDirectory:
      std::filesystem::create_directory(dir.File(name));
      break;
  }
}

constexpr std::string_view kDataFiles[] = {kGeneralFile, kSubwayFile, kDirectFile, kThreeFile,
                                           kNortonFile,  kRalphFile,  kAliceFile,  kCramdonFile};

constexpr Intruder kIntruders[] = {Intruder::kNamedPipe, Intruder::kEndlessDevice,
                                   Intruder::kEmptyDevice};

struct LoadOutcome {
  std::vector<std::string> shown;
  std::vector<std::string> damaged;
  int routeStops = 0;
  int nameFileCode = 0;
};

LoadOutcome LoadWith(std::string_view base, std::optional<Intruder> intruder) {
  TempDir dir;
  FileSystem files(dir.path());
  WriteCityFiles(StandardModel(), files, ".tr1");
  if (intruder) PutInPlace(dir, DataFileName(base, ".tr1"), *intruder);
  CityModel city;
  const std::vector<std::string> shown = LoadSystemInto(city, files, ".tr1");
  return {shown, city.damagedFiles, city.routeStopCount, city.otherStopNames.fileCode};
}

// Each data file: whatever stands in its place, the load says what it says of a directory
// there, a file it cannot open.
TEST(HostileFiles, AnythingButAFileInPlaceOfADataFileIsAFileThatCannotBeOpened) {
  const Deadline deadline;
  for (std::string_view base : kDataFiles) {
    const LoadOutcome refused = LoadWith(base, Intruder::kDirectory);
    for (Intruder intruder : kIntruders) {
      SCOPED_TRACE(std::string(base) + " is " + NameOf(intruder));
      const LoadOutcome outcome = LoadWith(base, intruder);
      EXPECT_EQ(outcome.shown, refused.shown);
      EXPECT_EQ(outcome.damaged, refused.damaged);
      EXPECT_EQ(outcome.routeStops, refused.routeStops);
      EXPECT_EQ(outcome.nameFileCode, refused.nameFileCode);
    }
  }
  const LoadOutcome noGeneral = LoadWith(kGeneralFile, Intruder::kNamedPipe);
  ASSERT_FALSE(noGeneral.shown.empty());
  EXPECT_EQ(noGeneral.shown.front(), "problem reading general");
}

TEST(HostileFiles, AnythingButAFileInPlaceOfCfgTrnOrTheHelpFileIsAMissingOne) {
  const Deadline deadline;
  for (Intruder intruder : kIntruders) {
    SCOPED_TRACE(NameOf(intruder));
    TempDir dir;
    FileSystem files(dir.path());
    PutInPlace(dir, "CFG.TRN", intruder);
    PutInPlace(dir, "tran.hlp", intruder);
    Config config = MakeConfig(false, ".tr3", true);
    ReadConfig(files, config);
    EXPECT_FALSE(config.wantColour);  // as with no cfg.trn: the values stand
    EXPECT_EQ(ExtensionOf(config), ".tr3");
    EXPECT_EQ(ReadHelpTopic(files, 1).status, HelpStatus::kNotFound);  // "Help file not found"
  }
}

TEST(HostileFiles, CfgTrnIsReadNoFurtherThanItsThreeLinesReach) {
  TempDir dir;
  FileSystem files(dir.path());
  // Three lines and then 8 MB of newlines: the lines count, the rest is never read.
  std::string text = "mono\r\n.tr2\r\nhide user city choice\r\n";
  text.append(8u << 20, '\n');
  dir.WriteFile("cfg.trn", text);
  Config config;
  ReadConfig(files, config);
  EXPECT_FALSE(config.wantColour);
  EXPECT_EQ(ExtensionOf(config), ".tr2");
  EXPECT_TRUE(config.hideUserCityChoice);

  // A first line longer than the three lines can be: what follows it lies beyond.
  dir.WriteFile("cfg.trn", std::string(800, 'x') + "\r\n.tr2\r\n");
  config = Config{};
  ReadConfig(files, config);
  EXPECT_EQ(ExtensionOf(config), ".tr1");
}

// Names in the data files are outside text too: on the command line's output a control
// character in one is never written as it is (the full screen draws every byte as its code
// page picture, one column wide).
TEST(HostileFiles, ControlCharactersInStopNamesNeverReachTheTerminal) {
  const std::string retitle = "x\x1b]2;TITLE\x07";
  CityBuilder builder;
  builder.Line("red", {"alewife", retitle, "park"}).Line("blue", {retitle, "airport"});
  builder.Route("7", {{"park", 0},
                      {"\x9b"
                       "2J",
                       4}});
  TempDir dir;
  FileSystem files(dir.path());
  builder.WriteFiles(files);
  const std::vector<std::vector<std::string>> commands = {
      {"--stops"},
      {"--stops", "--format", "json"},
      {"--route", "alewife", "airport"},
      {"--route", "alewife", "airport", "--format", "json"},
  };
  for (std::vector<std::string> arguments : commands) {
    SCOPED_TRACE(arguments[0] + " " + arguments.back());
    arguments.insert(arguments.end(), {"--dir", dir.path()});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandMode(arguments, CommandPlaces{}, out, err), 0) << err.str();
    EXPECT_FALSE(out.str().empty());
    for (unsigned char c : out.str() + err.str()) {
      EXPECT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7F && c != 0x9B)) << int{c};
    }
  }
}

}  // namespace
}  // namespace qv
