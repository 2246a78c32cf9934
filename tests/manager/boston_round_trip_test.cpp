// The manager writes the same bytes as the city compiler: the built-in city, passed through
// the manager's screens and writers without a change, comes out byte for byte as it went in.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "database/alias_order.h"
#include "database/file_names.h"
#include "database/manager_files.h"
#include "database/range_order.h"
#include "database/route_order.h"
#include "database/work_files.h"
#include "manager_fixture.h"

namespace qv {
namespace {

const char* const kSavedBases[] = {"general", "subway", "direct", "norton",
                                   "ralph",   "alice",  "cramdon"};

// The compiled city as user system 1 of a fresh directory.
struct BostonCopy : ManagerFixture {
  BostonCopy() {
    for (const char* base :
         {"general", "subway", "direct", "three", "norton", "ralph", "alice", "cramdon"}) {
      std::filesystem::copy_file(std::string(QV_RUN_DIR) + "/" + base + ".trn",
                                 dir.File(std::string(base) + ".tr2"));
      before[base] = dir.ReadFile(std::string(base) + ".tr2");
    }
    system = *SystemSlot::User(1);
  }
  void ExpectUnchanged(const char* how) const {
    for (const char* base : kSavedBases) {
      EXPECT_EQ(dir.ReadFile(std::string(base) + ".tr2"), before.at(base)) << how << ": " << base;
    }
    EXPECT_FALSE(platform.Files().Exists("three.tr2")) << how;  // erased on every leaving
  }
  std::map<std::string, std::string> before;
};

TEST(BostonRoundTripTest, TheManagersScreensSaveTheCityAsItWas) {
  BostonCopy f;
  ASSERT_GT(f.before["ralph"].size(), 500u * 15) << "the compiled built-in city";
  ScriptedPlatform& p = f.platform;
  p.Key(key::kEnter);  // Your System 1, the active one
  p.Ext(scan::kDown).Ext(scan::kDown).Ext(scan::kDown).Key(key::kEnter);  // Alias
  p.Key(key::kEscape);                                                    // its Exit
  p.Ext(scan::kUp).Key(key::kEnter);                                      // III Other
  p.Ext(scan::kDown).Key(key::kEnter).Key(key::kEnter);  // Other colour: the same one
  for (int k = 2; k < 5; ++k) p.Ext(scan::kDown);
  p.Key(key::kEnter).Key(key::kEnter).Key(key::kEnter).Key(key::kEscape);  // numbers, twice
  p.Key(key::kEscape).Key(key::kEscape).Key('y');                          // back, Exit, save
  ASSERT_TRUE(Returns([&] { RunManager(f.parts); }));
  EXPECT_TRUE(p.ScriptDone());
  EXPECT_TRUE(f.messages.shown.empty());
  f.ExpectUnchanged("screens");
}

TEST(BostonRoundTripTest, EveryWriterAndOrderOfTheEditorsKeepsTheBytes) {
  BostonCopy f;
  SystemContext& c = f.context;
  const std::string extension = f.system.Extension();
  PrepareManagerFiles(c.files, extension, c.messages);
  f.host.ReloadSystem();
  WriteManagerWorkFiles(c.city, c.files);

  // What the core, route and alias editors do to what they keep in order.
  for (LineOptions& options : c.city.lineOptions) {
    OrderStopRanges(options.carSigns.all());
    OrderStopRanges(options.carDirections.all());
  }
  MarkAllRouteEnds(c.city);
  SortAliases(c.city, c.city.aliasCount);
  SaveOtherNetwork(c.city, c.files, c.messages);
  ASSERT_TRUE(WriteCoreLinesWork(c.city, c.files, c.messages));
  ASSERT_TRUE(WriteGeneralWork(c.city, c.files, c.messages));
  ASSERT_TRUE(WriteAliasesWork(c.city, c.files, c.city.aliasCount, c.messages));
  ASSERT_TRUE(WriteRoutesWork(c.city, c.files, c.messages));
  ASSERT_TRUE(LeaveManager(true, false, c.files, extension, c.messages));
  f.ExpectUnchanged("writers");
}

}  // namespace
}  // namespace qv
