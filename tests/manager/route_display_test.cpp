// The other-routes menu and its display settings: route colours and number hiding.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "database/table_images.h"
#include "manager/number_hiding.h"
#include "manager/other_routes_menu.h"
#include "manager/route_colour.h"
#include "manager_fixture.h"

namespace qv {
namespace {

// The name and letter give the menus their "Rail (C)" and the directions their "C1"; the tests of
// special routes need both.
CityBuilder WithSpecial() {
  CityBuilder builder;
  builder.general().specialName = "Rail";
  builder.general().specialLetter = "C";
  return builder;
}

// Runs one screen by itself. RunManager is not called here, so the constructor sets managerActive.
// Run gives true when the screen returned and false when it was still waiting as the script ran
// out; in that case the cells keep what the operator would be looking at.
struct Display : ManagerFixture {
  explicit Display(const CityBuilder& builder = CityBuilder()) : ManagerFixture(builder) {
    ui.managerActive = true;
    ui.input.quitUnwinds = true;
  }
  template <typename Screen>
  bool Run(Screen screen) {
    return Returns([&] { screen(context); });
  }
};

// The menu leaves out colour 8. Seven Downs from blue, 1, reach the eighth entry, which is 9, and
// a stored 8 starts the bar on 7, so a plain Enter there changes the colour from 8 to 7.
TEST(RouteDisplayTest, TheColourMenuStartsOnTheColourAndStoresTheChoice) {
  struct Case {
    const char* what;
    RouteKind kind;
    int record;
    std::uint8_t colour;
    std::function<void(ScriptedPlatform&)> keys;
    std::uint8_t chosen;  // 0: nothing written
  };
  const Case kCases[] = {
      {"other, light blue after blue", RouteKind::kOther, 1, 1,
       [](ScriptedPlatform& p) {
         for (int k = 0; k < 7; ++k) p.Ext(scan::kDown);
         p.Key(key::kEnter);
       },
       9},
      {"dark grey starts on light grey", RouteKind::kSpecial, 2, 8,
       [](ScriptedPlatform& p) { p.Key(key::kEnter); }, 7},
      {"Escape keeps the colour", RouteKind::kOther, 1, 4,
       [](ScriptedPlatform& p) { p.Key(key::kEscape); }, 0},
  };
  for (const Case& c : kCases) {
    Display f(WithSpecial());
    // The record is the index in lineOptions that belongs to the kind: 1 for the other routes, 2
    // for the special ones.
    f.city.lineOptions[c.record].spareColour = c.colour;
    c.keys(f.platform);
    ASSERT_TRUE(f.Run([&](SystemContext& s) { ChooseRouteColour(s, c.kind); })) << c.what;
    // A chosen value of 0 means the colour set up above must still stand, and the next check then
    // expects no work file.
    EXPECT_EQ(f.city.lineOptions[c.record].spareColour, c.chosen ? c.chosen : c.colour) << c.what;
    EXPECT_EQ(f.platform.Files().Exists("direct.out"), c.chosen != 0) << c.what;
    if (c.chosen) {
      // Comparing with the image of the table proves that the new colour reached the file, not
      // just that some file was made.
      EXPECT_EQ(f.FileBytes("direct.out"), LineOptionsImage(f.city)) << c.what;
    }
  }
}

TEST(RouteDisplayTest, TheColourScreenNamesItsSystem) {
  Display f(WithSpecial());
  // With no keys queued the screen draws itself and stops at its first wait, so Run is false and
  // the whole layout can be read.
  EXPECT_FALSE(f.Run([](SystemContext& s) { ChooseRouteColour(s, RouteKind::kSpecial); }));
  EXPECT_EQ(f.Text(12, 4, 34), "[Choose  Color For Special Routes]");
  EXPECT_EQ(f.Text(1, 24, 21), "  Special= Rail (C)  ");
  EXPECT_EQ(f.Text(31, 6, 14), " Blue         ");
  EXPECT_EQ(f.Text(31, 20, 14), " Cancel       ");
}

TEST(RouteDisplayTest, SpecialSettingsDoNotApplyWithoutTheSystem) {
  using Screen = std::function<void(SystemContext&)>;
  const Screen kScreens[] = {
      [](SystemContext& s) { ChooseRouteColour(s, RouteKind::kSpecial); },
      [](SystemContext& s) { ChooseRouteColour(s, RouteKind::kSpecial2); },
  };
  for (const Screen& screen : kScreens) {
    // This city is built without WithSpecial, so neither special kind has a system to colour.
    Display f;
    EXPECT_FALSE(f.Run(screen));
    EXPECT_EQ(f.Message(), "Does not apply");
  }
  Display hiding;
  // Down goes to the second item, the special routes. Its label on row 16 is a line of dashes, and
  // Enter on it brings the refusal instead of a toggle.
  hiding.platform.Ext(scan::kDown).Key(key::kEnter);
  EXPECT_FALSE(hiding.Run(SetRouteNumberHiding));
  EXPECT_EQ(hiding.Message(), "Does not apply");
  EXPECT_EQ(hiding.Text(2, 16, 26), "--------------------------");
}

TEST(RouteDisplayTest, HidingTogglesAndAlwaysRewritesTheGeneralWorkFile) {
  struct Case {
    const char* what;
    std::function<void(SystemContext&)> screen;
    int item;
    int presses;
    // A pointer to member lets the one loop check four different flags of the general setup.
    bool GeneralSetup::*setting;
  };
  const Case kCases[] = {
      {"route numbers of other routes", SetRouteNumberHiding, 1, 1,
       &GeneralSetup::hideOtherRouteNumbers},
      {"route numbers of special routes, twice", SetRouteNumberHiding, 2, 2,
       &GeneralSetup::hideSpecialRouteNumbers},
      {"stop counts of other routes", SetStopCountHiding, 1, 1, &GeneralSetup::hideOtherStopCount},
      {"stop counts of special routes", SetStopCountHiding, 2, 1,
       &GeneralSetup::hideSpecialStopCount},
  };
  for (const Case& c : kCases) {
    Display f(WithSpecial());
    if (c.item == 2) f.platform.Ext(scan::kDown);
    for (int k = 0; k < c.presses; ++k) f.platform.Key(key::kEnter);
    f.platform.Key(key::kEscape);
    ASSERT_TRUE(f.Run(c.screen)) << c.what;
    // The flag starts false and each Enter turns it over: one press leaves true, two leave false
    // again. The work file is expected in both cases, so a pair of presses that cancel out still
    // rewrites it.
    EXPECT_EQ(f.city.general.*c.setting, c.presses % 2 == 1) << c.what;
    EXPECT_EQ(f.FileBytes("general.out"), GeneralImage(f.city)) << c.what;
  }
}

TEST(RouteDisplayTest, HidingShowsHowTheDirectionsWillRead) {
  Display f(WithSpecial());
  // Enter hides the numbers of the first item, Down and Enter those of the second. The script then
  // ends with the screen open, so both examples can be read after the change.
  f.platform.Key(key::kEnter).Ext(scan::kDown).Key(key::kEnter);
  EXPECT_FALSE(f.Run(SetRouteNumberHiding));
  EXPECT_EQ(f.Text(29, 15, 30), "TRUE    \"Take the Bayview Bus\"");
  EXPECT_EQ(f.Text(29, 16, 32), "TRUE    \"Take the Tooncity Rail\"");

  Display shown(WithSpecial());
  EXPECT_FALSE(shown.Run(SetRouteNumberHiding));
  // The same two examples with the numbers shown: "No. 35" and "No. C1" are the parts that hiding
  // takes out.
  EXPECT_EQ(shown.Text(29, 15, 37), "FALSE   \"Take the No. 35 Bayview Bus\"");
  EXPECT_EQ(shown.Text(29, 16, 39), "FALSE   \"Take the No. C1 Tooncity Rail\"");
  EXPECT_EQ(shown.Text(5, 6, 14), "II. Other area");
  EXPECT_EQ(shown.Text(10, 10, 25), "Other= Bus  Special= Rail");

  Display counts(WithSpecial());
  EXPECT_FALSE(counts.Run(SetStopCountHiding));
  EXPECT_EQ(counts.Text(5, 6, 59), "For example: \"Take the No. 10 River Bus to Boston\" (hidden)");
  EXPECT_EQ(counts.Text(29, 15, 5), "FALSE");
  EXPECT_EQ(counts.Text(2, 15, 26), "Hide Other   Number Stops ");
}

TEST(RouteDisplayTest, TheOtherRoutesMenuNamesTheSystemsAndCountsTheRecords) {
  CityBuilder builder = WithSpecial();
  // One route with two stops. The menu's "2 of 1500" therefore counts stop records, not routes.
  builder.Route("1", {{"x", 0}, {"y", 4}});
  Display f(builder);
  int choice = 1;
  EXPECT_FALSE(f.Run([&](SystemContext& s) { ShowOtherRoutesMenu(s, choice); }));
  EXPECT_EQ(f.Text(5, 9, 18), "III. Other Routes ");
  EXPECT_EQ(f.Text(26, 9, 3), "Bus");
  EXPECT_EQ(f.Text(26, 10, 8), "Rail (C)");
  EXPECT_EQ(f.Text(56, 2, 9), "2 of 1500");
  EXPECT_EQ(f.Text(56, 6, 9), "Test City");
  EXPECT_EQ(f.Text(57, 10, 5), "[Bus]");
  EXPECT_EQ(f.Text(56, 16, 22), " Hide \"number stops\"  ");

  Display editing(builder);
  ManagerState state;
  // The loop keeps its place in the state passed in, so the state must outlive the lambda; a fresh
  // one starts the menu on its first item.
  auto loop = [&](SystemContext& s) { RunOtherRoutesLoop(s, state); };
  editing.platform.Key(key::kEnter);
  EXPECT_FALSE(editing.Run(loop));
  EXPECT_EQ(editing.Text(54, 23, 20), " Route No. to Edit? ");
  EXPECT_EQ(editing.ui.helpTopic, 31);

  // Escape at the menu ends the loop, hence a true result where the other runs are left waiting.
  Display back(builder);
  back.platform.Key(key::kEscape);
  EXPECT_TRUE(back.Run(loop));
}

// Each item of the other routes' menu waits for the operator under its own help topic.
TEST(RouteDisplayTest, EachOtherRoutesItemWaitsUnderItsHelpTopic) {
  CityBuilder builder = WithSpecial();
  builder.Route("1", {{"x", 0}, {"y", 4}});
  // Pairs of menu item and help topic. The hiding and colour items 2 to 4 share topic 28, so the
  // topic alone does not tell them apart.
  const std::pair<int, int> kTopics[] = {{1, 31}, {2, 28}, {3, 28}, {4, 28}, {5, 29}, {6, 26}};
  for (const auto& [item, topic] : kTopics) {
    Display f(builder);
    ManagerState state;
    // The bar starts on item 1, so item n takes n - 1 Downs: none for 1, five for 6.
    for (int k = 1; k < item; ++k) f.platform.Ext(scan::kDown);
    f.platform.Key(key::kEnter);
    EXPECT_FALSE(f.Run([&](SystemContext& s) { RunOtherRoutesLoop(s, state); })) << item;
    EXPECT_EQ(f.ui.helpTopic, topic) << item;
  }
}

}  // namespace
}  // namespace qv
