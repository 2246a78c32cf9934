/*
 * Runs the stop browser on small built cities with scripted keys, then checks the screen cells,
 * the leave flag and the remembered menu choice. A script that ends while the browser still waits
 * makes Run return false, and the screen stays as it was at that moment for the checks. The tests
 * cover the normal menu, its messages for absent networks, the route question, the clearing of the
 * right panel and the shorter menu of the database manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "browser/route_lookup.h"
#include "browser_screens.h"

namespace qv {
namespace {

// One line and one route that share the stop davis, so each of the menu's networks has something
// to list.
CityBuilder BusAndSubway() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis"}).Route("77", {{"arlington", 1}, {"davis", 2}});
  return builder;
}

// State, screen and leave flag live as long as the object, so a second Run goes on from what the
// first one left.
struct Browser {
  explicit Browser(const CityBuilder& builder) : f(builder) {}
  // True when the browser returned by itself, false when it was still waiting for a key after the
  // script's last one.
  bool Run() {
    return Returns([&] { RunStopBrowser(f.context, state, leave); });
  }
  BrowserCity f;
  BrowserState state;
  bool leave = false;
};

TEST(BrowserMenuTest, TheItemsNameTheNetworksAndShareOneWidth) {
  struct Case {
    const char* coreName;
    const char* otherName;
    std::vector<std::string> items;
    int column;  // of the menu; the box starts one to the left
  };
  // The longest item sets the width and the menu stays centred on column 41: 29 characters from
  // column 27 reach column 55. Empty names turn the four network items into dashes.
  const Case kCases[] = {
      {"Subway",
       "Bus",
       {"Subway Stops         ", "..Routes             ", "Bus/ Stops           ",
        "Bus Routes           ", " Exit                "},
       31},
      {"Massachusetts Bay Metro",
       "Bus",
       {"Massachusetts Bay Metro Stops", "..Routes                     ",
        "Bus/ Stops                   ", "Bus Routes                   ",
        " Exit                        "},
       27},
      {"",
       "",
       {"------               ", "------               ", "------               ",
        "------               ", " Exit                "},
       31},
  };
  for (const Case& c : kCases) {
    CityBuilder builder = BusAndSubway();
    builder.general().coreName = c.coreName;
    builder.general().otherName = c.otherName;
    Browser b(builder);
    EXPECT_FALSE(b.Run());  // in the menu
    const ScreenCells& cells = b.f.ui.cells;
    for (int i = 1; i <= 5; ++i) {
      const std::string& item = c.items[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(ScreenText(cells, c.column, 10 + i, static_cast<int>(item.size())), item);
    }
    // Code page 437 corners: 218 is the top left, 217 the bottom right. The five items on rows
    // 11-15 lie between frame rows 10 and 16; for the long name the right edge is at 27 + 29 = 56.
    EXPECT_EQ(cells.Char(c.column - 1, 10), 218) << c.coreName;
    EXPECT_EQ(cells.Char(c.column + static_cast<int>(c.items[0].size()), 16), 217) << c.coreName;
    EXPECT_EQ(ScreenText(cells, 30, 9, 20), "    Stopnames       ");
    EXPECT_EQ(AttrAt(cells, 30, 9), 0x70);
  }
}

TEST(BrowserMenuTest, EachItemSaysWhyItsNetworkIsMissing) {
  struct Case {
    int item;
    bool otherName;
    const char* message;
  };
  // With otherName true the builder's own name stays and only the routes are absent. That changes
  // the message of item 3 but not that of item 4.
  static const Case kCases[] = {
      {1, false, "Not available"},  {2, false, "not available"}, {3, false, "Not available"},
      {4, false, "does not apply"}, {3, true, "no stops"},       {4, true, "does not apply"},
  };
  for (const Case& c : kCases) {
    CityBuilder builder;  // no lines, no routes
    builder.general().coreName = "";
    if (!c.otherName) builder.general().otherName = "";
    Browser b(builder);
    // The highlight starts on item 1, so item 3 takes two Downs.
    for (int down = 1; down < c.item; ++down) b.f.platform.Ext(scan::kDown);
    b.f.platform.Key(key::kEnter);
    // No key dismisses the message, so Run is false and the box is still on the screen; dismissing
    // it would put the covered cells back before MessageText reads them.
    EXPECT_FALSE(b.Run()) << c.item;
    EXPECT_EQ(MessageText(b.f.ui.cells), c.message) << c.item;
  }
}

TEST(BrowserMenuTest, OnlyExitOrEscapeLeavesAndTheChoiceIsKept) {
  struct Case {
    const char* what;
    int startAt;
    std::function<void(ScriptedPlatform&)> keys;
    bool leave;
    int choice;
  };
  // Escape in the menu counts as choosing its last item, hence choice 5. Escape inside a list only
  // closes the list: the browser returns with leave false and the item that opened it still
  // chosen.
  const Case kCases[] = {
      {"Escape", 1, [](ScriptedPlatform& p) { p.Key(key::kEscape); }, true, 5},
      {"Exit", 4, [](ScriptedPlatform& p) { p.Ext(scan::kDown).Key(key::kEnter); }, true, 5},
      {"a list, then Escape", 1, [](ScriptedPlatform& p) { p.Key(key::kEnter).Key(key::kEscape); },
       false, 1},
      {"the core route, then Escape", 1,
       [](ScriptedPlatform& p) { p.Ext(scan::kDown).Key(key::kEnter).Key(key::kEscape); }, false,
       2},
      {"from the last choice", 3, [](ScriptedPlatform& p) { p.Key(key::kEnter).Key(key::kEscape); },
       false, 3},
  };
  for (const Case& c : kCases) {
    Browser b(BusAndSubway());
    b.state.browserMenuChoice = c.startAt;
    // Starts as the opposite of the expected value, so a browser that never sets the flag fails
    // the case.
    b.leave = !c.leave;
    c.keys(b.f.platform);
    EXPECT_TRUE(b.Run()) << c.what;
    EXPECT_EQ(b.leave, c.leave) << c.what;
    EXPECT_EQ(b.state.browserMenuChoice, c.choice) << c.what;
  }
}

TEST(BrowserMenuTest, ARouteNumberIsAskedOverTheMenu) {
  Browser b(BusAndSubway());
  // Up from item 1 wraps to Exit, item 5, and the second Up reaches Bus Routes, item 4.
  b.f.platform.Ext(scan::kUp).Ext(scan::kUp).Key(key::kEnter).Text("77").Key(key::kEnter);
  EXPECT_FALSE(b.Run());
  EXPECT_EQ(TrimmedText(b.f.ui.cells, 11, 3, 44), "Stops for Route: 77          Escape=Exit");
}

TEST(BrowserMenuTest, TheRightPanelIsClearedFromColumn63AfterAC) {
  for (const bool markerC : {false, true}) {
    Browser b(BusAndSubway());
    FillWithPattern(b.f.ui.cells);
    // The C at column 63, row 22 is what makes the clearing start one column earlier; without it
    // column 63 keeps its pattern.
    if (markerC) b.f.ui.cells.Put(63, 22, 'C', 0x0F);
    const std::uint8_t before = b.f.ui.cells.Char(63, 5);
    EXPECT_FALSE(b.Run());
    const ScreenCells& cells = b.f.ui.cells;
    // Rows 1 to 3 hold the menu's command labels.
    for (int row = 4; row <= 25; ++row) EXPECT_EQ(TrimmedText(cells, 64, row, 17), "") << row;
    EXPECT_EQ(cells.Char(63, 5), markerC ? ' ' : before);
  }
}

TEST(BrowserMenuTest, TheManagerOffersTheTwoNameLists) {
  Browser b(BusAndSubway());
  b.f.ui.managerActive = b.f.ui.input.quitUnwinds = true;
  b.state.browserMenuChoice = 3;
  // Down must land on Other Names, item 2, so this menu starts on item 1 despite the saved choice
  // 3; from item 3 Down would wrap to Core Names.
  b.f.platform.Ext(scan::kDown).Key(key::kEnter);
  EXPECT_FALSE(b.Run());
  EXPECT_EQ(ScreenText(b.f.ui.cells, 1, 1, 10), "Other: Bus");

  Browser m(BusAndSubway());
  m.f.ui.managerActive = m.f.ui.input.quitUnwinds = true;
  EXPECT_FALSE(m.Run());
  EXPECT_EQ(RectText(m.f.ui.cells, 64, 20, 76, 22),
            " Core  Names \n Other Names \n Exit        \n");
  EXPECT_EQ(m.f.ui.cells.Char(63, 19), 218);

  // Alt-X in a list unwinds to the manager.
  m.f.platform.Key(key::kEnter).Ext(scan::kAltX);
  // With quitUnwinds set, Alt-X only raises quitRequested, and the list and the browser then
  // return in turn. The leave flag stays false, so the caller has to look at quitRequested to see
  // the quit.
  EXPECT_TRUE(m.Run());
  EXPECT_TRUE(m.f.ui.input.quitRequested);
  EXPECT_FALSE(m.leave);
}

}  // namespace
}  // namespace qv
