/*
 * Works through the main menu beside the directions screen, with a small city written to disk for
 * each run. MenuRun writes the city and queues the Enter that passes the title screen, Choose
 * queues one menu visit, and a single Run() then plays the whole script until a key is missing.
 * Where the script ends decides what can be checked: an open menu, a question still waiting, or
 * the start field after the return. Results are read from the screen cells and from the App's
 * travel, engine and configuration state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/program_run.h"
#include "support/city_builder.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// Numbered from 1 in the order on the screen, so item n stands in row n + 6. The values must
// follow the menu, because Choose turns them into key presses; 0 stays free for "no item".
enum Item { kDatabase = 1, kStops, kReverse, kTime, kWeekend, kIgnore, kAbout, kSystem };

// PgUp on the directions screen, then the item chosen with Down and Enter.
void Choose(ScriptedPlatform& platform, int item) {
  platform.Ext(scan::kPgUp);
  // The menu opens on item 1, so the count starts there: kTime, item 4, takes three Downs and
  // kDatabase none.
  for (int down = 1; down < item; ++down) platform.Ext(scan::kDown);
  platform.Key(key::kEnter);
}

// A subway line and a bus route that share no stop.
CityBuilder SubwayAndBus(std::int16_t dayCode = kDayAndNight,
                         std::int16_t weekendCode = kEveryDay) {
  // With no shared stop, alewife to porter can go by subway alone and maple to elm by bus alone. A
  // switch that shuts out one of them therefore cannot be hidden by a detour over the other.
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter"})
      .Route("1", {{"maple", 1}, {"elm", 5}}, dayCode, weekendCode);
  return builder;
}

// Rows 1-23: the directions area and the sidebar, characters and attributes.
std::vector<std::uint8_t> DirectionsRows(const ProgramRun& run) {
  const auto& bytes = run.app.ui.cells.bytes;
  // The end is exclusive: the first cell of row 24 is not copied. Rows 24 and 25, with the entry
  // fields, stay out of the comparison.
  return {bytes.begin(), bytes.begin() + ScreenCells::Offset(1, 24)};
}

// The program past the title screen, in the start field of the first query.
struct MenuRun : ProgramRun {
  explicit MenuRun(const CityBuilder& city) {
    city.WriteFiles(platform.Files());
    // Queued here, ahead of the keys a test adds, so those start in the start field.
    platform.Key(key::kEnter);
  }
  // The text row of the message box, cut or padded with blanks to 28 columns.
  std::string Message() const { return Text(27, 11, 28); }
};

TEST(MainMenuTest, OpensBesideTheDirectionsWithTheTravelSwitches) {
  MenuRun run(SubwayAndBus());
  Choose(run.platform, kWeekend);
  // The answer closes the first visit; the second PgUp opens the menu again and leaves it open,
  // with the weekend switch already showing below it.
  run.platform.Key('y').Ext(scan::kPgUp);
  run.Run();  // waits in the menu

  EXPECT_EQ(RectText(run.app.ui.cells, 64, 6, 80, 19),
            "  \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF \n"
            "  \xB3 Database   \xB3 \n"
            "  \xB3 Stops      \xB3 \n"
            "  \xB3 Reverse    \xB3 \n"
            "  \xB3 Time       \xB3 \n"
            "  \xB3 Weekend    \xB3 \n"
            "  \xB3 Ignore     \xB3 \n"
            "  \xB3 About      \xB3 \n"
            "  \xB3 System     \xB3 \n"
            "  \xB3 Directions \xB3 \n"
            "  \xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9 \n"
            " Daytime Weekend \n"
            "                 \n"
            "                 \n");
  EXPECT_EQ(AttrAt(run.app.ui.cells, 66, 6), 0x0E);   // the frame in panelText
  EXPECT_EQ(AttrAt(run.app.ui.cells, 67, 7), 0x70);   // Database highlighted
  EXPECT_EQ(AttrAt(run.app.ui.cells, 73, 17), 0x0E);  // " Weekend" in panelText
  EXPECT_EQ(run.Text(6, 25, 26), "Escape  back to directions");
  EXPECT_EQ(run.app.ui.helpTopic, 3);
}

TEST(MainMenuTest, EscapeActsAsDirections) {
  MenuRun before(SubwayAndBus());
  before.Run();
  // 0 stands for plain Escape, which is a key and not an extended scan code.
  for (std::uint8_t scanCode : {std::uint8_t{0}, scan::kPgDn}) {
    MenuRun run(SubwayAndBus());
    // Down moves off the first item, so leaving the menu must not carry out whatever is
    // highlighted.
    run.platform.Ext(scan::kPgUp).Ext(scan::kDown);
    if (scanCode == 0) {
      run.platform.Key(key::kEscape);
    } else {
      run.platform.Ext(scanCode);
    }
    run.Run();
    EXPECT_TRUE(run.platform.ScriptDone());
    // Cast to int, because a std::uint8_t would be printed as a character.
    EXPECT_EQ(DirectionsRows(run), DirectionsRows(before)) << int{scanCode};
    EXPECT_EQ(run.app.ui.helpTopic, 2);
  }
}

struct SwitchCase {
  const char* what;
  // A function, so that a case builds its city when its turn comes.
  std::function<CityBuilder()> city;
  // A key of 0 sends none and leaves the question or the message waiting.
  std::vector<std::pair<int, char>> answers;  // menu item and the key answering its question
  const char* message;                        // nullptr: none waits
  bool dayTravel;
  bool weekdayTravel;
  bool ignoreCore;
  // nullptr when a message waits, as the sidebar is not compared then.
  const char* sidebar;  // rows 17-19, columns 65-80
};

CityBuilder SubwayOnly() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"});
  builder.general().otherName = "";
  return builder;
}

// Differs from SubwayOnly in keeping the other network's name, so the two separate a missing
// network from one that has no routes yet.
CityBuilder NoRoutes() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"});
  return builder;
}

// The line exists but has no stops, which is enough for the load to set ignoreCore.
CityBuilder NoCoreStops() {
  CityBuilder builder;
  builder.Line("Red", {}).Route("1", {{"maple", 1}, {"elm", 5}});
  return builder;
}

TEST(MainMenuTest, TravelSwitchesAndWhereTheyDoNotApply) {
  // Wrapped in a lambda because SubwayAndBus takes two parameters: their defaults are lost when
  // the function itself is stored in a std::function without arguments.
  const auto both = [] { return SubwayAndBus(); };
  // Three rows of 16 columns: by day, on a weekday and with the subway in use, only the first row
  // has text.
  static const char* const kPlain = "Daytime         \n                \n                \n";
  const SwitchCase cases[] = {
      {"night",
       both,
       {{kTime, 'y'}},
       nullptr,
       false,
       true,
       false,
       "Nightime        \n                \n                \n"},
      {"day again", both, {{kTime, 'Y'}, {kTime, 'n'}}, nullptr, true, true, false, kPlain},
      {"cancel keeps night",
       both,
       {{kTime, 'y'}, {kTime, 'c'}},
       nullptr,
       false,
       true,
       false,
       "Nightime        \n                \n                \n"},
      {"weekend",
       both,
       {{kWeekend, 'y'}},
       nullptr,
       true,
       false,
       false,
       "Daytime Weekend \n                \n                \n"},
      {"weekend cancelled", both, {{kWeekend, key::kEscape}}, nullptr, true, true, false, kPlain},
      {"ignore the subway",
       both,
       {{kIgnore, 'y'}},
       nullptr,
       true,
       true,
       true,
       "Daytime         \nIgnore          \nSubway          \n"},
      {"use it again", both, {{kIgnore, 'y'}, {kIgnore, 'N'}}, nullptr, true, true, false, kPlain},
      {"time without routes", NoRoutes, {{kTime, 0}}, "Does not apply", true, true, false, nullptr},
      {"weekend without routes",
       NoRoutes,
       {{kWeekend, 0}},
       "Does not apply",
       true,
       true,
       false,
       nullptr},
      {"ignore without routes",
       NoRoutes,
       {{kIgnore, 0}},
       "Does not apply",
       true,
       true,
       false,
       nullptr},
      {"ignore without an other network",
       SubwayOnly,
       {{kIgnore, 0}},
       "Does not apply",
       true,
       true,
       false,
       nullptr},
      // A load ignores a core without stops by itself; the traveller cannot change that.
      {"ignore without core stops",
       NoCoreStops,
       {{kIgnore, 0}},
       "Does not apply",
       true,
       true,
       true,
       nullptr},
      {"the time question",
       both,
       {{kTime, 0}},
       "Traveling at night? Y/N",
       true,
       true,
       false,
       nullptr},
      {"the weekend question",
       both,
       {{kWeekend, 0}},
       "Set for Weekend travel? Y/N",
       true,
       true,
       false,
       nullptr},
  };
  for (const SwitchCase& c : cases) {
    MenuRun run(c.city());
    // Two answers mean two complete visits. For "cancel keeps night" the first sets night with
    // 'y', the program returns to the field, and the second opens the question again and leaves it
    // with 'c'.
    for (const auto& [item, answer] : c.answers) {
      Choose(run.platform, item);
      if (answer != 0) run.platform.Key(static_cast<std::uint8_t>(answer));
    }
    run.Run();
    if (c.message) {
      // Compares no more than the expected text: "Does not apply" is 14 characters, so the other
      // 14 columns of the row do not matter.
      EXPECT_EQ(run.Message().substr(0, std::string(c.message).size()), c.message) << c.what;
    } else {
      EXPECT_EQ(RectText(run.app.ui.cells, 65, 17, 80, 19), c.sidebar) << c.what;
      EXPECT_EQ(run.app.ui.helpTopic, 2) << c.what;  // back in the field
    }
    // Checked for waiting messages as well: a question not yet answered, or an item that does not
    // apply, must leave the switches as they were.
    EXPECT_EQ(run.app.travel.dayTravel, c.dayTravel) << c.what;
    EXPECT_EQ(run.app.travel.weekdayTravel, c.weekdayTravel) << c.what;
    EXPECT_EQ(run.app.travel.ignoreCore, c.ignoreCore) << c.what;
  }
}

TEST(MainMenuTest, TheIgnoreQuestionNamesTheCoreCutToTheBox) {
  CityBuilder city = SubwayAndBus();
  city.general().coreName = "Underground Rapid Transit";
  MenuRun run(city);
  Choose(run.platform, kIgnore);
  run.Run();
  // "Ignore " takes 7 of the 28 columns, which leaves room for 21 of the 25 characters of the
  // name.
  EXPECT_EQ(run.Message(), "Ignore Underground Rapid Tra");
}

// Pairs each restriction with the switch that brings it into force. The weekday route at night is
// the counter-check: the night switch must not act on the weekend code.
TEST(MainMenuTest, TheSwitchesGovernTheNextSearch) {
  struct Case {
    const char* what;
    std::int16_t dayCode;
    std::int16_t weekendCode;
    int item;  // 0: no switch
    const char* from;
    const char* to;
    bool found;
  };
  static const Case kCases[] = {
      {"a day-only route by day", kDayOnly, kEveryDay, 0, "maple", "elm", true},
      {"a day-only route at night", kDayOnly, kEveryDay, kTime, "maple", "elm", false},
      {"a weekday route at the weekend", kDayAndNight, kWeekdaysOnly, kWeekend, "maple", "elm",
       false},
      {"the weekday route at night", kDayAndNight, kWeekdaysOnly, kTime, "maple", "elm", true},
      {"the subway", kDayAndNight, kEveryDay, 0, "alewife", "porter", true},
      {"the subway ignored", kDayAndNight, kEveryDay, kIgnore, "alewife", "porter", false},
  };
  for (const Case& c : kCases) {
    MenuRun run(SubwayAndBus(c.dayCode, c.weekendCode));
    if (c.item != 0) {
      Choose(run.platform, c.item);
      // Yes to whichever question the item asks: night, weekend or ignore.
      run.platform.Key('y');
    }
    run.platform.Text(c.from).Key(key::kEnter).Text(c.to).Key(key::kEnter);
    run.Run();
    // Compares two truth values, so it fails both when the message is missing and when it appears
    // although a route was found.
    EXPECT_EQ(run.Message() == "Your Route Not Found        ", !c.found) << c.what;
    EXPECT_EQ(run.app.engine.it.routeFound, c.found) << c.what;
  }
}

TEST(MainMenuTest, ReverseSwapsTheNamesAndSearchesAtOnce) {
  MenuRun run(SubwayAndBus());
  run.platform.Text("alewife\r").Text("davis\r");
  // No key follows the menu choice, so the reversed directions below must come from the choice
  // itself.
  Choose(run.platform, kReverse);
  run.Run();
  // The names are kept as typed; the heading puts them in capitals.
  EXPECT_EQ(run.app.engine.directions.typedStart, "davis");
  EXPECT_EQ(run.app.engine.directions.typedDest, "alewife");
  EXPECT_EQ(run.Text(3, 6, 17), "DAVIS to ALEWIFE:");
  EXPECT_EQ(run.Text(6, 24, 21), "Where starting: davis");
  EXPECT_EQ(run.Text(6, 25, 23), "   Where going: alewife");
}

TEST(MainMenuTest, AboutShowsItsTextInTheDirectionsArea) {
  MenuRun run(SubwayAndBus());
  // Fills the area with directions first, so the About text has to replace them and not just land
  // on an empty screen.
  run.platform.Text("alewife\r").Text("davis\r");
  Choose(run.platform, kAbout);
  run.Run();
  const std::string text = RectText(run.app.ui.cells, 1, 1, 63, 8);
  EXPECT_EQ(text, std::string(63, ' ') + "\n" + std::string(63, ' ') + "\n" +
                      "                  Qrovex                                       \n" +
                      std::string(63, ' ') + "\n" +
                      "        This is an off the shelf program where someone         \n"
                      "        names stops for transportation and a network           \n"
                      "        of routes is created                                   \n" +
                      std::string(63, ' ') + "\n");
  EXPECT_EQ(run.Text(9, 9, 25), "Written by the qvdir team");
  // An empty result means that no cell of the area has another attribute, so no colour of the
  // earlier directions is left.
  EXPECT_EQ(CellsNotInAttr(run.app.ui.cells, 1, 1, 63, 22, 0x0F), "");
  EXPECT_EQ(run.Text(65, 8, 14), " PgUp    Menu ");  // the sidebar is back
}

TEST(MainMenuTest, TheDatabaseItemEntersTheManagerAtItsChoiceOfDatabase) {
  MenuRun run(SubwayAndBus());
  Choose(run.platform, kDatabase);
  // The script ends here, so the run stops at the manager's first choice.
  run.Run();
  EXPECT_EQ(run.Text(55, 7, 19), "  Choose Database  ");
  EXPECT_TRUE(run.app.ui.managerActive);
  EXPECT_EQ(run.app.ui.helpTopic, 4);  // the manager's topic
}

TEST(MainMenuTest, StopsOpensTheBrowserAndTheScreenComesBack) {
  MenuRun before(SubwayAndBus());
  before.Run();

  MenuRun browsing(SubwayAndBus());
  Choose(browsing.platform, kStops);
  browsing.Run();
  EXPECT_EQ(browsing.app.ui.helpTopic, 5);
  EXPECT_EQ(browsing.Text(30, 9, 20), "    Stopnames       ");

  MenuRun back(SubwayAndBus());
  Choose(back.platform, kStops);
  // Escape leaves the browser; the rows must then equal those of a run that never opened it.
  back.platform.Key(key::kEscape);
  back.Run();
  EXPECT_TRUE(back.platform.ScriptDone());
  EXPECT_EQ(DirectionsRows(back), DirectionsRows(before));
}

TEST(MainMenuTest, AfterASwitchNothingOfTheOldCityIsOnTheScreen) {
  CityBuilder city;
  // The express run from stop 2 to stop 4 gives the search to harvard some express state, which
  // the switch must clear.
  city.Line("Red", {"alewife", "davis", "porter", "harvard"}).Express(1, {2, 4});
  MenuRun run(city);
  CityBuilder other;
  other.general().systemName = "Other Town";
  // Both cities share one directory and are told apart by the extension.
  other.Line("Blue", {"wood island", "airport"}).WriteFiles(run.platform.Files(), ".tr2");
  run.platform.Text("alewife").Key(key::kEnter).Text("harvard").Key(key::kEnter);
  Choose(run.platform, kSystem);
  run.platform.Ext(scan::kUp).Ext(scan::kUp).Ext(scan::kUp).Key(key::kEnter);
  run.Run();

  // Asserted first: if the switch had failed, the old names would rightly still be there.
  ASSERT_EQ(run.app.loaded.city().general.systemName, "Other Town");
  const std::string screen = RectText(run.app.ui.cells, 1, 1, 80, 23);
  // find is case-sensitive, so the heading's capitals and the normal spelling are looked for
  // separately.
  for (const char* old : {"ALEWIFE", "Alewife", "Harvard", "Red", "Press F2"}) {
    EXPECT_EQ(screen.find(old), std::string::npos) << old;
  }
  EXPECT_EQ(RectText(run.app.ui.cells, 64, 20, 80, 25).find("F2"), std::string::npos);
  // The saved copy counts too, since restoring it would bring the old directions back.
  EXPECT_EQ(RectText(run.app.screenSave.cells(), 1, 1, 80, 23).find("Alewife"), std::string::npos);
  EXPECT_TRUE(run.app.engine.directions.startFieldRoute.empty());
  EXPECT_TRUE(run.app.engine.express.Empty());
  // Centred in 31 columns: the 10 characters of the name have 10 blanks before and 11 after.
  EXPECT_EQ(run.Text(19, 13, 31), "          Other Town           ");
}

TEST(MainMenuTest, OnlyAStopNotedInThisVisitIsOfferedToTheField) {
  MenuRun run(SubwayAndBus());
  // Stands for a name left over from earlier. Opening the menu must drop it, or leaving would put
  // it in the start field.
  run.app.browser.notedStopName = "noted before";
  run.platform.Ext(scan::kPgUp).Key(key::kEscape);
  run.Run();
  EXPECT_TRUE(run.platform.ScriptDone());
  // The field starts in column 22, after "Where starting: " from column 6; 12 columns are the
  // length of "noted before".
  EXPECT_EQ(run.Text(22, 24, 12), "            ");
  EXPECT_TRUE(run.app.browser.notedStopName.empty());
}

TEST(MainMenuTest, SystemSwitchesToAUserSystemAndShowsItsPanel) {
  // With the built-in city alone there is nothing to switch to, so a message comes in place of the
  // choice.
  MenuRun none(SubwayAndBus());
  Choose(none.platform, kSystem);
  none.Run();
  EXPECT_EQ(none.Message(), "System Choice Does not Apply");
  EXPECT_EQ(none.app.ui.helpTopic, 37);

  MenuRun run(SubwayAndBus());
  CityBuilder other;
  other.general().systemName = "Other Town";
  other.Line("Blue", {"wood island", "airport", "aquarium"})
      .WriteFiles(run.platform.Files(), ".tr2");
  Choose(run.platform, kSystem);
  // The choice starts on the active built-in city (item 4); user system 1 is item 1.
  run.platform.Ext(scan::kUp).Ext(scan::kUp).Ext(scan::kUp).Key(key::kEnter);
  run.Run();
  EXPECT_EQ(run.app.config.system.Extension(), ".tr2");
  EXPECT_EQ(run.app.loaded.city().general.systemName, "Other Town");
  EXPECT_EQ(run.Text(19, 13, 31), "          Other Town           ");  // the start-up panel
  // The sidebar has to take the new name as well as the panel.
  EXPECT_EQ(run.Text(65, 5, 10), "Other Town");
  EXPECT_EQ(run.app.ui.helpTopic, 2);
}

}  // namespace
}  // namespace qv
