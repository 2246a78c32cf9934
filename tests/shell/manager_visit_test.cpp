// A visit to the database manager from the directions screen, through the whole program:
// what is saved there shows in the next directions.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/program_run.h"
#include "support/city_builder.h"
#include "support/screen_text.h"

namespace qv {
namespace {

CityBuilder BusCity() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"}).Route("35", {{"maple", 1}, {"elm", 5}});
  return builder;
}

void Down(ScriptedPlatform& p, int times) {
  for (int k = 0; k < times; ++k) p.Ext(scan::kDown);
}

// From the start field into the built-in city's "III. Other Routes" menu, item `item`
// chosen there; then `inside` and back out with a save.
void VisitOtherRoutes(ScriptedPlatform& p, int item,
                      const std::function<void(ScriptedPlatform&)>& inside) {
  p.Ext(scan::kPgUp).Key(key::kEnter);  // the main menu's Database item
  p.Key(key::kEnter);                   // Boston MBTA, the active system
  Down(p, 2);
  p.Key(key::kEnter);  // III Other
  Down(p, item - 1);
  p.Key(key::kEnter);
  inside(p);
  p.Key(key::kEscape).Key(key::kEscape);  // "Back to main menu", Exit
  p.Key('y');
}

struct Trip : ProgramRun {
  explicit Trip(bool mono = false)
      : ProgramRun(mono ? std::vector<std::string>{"/m"} : std::vector<std::string>{}) {
    BusCity().WriteFiles(platform.Files());
    platform.Key(key::kEnter);
  }
  void Search() { platform.Text("maple\r").Text("elm\r"); }
  // The row of the directions that holds "Take the", 0 when none does.
  int TakeRow() const {
    for (int row = 1; row <= 20; ++row) {
      if (RowText(app.ui.cells, row).find("Take the") != std::string::npos) return row;
    }
    return 0;
  }
  std::string TakeLine() const {
    const int row = TakeRow();
    return row == 0 ? "" : RowText(app.ui.cells, row);
  }
};

TEST(ManagerVisitTest, HiddenRouteNumbersAndStopCountsShowInTheNextDirections) {
  Trip before;
  before.Search();
  before.Run();
  ASSERT_NE(before.TakeLine().find("No. 35"), std::string::npos) << before.TakeLine();
  EXPECT_NE(RowText(before.app.ui.cells, before.TakeRow() + 1).find("1 stop to Elm"),
            std::string::npos);

  Trip hidden;
  VisitOtherRoutes(hidden.platform, 5, [](ScriptedPlatform& p) {
    p.Key(key::kEnter).Key(key::kEscape);  // route numbers hidden
    p.Ext(scan::kDown).Key(key::kEnter);   // the menu again, on its next item
    p.Key(key::kEnter).Key(key::kEscape);  // stop counts hidden
  });
  hidden.Search();
  hidden.Run();
  EXPECT_FALSE(hidden.app.ui.managerActive);
  const std::string line = hidden.TakeLine();
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.find("No."), std::string::npos) << line;
  EXPECT_EQ(line.find("35"), std::string::npos) << line;
  const std::string count = RowText(hidden.app.ui.cells, hidden.TakeRow() + 1);
  EXPECT_EQ(count.find("stop"), std::string::npos) << count;
  EXPECT_NE(count.find("to Elm"), std::string::npos) << count;
}

TEST(ManagerVisitTest, AChosenRouteColourIsThePaletteAfterTheReload) {
  // The menu starts on white, item 14; light red, colour 12, is item 11.
  const auto lightRed = [](ScriptedPlatform& p) {
    p.Ext(scan::kUp).Ext(scan::kUp).Ext(scan::kUp).Key(key::kEnter);
  };
  Trip colour;
  VisitOtherRoutes(colour.platform, 2, lightRed);
  colour.Search();
  colour.Run();
  EXPECT_EQ(colour.app.ui.palette.otherRouteColour, 12);
  ASSERT_NE(colour.TakeRow(), 0);
  EXPECT_EQ(ScreenText(colour.app.ui.cells, 3, colour.TakeRow(), 8), "Take the");
  EXPECT_EQ(AttrAt(colour.app.ui.cells, 3, colour.TakeRow()), 0x0C);
  EXPECT_EQ(colour.dir.ReadFile("direct.tr1")[496], '\x0C');

  // A monochrome screen shows white, and the chosen colour is kept for colour screens.
  Trip mono(true);
  VisitOtherRoutes(mono.platform, 2, lightRed);
  mono.Search();
  mono.Run();
  EXPECT_EQ(mono.app.ui.palette.otherRouteColour, 15);
  EXPECT_EQ(mono.dir.ReadFile("direct.tr1")[496], '\x0C');
}

TEST(ManagerVisitTest, ANewAliasWorksInTheNextQuery) {
  Trip f;
  f.platform.Ext(scan::kPgUp).Key(key::kEnter).Key(key::kEnter);  // Database, Boston MBTA
  Down(f.platform, 3);
  f.platform.Key(key::kEnter);  // Alias
  f.platform.Key(key::kEnter).Text("Big Tree\r").Text("elm\r").Key(key::kEscape);
  f.platform.Key(key::kEscape).Key('y');
  f.platform.Text("maple\r").Text("big tree\r");
  f.Run();
  EXPECT_NE(f.TakeLine().find("No. 35 Elm Bus"), std::string::npos) << f.TakeLine();
}

TEST(ManagerVisitTest, AfterTheReloadNothingOfTheDirectionsBeforeIsOnTheScreen) {
  Trip f;
  f.Search();
  f.platform.Ext(scan::kPgUp).Key(key::kEnter).Key(key::kEnter);  // Database, Boston MBTA
  f.platform.Key(key::kEscape);                                   // leave at once
  f.Run();
  ASSERT_FALSE(f.app.ui.managerActive);
  const std::string screen = RectText(f.app.ui.cells, 1, 1, 63, 23);
  EXPECT_EQ(screen.find("Take the"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Maple"), std::string::npos) << screen;
  EXPECT_EQ(RectText(f.app.screenSave.cells(), 1, 1, 63, 23).find("Take the"), std::string::npos);
  EXPECT_TRUE(f.app.engine.directions.startFieldRoute.empty());
}

}  // namespace
}  // namespace qv
