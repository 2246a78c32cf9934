// Every step of every save made to fail in turn, and the process ended at every step in
// turn: each file is then entirely old or entirely new, and the system loads as before.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <functional>
#include <map>
#include <optional>

#include "database/database_fixture.h"
#include "database/file_names.h"
#include "database/manager_files.h"
#include "database/system_refresh.h"
#include "database/system_removal.h"
#include "database/system_slot.h"
#include "database/work_files.h"
#include "shell/config_file.h"
#include "support/forked_child.h"
#include "system_files.h"

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Snapshot = std::map<std::string, std::optional<Bytes>>;

constexpr const char* kSystem = ".tr2";

// cfg.trn and the data files of the system a save writes.
std::vector<std::string> Watched(std::string_view system) {
  std::vector<std::string> names = {std::string(kConfigFileName)};
  for (std::string_view base : {kGeneralFile, kSubwayFile, kDirectFile, kThreeFile, kNortonFile,
                                kRalphFile, kAliceFile, kCramdonFile}) {
    names.push_back(DataFileName(base, system));
  }
  return names;
}

Snapshot Take(const FileSystem& files, std::string_view system) {
  Snapshot snapshot;
  for (const std::string& name : Watched(system)) {
    const ReadResult read = files.Read(name);
    snapshot[name] = read.ok() ? std::optional<Bytes>(read.bytes) : std::nullopt;
  }
  return snapshot;
}

// The city as saved before, and as the manager edited it: other names, one more alias,
// other route colours, a route now by day only. Any mix of the two loads cleanly.
CityModel OldCity() {
  return StandardModel();
}

CityModel NewCity() {
  CityBuilder builder = StandardCity();
  builder.AliasFor("the square", "harvard");
  builder.general().systemName = "Edited City";
  builder.general().coreName = "Metro";
  CityModel city = builder.Build(kSystem);
  city.lineOptions[2].spareColour = 12;
  city.otherRoutes[1].dayCode = kDayOnly;
  city.transferCache = OldCity().transferCache;
  city.transferCache.transferCount = 2;
  city.transferCache.entries[2] = {{2, 1, 2}, {1, 3, 1}, {1, 1, 3}};
  return city;
}

struct Save {
  const char* name;
  // Writes the old state (with a FileSystem of its own, so its steps do not count).
  std::function<void(FileSystem&)> prepare;
  // The save itself; it may end with a ProgramStop where the program would.
  std::function<void(FileSystem&)> run;
  const char* system = kSystem;  // whose files it writes
  // Its data files change together: once read, all of them are old or all are new.
  bool wholeSet = false;
};

const Save kSaves[] = {
    {"the transfer cache", [](FileSystem& files) { WriteCityFiles(OldCity(), files, kSystem); },
     [](FileSystem& files) { SaveTransferCache(NewCity().transferCache, files, kSystem); }},
    {"cfg.trn",
     [](FileSystem& files) {
       WriteCityFiles(OldCity(), files, kSystem);
       ASSERT_TRUE(WriteConfig(files, MakeConfig(true, ".tr1", false)).ok());
     },
     [](FileSystem& files) { WriteConfig(files, MakeConfig(false, kSystem, true)); }},
    {"leaving the manager with Yes",
     [](FileSystem& files) {
       WriteCityFiles(OldCity(), files, kSystem);
       CityModel edited = NewCity();
       RecordingMessages messages;
       WriteManagerWorkFiles(edited, files);
       ASSERT_TRUE(WriteCoreLinesWork(edited, files, messages));
       ASSERT_TRUE(WriteGeneralWork(edited, files, messages));
       ASSERT_TRUE(WriteAliasesWork(edited, files, edited.aliasCount, messages));
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       LeaveManager(true, false, files, kSystem, messages);
     },
     kSystem, true},
    {"a removal saved",
     [](FileSystem& files) {
       WriteCityFiles(OldCity(), files, kSystem);
       CityModel city = OldCity();
       RemoveSystem(city, files, kSystem);
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       LeaveManager(true, true, files, kSystem, messages);
     },
     kSystem, true},
    {"entering the manager",
     [](FileSystem& files) {
       // A system of core lines only, and the work files of an earlier visit.
       CityBuilder coreOnly;
       coreOnly.Line("red", {"alewife", "harvard", "park street"});
       WriteCityFiles(coreOnly.Build(kSystem), files, kSystem);
       RecordingMessages messages;
       ASSERT_TRUE(WriteGeneralWork(NewCity(), files, messages));
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       PrepareManagerFiles(files, kSystem, messages);
       CityModel city;
       LoadSystemInto(city, files, kSystem);
       WriteManagerWorkFiles(city, files);
     }},
    {"the refresh of the built-in city",
     [](FileSystem& files) {
       WriteCityFiles(OldCity(), files, ".tr1");
       WriteCityFiles(NewCity(), files, std::string(kPristineExtension));
     },
     [](FileSystem& files) {
       RecordingMessages messages;
       RefreshBuiltInCity(files, messages);
     },
     ".tr1", true},
};

