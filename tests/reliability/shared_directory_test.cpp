// Several users of one program directory saving at the same moment: each file ends as one
// writer's whole version and no writer fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "database/database_fixture.h"
#include "database/file_names.h"
#include "database/manager_files.h"
#include "database/system_refresh.h"
#include "database/system_slot.h"
#include "database/table_images.h"
#include "database/work_files.h"
#include "shell/config_file.h"
#include "support/forked_child.h"
#include "system_files.h"

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Eight writers of 25 rounds each make 200 full saves into one directory, so their writes have
// many chances to overlap.
constexpr int kWriters = 8;
constexpr int kRounds = 25;
constexpr const char* kSystem = ".tr2";

// Writer w's own city: its name, an alias, the route colours and the cache are its own.
CityModel WriterCity(int w) {
  // Every writer starts from the same standard city, so the files differ between writers only by
  // what is set below.
  CityBuilder builder = StandardCity();
  builder.AliasFor("writer " + std::to_string(w), "harvard");
  builder.general().systemName = "Writer " + std::to_string(w);
  CityModel city = builder.Build(kSystem);
  // The values run from 1 to 8 for writers 0 to 7, so no two writers share a colour.
  city.lineOptions[1].spareColour = static_cast<std::uint8_t>(w + 1);
  // A cache of its own length, every entry a route the city has.
  city.transferCache.transferCount = w;
  // Entries count from 1. Writer 3 fills entries 1 to 3 with the same trip, and writer 0 leaves
  // its cache empty.
  for (int k = 1; k <= w; ++k)
    city.transferCache.entries[k] = StandardModel().transferCache.entries[1];
  return city;
}

Config WriterConfig(int w) {
  // The remainders by 4 and by 3 together differ for all eight writers, so no two settings are
  // equal: writer 5 gets no colour, ".tr2" and no hiding. The extension stays within ".tr1" to
  // ".tr4", as MakeConfig requires.
  return MakeConfig(w % 2 == 0, ".tr" + std::to_string(1 + w % 4), w % 3 == 0);
}

// Gets the expected bytes by writing the settings with WriteConfig in a directory of its own and
// reading them back, so the shared cfg.trn is not touched.
Bytes ConfigText(const Config& config) {
  TempDir dir;
  FileSystem files(dir.path());
  EXPECT_TRUE(WriteConfig(files, config).ok());
  return files.Read(kConfigFileName).bytes;
}

// One user's round: a query's cache save, a colour switch's cfg.trn, a manager visit saved.
int SaveEverything(FileSystem& files, const CityModel& city, const Config& config) {
  RecordingMessages messages;
  SaveTransferCache(city.transferCache, files, kSystem);
  if (!WriteConfig(files, config).ok()) return 1;
  WriteManagerWorkFiles(city, files);
  CityModel edited = city;
  if (!WriteCoreLinesWork(edited, files, messages) || !WriteGeneralWork(city, files, messages) ||
      !WriteAliasesWork(city, files, city.aliasCount, messages)) {
    return 2;
  }
  if (!LeaveManager(true, false, files, kSystem, messages)) return 3;
  return messages.shown.empty() && messages.fatal.empty() ? 0 : 4;
}

// Matches ".qvtmp" anywhere in a name and looks at this directory only, not below it.
std::vector<std::string> Temporaries(const std::string& directory) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".qvtmp") != std::string::npos) found.push_back(name);
  }
  return found;
}

TEST(SharedDirectory, UsersSavingAtOnceEachLeaveWholeFilesAndNoneFails) {
  TempDir dir;
  FileSystem files(dir.path());
  WriteCityFiles(WriterCity(0), files, kSystem);

  std::vector<CityModel> cities;
  for (int w = 0; w < kWriters; ++w) cities.push_back(WriterCity(w));
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    children.push_back(StartChild([&, w] {
      FileSystem own(dir.path());
      for (int round = 0; round < kRounds; ++round) {
        if (int failed = SaveEverything(own, cities[w], WriterConfig(w))) return failed;
      }
      return 0;
    }));
  }
  for (pid_t child : children) {
    const int status = WaitForChild(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << DescribeStatus(status);
  }

  // Every file is one writer's version, byte for byte.
  struct Versions {
    std::string name;
    std::set<Bytes> whole;
  };
  std::vector<Versions> expected = {
      {DataFileName(kThreeFile, kSystem), {}},   {std::string(kConfigFileName), {}},
      {DataFileName(kGeneralFile, kSystem), {}}, {DataFileName(kNortonFile, kSystem), {}},
      {DataFileName(kDirectFile, kSystem), {}},  {DataFileName(kSubwayFile, kSystem), {}},
      {DataFileName(kRalphFile, kSystem), {}},   {DataFileName(kAliceFile, kSystem), {}},
  };
  for (int w = 0; w < kWriters; ++w) {
    const CityModel& city = cities[w];
    expected[0].whole.insert(TransferCacheImage(city.transferCache));
    expected[1].whole.insert(ConfigText(WriterConfig(w)));
    expected[2].whole.insert(GeneralImage(city));
    expected[3].whole.insert(AliasesImage(city, city.aliasCount));
    expected[4].whole.insert(LineOptionsImage(city));
    expected[5].whole.insert(CoreStopNamesImage(city));
    expected[6].whole.insert(RouteStopsImage(city));
    expected[7].whole.insert(OtherRoutesImage(city));
  }
  for (const Versions& file : expected) {
    const ReadResult read = files.Read(file.name);
    if (file.name == DataFileName(kThreeFile, kSystem) && read.code == io::kFileNotFound) {
      continue;  // the last manager to leave erased the cache
    }
    ASSERT_TRUE(read.ok()) << file.name;
    EXPECT_EQ(file.whole.count(read.bytes), 1u) << file.name << " is no writer's version";
  }
  EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});

  EXPECT_EQ(LoadMessages(files, kSystem), std::vector<std::string>{});
}

