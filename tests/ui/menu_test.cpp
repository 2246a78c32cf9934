/*
 * Runs ShowMenu and ShowPickList on a scripted platform and checks the item chosen, the colours of
 * the item rows and the cursor. `selected` goes in as the highlighted item and comes back as the
 * choice, counted from 1. Scripts are queued before the call: those that end in a choosing key
 * test the answer, while those that run out throw ScriptExhausted and leave the waiting menu on
 * the screen to be looked at. The ui object is shared by the cases of a table, so a flag that
 * matters is set again for each.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/program_stop.h"
#include "support/screen_text.h"

namespace qv {
namespace {

using Script = std::function<void(ScriptedPlatform&)>;

constexpr std::uint8_t kWhite = 0x0F;
constexpr std::uint8_t kGrey = 0x07;
constexpr std::uint8_t kHighlight = 0x70;

// Three items of ten characters at column 5, rows 8-10.
const std::vector<std::string> kItems = {" Time     ", " Weekend  ", " Exit     "};
constexpr int kX = 5;
constexpr int kY = 8;

class MenuTest : public UiTest {
 protected:
  MenuTest() { ui.input.mousePresent = 2; }

  int Choose(const std::vector<std::string>& items, int start) {
    int selected = start;
    ShowMenu(ui, 15, kX, kY, items, selected);
    return selected;
  }

  // The attribute of every cell of a menu row, or "mixed".
  std::string ItemLook(const ScreenCells& cells, int row, int length) {
    const std::uint8_t first = cells.Attr(kX, row);
    // The row is compared with its own first cell, so one odd cell gives "mixed", which cannot
    // equal a number. The look comes back in decimal: a highlighted row, 0x70, reads "112".
    if (!CellsNotInAttr(cells, kX, row, kX + length - 1, row, first).empty()) return "mixed";
    return std::to_string(first);
  }
};

TEST_F(MenuTest, ShowsTheLabelsTheItemsAndTheHighlightBeforeItWaits) {
  // Starting on the middle item puts three looks on one screen: the first row plain, the second
  // highlighted and the last in the exit's grey.
  int selected = 2;
  EXPECT_THROW(ShowMenu(ui, 15, kX, kY, kItems, selected), ScriptExhausted);
  const ScreenCells& shown = platform.presented();
  EXPECT_EQ(RectText(shown, 70, 1, 80, 3), "Escape=Exit\n    F1=Help\n  AltX=Quit\n");
  EXPECT_EQ(CellsNotInAttr(shown, 70, 1, 80, 3, kHighlight), "");
  EXPECT_EQ(RectText(shown, kX, kY, kX + 9, kY + 2), " Time     \n Weekend  \n Exit     \n");
  EXPECT_EQ(ItemLook(shown, kY, 10), std::to_string(kWhite));
  EXPECT_EQ(ItemLook(shown, kY + 1, 10), std::to_string(kHighlight));
  EXPECT_EQ(ItemLook(shown, kY + 2, 10), std::to_string(kGrey));  // the exit
  EXPECT_EQ(platform.presentedCursor().column, kX);
  EXPECT_EQ(platform.presentedCursor().row, kY + 1);
}

TEST_F(MenuTest, TheLastItemIsLightGreyUnlessItIsTheDirectionsOrThePickListsExit) {
  struct Case {
    bool pickList;
    const char* last;
    std::uint8_t look;
  };
  static const Case kCases[] = {
      {false, " Exit     ", kGrey}, {false, " Directions", kWhite}, {false, " exit     ", kGrey},
      {true, " exit     ", kWhite}, {true, " Exit     ", kGrey},    {true, " Directions", kGrey},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> items = {" One      ", c.last};
    // The highlight stays on the first item, since on the last one it would cover the colour being
    // tested.
    int selected = 1;
    int pageStart = 1;
    if (c.pickList) {
      EXPECT_THROW(ShowPickList(ui, 15, kX, kY, items, selected, pageStart, 5), ScriptExhausted);
    } else {
      EXPECT_THROW(ShowMenu(ui, 15, kX, kY, items, selected), ScriptExhausted);
    }
    EXPECT_EQ(ItemLook(ui.cells, kY + 1, 10), std::to_string(c.look))
        << (c.pickList ? "pick list " : "menu ") << c.last;
  }
}

TEST_F(MenuTest, TheManagersMainMenuShowsTheTailsOfItemsTwoAndThreeInPanelText) {
  // 14 is 0x0E, which differs from the white 0x0F, so a tail drawn in the ordinary item colour is
  // told apart. The first ten cells of both rows stay white; the look changes from the eleventh,
  // column 15, on.
  ui.palette.panelText = 14;
  const std::vector<std::string> items = {" I   General            ", " II  Core lines         ",
                                          " III Other routes       ", " X   Exit               "};
  int selected = 1;
  EXPECT_THROW(ShowMenu(ui, 15, kX, kY, items, selected), ScriptExhausted);
  for (int row : {kY + 1, kY + 2}) {
    EXPECT_EQ(CellsNotInAttr(ui.cells, kX, row, kX + 9, row, kWhite), "") << row;
    EXPECT_EQ(CellsNotInAttr(ui.cells, kX + 10, row, kX + 23, row, 0x0E), "") << row;
  }
  EXPECT_EQ(ItemLook(ui.cells, kY, 24), std::to_string(kHighlight));
  EXPECT_EQ(ItemLook(ui.cells, kY + 3, 24), std::to_string(kGrey));

  // Any other first item: a plain menu.
  std::vector<std::string> plain = items;
  // The changed label keeps its 24 characters, so only the wording of the first item differs.
  plain[0] = " I   General again      ";
  EXPECT_THROW(ShowMenu(ui, 15, kX, kY, plain, selected), ScriptExhausted);
  EXPECT_EQ(ItemLook(ui.cells, kY + 1, 24), std::to_string(kWhite));
}

TEST_F(MenuTest, KeysMoveTheHighlightAndChoose) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    int start;
    bool managerActive;
    Script script;
    int chosen;
  };
  const std::vector<std::string> one = {" Only     "};
  // Three Downs from item 1 go through 2 and 3 and back to 1. The typed "wW2e" holds the first
  // letters of two items and the number of one, so a menu that jumped to them would not still
  // choose 1. Starts of 0 and 9 become 1 and 3.
  const Case kCases[] = {
      {"Enter chooses the highlighted item", kItems, 2, false,
       [](ScriptedPlatform& p) { p.Key(key::kEnter); }, 2},
      {"Down", kItems, 1, false, [](ScriptedPlatform& p) { p.Ext(scan::kDown).Key(key::kEnter); },
       2},
      {"Down wraps from the last item", kItems, 1, false,
       [](ScriptedPlatform& p) {
         p.Ext(scan::kDown).Ext(scan::kDown).Ext(scan::kDown).Key(key::kEnter);
       },
       1},
      {"Up wraps from the first item", kItems, 1, false,
       [](ScriptedPlatform& p) { p.Ext(scan::kUp).Key(key::kEnter); }, 3},
      {"letters and digits never move it", kItems, 1, false,
       [](ScriptedPlatform& p) { p.Text("wW2e").Key(key::kEnter); }, 1},
      {"other keys are ignored", kItems, 1, false,
       [](ScriptedPlatform& p) {
         p.Key(key::kTab).Ext(scan::kLeft).Ext(scan::kPgUp).Key(key::kEnter);
       },
       1},
      {"Escape chooses the last item", kItems, 1, false,
       [](ScriptedPlatform& p) { p.Key(key::kEscape); }, 3},
      {"so does the right button", kItems, 1, false,
       [](ScriptedPlatform& p) { p.Click(40, 20, true); }, 3},
      {"PgDn outside the manager chooses the last item", kItems, 1, false,
       [](ScriptedPlatform& p) { p.Ext(scan::kPgDn); }, 3},
      {"PgDn inside the manager does nothing", kItems, 1, true,
       [](ScriptedPlatform& p) { p.Ext(scan::kPgDn).Key(key::kEnter); }, 1},
      {"a start below 1 is clamped", kItems, 0, false,
       [](ScriptedPlatform& p) { p.Key(key::kEnter); }, 1},
      {"a start above the count is clamped", kItems, 9, false,
       [](ScriptedPlatform& p) { p.Key(key::kEnter); }, 3},
      {"one item stays selected", one, 1, false,
       [](ScriptedPlatform& p) { p.Ext(scan::kUp).Ext(scan::kDown).Key(key::kEnter); }, 1},
  };
  for (const Case& c : kCases) {
    ui.managerActive = c.managerActive;
    c.script(platform);
    EXPECT_EQ(Choose(c.items, c.start), c.chosen) << c.name;
    // Several cases expect the item they started on; the empty script shows that their keys were
    // read and ignored rather than left waiting.
    EXPECT_TRUE(platform.ScriptDone()) << c.name;
  }
}

TEST_F(MenuTest, WrappingPutsTheLastItemBackInLightGrey) {
  platform.Ext(scan::kDown);
  int selected = 3;
  EXPECT_THROW(ShowMenu(ui, 15, kX, kY, kItems, selected), ScriptExhausted);
  EXPECT_EQ(ItemLook(ui.cells, kY, 10), std::to_string(kHighlight));
  EXPECT_EQ(ItemLook(ui.cells, kY + 2, 10), std::to_string(kGrey));
  EXPECT_EQ(platform.presentedCursor().row, kY);
}

TEST_F(MenuTest, AClickSelectsInAnAreaOneColumnWiderThanItemOne) {
  ui.pageButtons = true;  // the page buttons belong to pick lists only
  struct Case {
    int column;
    int row;
    int item;  // 0: the click is ignored, and the Enter after it chooses the highlighted 2
  };
  // Item one covers columns 5-14; a click on column 15 still counts, one on column 16 does not.
  static const Case kCases[] = {
      {kX, kY, 1},      {kX + 9, kY + 2, 3}, {kX + 10, kY, 1},  // one column wider
      {kX + 11, kY, 0}, {kX - 1, kY, 0},     {kX, kY - 1, 0},
      {kX, kY + 3, 0},  {30, 10, 0},         {69, 1, 0},
  };
  for (const Case& c : kCases) {
    platform.Click(c.column, c.row);
    // An ignored click leaves the menu waiting, so the Enter is needed to end it. No case clicks
    // on item 2, so an answer of 2 can only come from that Enter.
    if (c.item == 0) platform.Key(key::kEnter);
    EXPECT_EQ(Choose(kItems, 2), c.item == 0 ? 2 : c.item) << c.column << "," << c.row;
    EXPECT_TRUE(platform.ScriptDone()) << c.column << "," << c.row;
  }
  platform.Click(kX + 10, kY + 2);
  int selected = 1;
  ShowMenu(ui, 15, kX, kY, kItems, selected);
  EXPECT_EQ(ItemLook(ui.cells, kY, 10), std::to_string(kWhite));  // redrawn as it left
  EXPECT_EQ(ItemLook(ui.cells, kY + 2, 10), std::to_string(kHighlight));
}

TEST_F(MenuTest, ItemRowsAreCountedFromTheWindowsTop) {
  // With the window's top at row 4 the item rows move down by 3: y = 8 is screen row 11, and item
  // 2 is on row 12. Columns do not change, because the window still begins at column 1.
  ui.console.SetWindow(1, 4, 80, 25);
  platform.Click(kX, kY + 3 + 1);  // item 2 is on screen row y + 3 + 1
  EXPECT_EQ(Choose(kItems, 1), 2);
  EXPECT_EQ(ScreenText(ui.cells, kX, kY + 3, 10), " Time     ");
}

TEST_F(MenuTest, TheLabelsActAsTheirKeys) {
  platform.Click(70, 1);
  EXPECT_EQ(Choose(kItems, 1), 3);
  platform.Click(80, 1);
  EXPECT_EQ(Choose(kItems, 1), 3);

  // F1 on the label: with no help file the message and then the help box take an Escape
  // each, and the menu waits again.
  platform.Click(75, 2).Key(key::kEscape).Key(key::kEscape);
  int selected = 1;
  EXPECT_THROW(ShowMenu(ui, 15, kX, kY, kItems, selected), ScriptExhausted);
  EXPECT_EQ(ScreenText(platform.presented(), kX, kY, 10), " Time     ");
  EXPECT_EQ(ItemLook(platform.presented(), kY, 10), std::to_string(kHighlight));
}

TEST_F(MenuTest, AltXEndsTheProgramOutsideTheManagerAndUnwindsInsideIt) {
  for (bool byLabel : {false, true}) {
    // A fresh InputState drops the quit request the pass before left behind, which would make the
    // first menu return without reading a key. It also drops the mouse setting, so that is set
    // again.
    ui.input = InputState{};
    ui.input.mousePresent = 2;
    const auto altX = [&] {
      if (byLabel) {
        platform.Click(72, 3);
      } else {
        platform.Ext(scan::kAltX);
      }
    };
    altX();
    EXPECT_THROW(Choose(kItems, 1), ProgramStop) << byLabel;

    ui.input.quitUnwinds = true;
    altX();
    // The quit comes back as the last item, 3, the same answer Escape gives; quitRequested is what
    // tells the two apart.
    EXPECT_EQ(Choose(kItems, 1), 3) << byLabel;
    EXPECT_TRUE(ui.input.quitRequested) << byLabel;
    // The quit stays pending: the next menu returns its last item without reading a key.
    EXPECT_EQ(Choose(kItems, 1), 3) << byLabel;
  }
}

}  // namespace
}  // namespace qv