void PrintTo(const Save& save, std::ostream* out) {
  *out << save.name;
}

// Reads the system as the program does (which completes a set a stopped save recorded),
// then checks what it holds.
void ExpectOldOrNew(const FileSystem& files, const Save& save, const Snapshot& before,
                    const Snapshot& saved) {
  EXPECT_EQ(LoadMessages(files, save.system), std::vector<std::string>{});
  const Snapshot after = Take(files, save.system);
  if (save.wholeSet) {
    EXPECT_TRUE(after == before || after == saved) << "a mix of old and new files";
    return;
  }
  for (const auto& [name, bytes] : after) {
    EXPECT_TRUE(bytes == before.at(name) || bytes == saved.at(name))
        << name << " is neither the old nor the new file";
  }
}

class WriteFaultTest : public ::testing::TestWithParam<Save> {
 protected:
  // The old state on disk, then the steps of an undisturbed save and what it leaves.
  void SetUp() override {
    TempDir dir;
    FileSystem files(dir.path());
    GetParam().prepare(files);
    before = Take(files, GetParam().system);
    FileSystem counting(dir.path());
    GetParam().run(counting);
    steps = counting.writeSteps();
    saved = Take(counting, GetParam().system);
    ASSERT_GT(steps, 0);
    RecordProperty("write_steps", steps);
    ASSERT_NE(before, saved);
  }

  Snapshot before;
  Snapshot saved;
  int steps = 0;
};

TEST_P(WriteFaultTest, AFailureAtAnyWriteStepLeavesEachFileOldOrNew) {
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(steps));
    TempDir dir;
    FileSystem files(dir.path());
    GetParam().prepare(files);
    FileSystem failing(dir.path());
    failing.FailWriteStep(step, FaultEffect::kFail, io::kWriteFault);
    StopOf([&] { GetParam().run(failing); });
    ExpectOldOrNew(files, GetParam(), before, saved);
    // The save done again once the disk works leaves the new files.
    FileSystem working(dir.path());
    StopOf([&] { GetParam().run(working); });
    EXPECT_EQ(Take(files, GetParam().system), saved);
  }
}

TEST_P(WriteFaultTest, TheProcessEndedAtAnyWriteStepLeavesEachFileOldOrNew) {
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(steps));
    TempDir dir;
    FileSystem files(dir.path());
    GetParam().prepare(files);
    const int status = RunInChild([&] {
      FileSystem ending(dir.path());
      ending.FailWriteStep(step, FaultEffect::kEndProcess);
      GetParam().run(ending);
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kEndedAtFault)
        << DescribeStatus(status);
    ExpectOldOrNew(files, GetParam(), before, saved);
    FileSystem working(dir.path());
    StopOf([&] { GetParam().run(working); });
    EXPECT_EQ(Take(files, GetParam().system), saved);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySave, WriteFaultTest, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<Save>& info) {
                           std::string name;
                           for (char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace qv