// The full screen waits for a key between the halves of its load (the title screen): a save
// made then by another user goes through at once, and the load holds the city it began.
TEST(SharedDirectory, ASaveWhileALoadWaitsBetweenItsHalvesNeitherWaitsNorMixesIn) {
  TempDir dir;
  FileSystem files(dir.path());
  // The city as an earlier refresh left it (a set was written here before, as in any
  // program directory in use).
  WriteCityFiles(WriterCity(1), files, std::string(kPristineExtension));
  RecordingMessages refreshed;
  ASSERT_TRUE(RefreshBuiltInCity(files, refreshed));
  // The city the next refresh brings differs in both halves: its name, and a route that
  // runs on every day.
  CityModel pristine = WriterCity(2);
  pristine.otherRoutes[1].dayCode = 0;
  ASSERT_NE(WriterCity(1).otherRoutes[1].dayCode, 0);
  WriteCityFiles(pristine, files, std::string(kPristineExtension));
  const std::string firstName = WriterCity(1).general.systemName.str();
  bool savedMeanwhile = false;
  CityModel loaded;
  RecordingMessages messages;
  LoadSystemFiles(loaded, files, ".tr1", messages, [&] {
    // Another user's refresh of the same city, one set of eight files.
    const pid_t other = StartChild([&] {
      FileSystem own(dir.path());
      RecordingMessages shown;
      return RefreshBuiltInCity(own, shown) ? 0 : 1;
    });
    for (int tenths = 0; tenths < 200 && !savedMeanwhile; ++tenths) {
      int status = 0;
      if (::waitpid(other, &status, WNOHANG) == other) {
        savedMeanwhile = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return;
      }
      ::usleep(100000);
    }
    ::kill(other, SIGKILL);
    WaitForChild(other);
  });
  EXPECT_TRUE(savedMeanwhile) << "the save waited for the load";
  // Both halves are the city as it was when the load began.
  EXPECT_EQ(loaded.general.systemName.str(), firstName);
  EXPECT_EQ(loaded.aliases[loaded.aliasCount].aliasName.str(),
            WriterCity(1).aliases[WriterCity(1).aliasCount].aliasName.str());
  EXPECT_EQ(loaded.otherRoutes[1].dayCode, WriterCity(1).otherRoutes[1].dayCode);
  EXPECT_EQ(messages.shown, std::vector<std::string>{});
  CityModel after;
  EXPECT_EQ(LoadSystemInto(after, files, ".tr1"), std::vector<std::string>{});
  EXPECT_EQ(after.general.systemName.str(), pristine.general.systemName.str());
  EXPECT_EQ(after.otherRoutes[1].dayCode, 0);
}

// The program itself: directions asked for at once by several users, each query adding the
// same three-line trip to an empty cache.
TEST(SharedDirectory, QueriesAtOnceAllAnswerAndLeaveAWholeCache) {
  constexpr int kQueries = 8;
  constexpr int kBatches = 20;
  TempDir dir;
  // The cache file "three" is left out, so the queries start without one.
  for (std::string_view base :
       {"general", "subway", "direct", "norton", "ralph", "alice", "cramdon"}) {
    std::filesystem::copy_file(std::string(QV_RUN_DIR "/") + std::string(base) + ".tr1",
                               dir.File(std::string(base) + ".tr1"));
  }
  const std::vector<std::string> argv = {QV_RUN_DIR "/qvdir", "--route", "alewife",
                                         "wonderland",        "--dir",   dir.path()};

  TempDir output;
  Bytes firstCache;
  for (int batch = 0; batch < kBatches; ++batch) {
    // Each batch begins with no cache again; in the first there is nothing to remove, which is not
    // an error.
    std::filesystem::remove(dir.File("three.tr1"));
    std::vector<pid_t> queries;
    for (int q = 0; q < kQueries; ++q) {
      const std::string number = std::to_string(q);
      // Each query has its own output files, kept outside the program's directory, so texts do not
      // mix.
      const pid_t pid =
          StartProgram(argv, output.File("out" + number), output.File("err" + number));
      queries.push_back(pid);
    }
    for (int q = 0; q < kQueries; ++q) {
      const int status = WaitForChild(queries[q]);
      const std::string err = output.ReadFile("err" + std::to_string(q));
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << DescribeStatus(status) << ": " << err;
      EXPECT_EQ(err, "");
      EXPECT_NE(output.ReadFile("out" + std::to_string(q)).find("10 stops to Wonderland"),
                std::string::npos);
    }
    const std::string cache = dir.ReadFile("three.tr1");
    ASSERT_EQ(cache.size(), TransferCache::kBytes);
    // The first batch's cache becomes the reference for all later ones: whichever query saved
    // last, the bytes must be the same.
    if (firstCache.empty()) firstCache.assign(cache.begin(), cache.end());
    EXPECT_EQ(Bytes(cache.begin(), cache.end()), firstCache);
    EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
    // Stops at the first failing batch, so one fault is not reported again for each batch left.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace qv
