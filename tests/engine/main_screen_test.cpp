/*
 * Draws the sidebar and the startup panel into an in-memory text screen, then compares characters
 * and colour attributes with the expected ones. A test describes a city with CityBuilder, wraps it
 * in a CityEngine, sets travel switches or mouse state there, calls DrawSidebar or
 * ShowStartupPanel and reads f.ui.cells back. Columns and rows count from 1 on a screen 80 columns
 * wide. Where leftovers matter, the cells are filled with a pattern first, so that a blank in the
 * result must have been written by the drawing code.
 */
#include "engine/main_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/city_engine.h"
#include "support/screen_text.h"

namespace qv {
namespace {

constexpr std::uint8_t kLabel = 0x70;  // black on light grey
// The high four bits of an attribute are the background and the low four the foreground, so 0x0F
// is bright white on black, 0x0E yellow on black and 0x4F bright white on red.
constexpr std::uint8_t kWhiteOnBlack = 0x0F;

CityBuilder BusAndSubway() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter"})
      .Route("77", {{"arlington", 1}, {"porter", 5}});
  return builder;
}

TEST(SidebarTest, AnUndefinedSystemOffersOnlyTheDatabaseHelpAndQuit) {
  CityBuilder builder;
  builder.general().coreName = "";
  builder.general().otherName = "";
  CityEngine f(builder);
  // The flags and retryCore start out set; if they were already false, the checks at the end could
  // not show that DrawSidebar clears them.
  f.engine.flags = {true, true, true};
  f.engine.it.retryCore = true;
  FillWithPattern(f.ui.cells);

  DrawSidebar(f.engine);

  EXPECT_EQ(RectText(f.ui.cells, 64, 5, 80, 14),
            "                 \n"
            "                 \n"
            "  PgUp Database  \n"
            "                 \n"
            " Directions      \n"
            " To be Defined   \n"
            "                 \n"
            "  F1   Help      \n"
            "                 \n"
            "  Alt X   Quit   \n");
  // CellsNotInAttr lists the cells whose attribute differs, so an empty string means that the
  // whole rectangle matches. "Directions" has 10 characters from column 65, hence 65 to 74.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 9, 74, 9, 0x4F), "");  // white on alertFrame
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 10, 77, 10, 0x4F), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 7, 79, 7, kLabel), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 14, 79, 14, kLabel), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 64, 1, 80, 6, kWhiteOnBlack), "");
  // The sidebar ends at row 19; what lies below it stays.
  EXPECT_NE(RowText(f.ui.cells, 20).substr(63), std::string(17, ' '));

  const ScreenFlags& flags = f.engine.flags;
  EXPECT_FALSE(flags.firstStart || flags.sidebarPending || flags.sidebarFresh);
  EXPECT_FALSE(f.engine.it.retryCore);
  EXPECT_EQ(f.ui.console.window(), WindowRect{});
  EXPECT_EQ(f.ui.console.attribute(), kWhiteOnBlack);
}

TEST(SidebarTest, ADefinedSystemShowsItsNameTheTravelSwitchesAndTheKeys) {
  CityEngine f(BusAndSubway());
  f.travel.dayTravel = false;
  f.travel.weekdayTravel = false;
  f.travel.ignoreCore = true;

  DrawSidebar(f.engine);

  EXPECT_EQ(RectText(f.ui.cells, 65, 5, 80, 19),
            "Test City       \n"
            "                \n"
            "                \n"
            " PgUp    Menu   \n"
            "                \n"
            " Alt P   Print  \n"
            "                \n"
            " F1      Help   \n"
            "                \n"
            " Alt X   Quit   \n"
            "                \n"
            "                \n"
            "Nightime Weekend\n"
            "Ignore          \n"
            "Subway          \n");
  EXPECT_EQ(AttrAt(f.ui.cells, 65, 5), kWhiteOnBlack);
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 8, 78, 8, kLabel), "");
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 65, 10, 78, 10, kLabel), "");
  // "Nightime" takes columns 65 to 72, so the space before "Weekend" is at 73 and already has the
  // second colour.
  EXPECT_EQ(CellsNotInAttr(f.ui.cells, 73, 17, 80, 17, 0x0E), "");  // " Weekend" in panelText
  EXPECT_EQ(AttrAt(f.ui.cells, 65, 18), kWhiteOnBlack);
}

TEST(SidebarTest, TravelSwitchesShowOnlyWhereTheyApply) {
  struct Case {
    const char* what;
    bool routes;
    bool weekday;
    bool ignoreCore;
    bool coreStops;
    const char* row17;
    const char* row18;
  };
  static const Case kCases[] = {
      {"no routes: no time of travel", false, false, false, true, "                ",
       "                "},
      {"weekday daytime", true, true, false, true, "Daytime         ", "                "},
      {"ignore without core stops", true, true, true, false, "Daytime         ",
       "                "},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;
    // The line is added in all three cases and may just have no stops, which shows that the ignore
    // text depends on core stops and not on the presence of a line.
    builder.Line("Red",
                 c.coreStops ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{});
    if (c.routes) builder.Route("1", {{"x", 1}, {"y", 2}});
    CityEngine f(builder);
    f.travel.weekdayTravel = c.weekday;
    f.travel.ignoreCore = c.ignoreCore;
    DrawSidebar(f.engine);
    EXPECT_EQ(ScreenText(f.ui.cells, 65, 17, 16), c.row17) << c.what;
    EXPECT_EQ(ScreenText(f.ui.cells, 65, 18, 16), c.row18) << c.what;
  }
}

// From column 65 there is room for 16 characters. Uncut, the 24-character name would run 8
// characters into row 6, and the 23-character one 7 characters into row 20.
TEST(SidebarTest, LongNamesAreCutAtTheScreensEdge) {
  CityBuilder builder = BusAndSubway();
  builder.general().systemName = "Greater Metropolitan Are";  // 24 characters
  builder.general().coreName = "Underground Rapid Trans";     // 23 characters
  CityEngine f(builder);
  f.travel.ignoreCore = true;
  FillWithPattern(f.ui.cells);
  const ScreenCells before = f.ui.cells;

  DrawSidebar(f.engine);

  EXPECT_EQ(ScreenText(f.ui.cells, 65, 5, 16), "Greater Metropol");
  EXPECT_EQ(ScreenText(f.ui.cells, 65, 19, 16), "Underground Rapi");
  // Nothing wraps into the directions area (row 6) or below the sidebar (row 20).
  const auto rowBytes = [](const ScreenCells& cells, int row, int lastColumn) {
    // A cell is two bytes, character and attribute, so lastColumn cells are lastColumn * 2 bytes
    // and a change of colour alone is noticed too.
    const auto first = cells.bytes.begin() + ScreenCells::Offset(1, row);
    return std::vector<std::uint8_t>(first, first + lastColumn * 2);
  };
  // Row 6 is compared up to column 63 because the sidebar itself writes from column 64; row 20
  // must be unchanged over its full width.
  EXPECT_EQ(rowBytes(f.ui.cells, 6, 63), rowBytes(before, 6, 63));
  EXPECT_EQ(rowBytes(f.ui.cells, 20, 80), rowBytes(before, 20, 80));
}

TEST(StartupPanelTest, NamesTheSystemCentredAndExplainsTheMouseButtons) {
  CityEngine f(BusAndSubway());
  // With 2 here the panel names the mouse buttons beside the keys; the next test sets 0 and gets
  // the keys alone.
  f.ui.input.mousePresent = 2;

  ShowStartupPanel(f.engine);

  // The frame spans columns 18 to 50, which leaves 31 columns inside. "Test City" has 9
  // characters, so 22 blanks remain and 11 go on either side.
  EXPECT_EQ(RectText(f.ui.cells, 18, 11, 50, 20),
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF\n"
            "\xB3                               \xB3\n"
            "\xB3           Test City           \xB3\n"
            "\xB3                               \xB3\n"
            "\xB3                               \xB3\n"
            "\xB3    Enter or Left  Button      \xB3\n"
            "\xB3            to choose items    \xB3\n"
            "\xB3    Escape or Right Button     \xB3\n"
            "\xB3            to go back.        \xB3\n"
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9\n");
  EXPECT_EQ(AttrAt(f.ui.cells, 24, 17), 0x0E);  // the explanations in panelText
  EXPECT_EQ(AttrAt(f.ui.cells, 23, 18), kWhiteOnBlack);
  // The sidebar is drawn with it.
  EXPECT_EQ(ScreenText(f.ui.cells, 65, 5, 9), "Test City");
  EXPECT_EQ(f.ui.console.attribute(), kWhiteOnBlack);
}

TEST(StartupPanelTest, AnUnnamedUserSystemShowsItsLabelAndThePgUpHint) {
  CityBuilder builder = BusAndSubway();
  builder.general().systemName = "";
  CityEngine f(builder);
  // The slot supplies the number in the label: the same city is loaded again as user system 2 and
  // appears as "Your System 2".
  f.loaded.Replace(builder.Build(), *SystemSlot::User(2));
  f.ui.input.mousePresent = 0;

  ShowStartupPanel(f.engine);

  EXPECT_EQ(ScreenText(f.ui.cells, 19, 13, 31), "   Your System 2        PgUp   ");
  EXPECT_EQ(ScreenText(f.ui.cells, 19, 16, 31), "    Enter                      ");
  EXPECT_EQ(ScreenText(f.ui.cells, 19, 18, 31), "    Escape                     ");
}

}  // namespace
}  // namespace qv
