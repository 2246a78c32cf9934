/*
 * Drives ShowPickList with scripted keys and clicks and checks the item chosen, the page start it
 * leaves and the text it draws. A call ends in one of two ways: an item is chosen, or pageStart
 * moves and the caller must build the new page and call again. PagesShown plays that caller; Pick
 * makes a single call. Input is queued on the platform before the call, and ScriptDone afterwards
 * shows that none of it was left unread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/screen_text.h"
#include "ui/menu.h"

namespace qv {
namespace {

using Script = std::function<void(ScriptedPlatform&)>;

const std::vector<std::string> kItems = {" New  ", " 101  ", " Exit "};
constexpr int kX = 40;
constexpr int kY = 5;

class PickListTest : public UiTest {
 protected:
  PickListTest() { ui.input.mousePresent = 2; }

  // One call on kItems; gives the selection, pageStart is the caller's.
  int Pick(int& pageStart, int total) {
    int selected = 1;
    ShowPickList(ui, 15, kX, kY, kItems, selected, pageStart, total);
    return selected;
  }

  // The callers' protocol: New, the page's entries, Exit; a new page whenever pageStart
  // moves. Gives the page starts shown.
  std::vector<int> PagesShown(int total, int& selected) {
    std::vector<int> pages;
    int pageStart = 1;
    for (;;) {
      pages.push_back(pageStart);
      std::vector<std::string> items = {" New "};
      for (int n = pageStart; n <= std::min(pageStart + 9, total); ++n) {
        items.push_back(" " + std::to_string(n + 100) + " ");
      }
      items.push_back(" Exit");
      selected = 1;
      const int shown = pageStart;
      ShowPickList(ui, 15, kX, kY, items, selected, pageStart, total);
      // An unchanged pageStart means the call ended with a choice. A page key that cannot turn
      // must therefore stay inside the call, or the loop would end early with script left over.
      if (pageStart == shown) return pages;
    }
  }
};

TEST_F(PickListTest, PgDnAndPgUpTurnPagesOfTen) {
  struct Case {
    int total;
    Script script;
    std::vector<int> pages;
  };
  // With 25 entries the pages start at 1, 11 and 21. The third PgDn finds no page at 31 and is
  // ignored, so 21 is not listed twice.
  const Case kCases[] = {
      {10, [](ScriptedPlatform& p) { p.Ext(scan::kPgDn).Ext(scan::kPgUp).Key(key::kEscape); }, {1}},
      {11, [](ScriptedPlatform& p) { p.Ext(scan::kPgDn).Key(key::kEscape); }, {1, 11}},
      {25,
       [](ScriptedPlatform& p) {
         p.Ext(scan::kPgDn).Ext(scan::kPgDn).Ext(scan::kPgDn).Key(key::kEscape);
       },
       {1, 11, 21}},
      {25,
       [](ScriptedPlatform& p) {
         p.Ext(scan::kPgDn).Ext(scan::kPgDn).Ext(scan::kPgUp).Ext(scan::kPgUp).Ext(scan::kPgUp);
         p.Key(key::kEscape);
       },
       {1, 11, 21, 11, 1}},
  };
  for (const Case& c : kCases) {
    c.script(platform);
    int selected = 0;
    EXPECT_EQ(PagesShown(c.total, selected), c.pages) << c.total;
    EXPECT_TRUE(platform.ScriptDone()) << c.total;
  }
}

TEST_F(PickListTest, TheThirdPageOfTwentyFiveHoldsItsFiveEntriesBetweenNewAndExit) {
  platform.Ext(scan::kPgDn).Ext(scan::kPgDn).Key(key::kEscape);
  int selected = 0;
  PagesShown(25, selected);
  // The last page has 7 items: New, entries 21 to 25, and Exit.
  EXPECT_EQ(selected, 7);  // Escape chose Exit
  EXPECT_EQ(RectText(ui.cells, kX, kY, kX + 4, kY + 6),
            " New \n 121 \n 122 \n 123 \n 124 \n 125 \n Exit\n");
}

TEST_F(PickListTest, ItChoosesLikeAMenuButPgDnIsNoShortcutToExit) {
  struct Case {
    const char* name;
    Script script;
    int chosen;
  };
  // The labels are six characters wide from column 40, so they end at column 45. The click at
  // column 46 on the second row still chooses item 2.
  const Case kCases[] = {
      {"Down, and PgDn on the only page",
       [](ScriptedPlatform& p) { p.Ext(scan::kDown).Ext(scan::kPgDn).Key(key::kEnter); }, 2},
      {"Up wraps", [](ScriptedPlatform& p) { p.Ext(scan::kUp).Key(key::kEnter); }, 3},
      {"letters", [](ScriptedPlatform& p) { p.Text("e1").Key(key::kEnter); }, 1},
      {"a click one column right of item 1", [](ScriptedPlatform& p) { p.Click(kX + 6, kY + 1); },
       2},
      {"Escape", [](ScriptedPlatform& p) { p.Key(key::kEscape); }, 3},
      {"the Escape label", [](ScriptedPlatform& p) { p.Click(70, 1); }, 3},
      {"the right button", [](ScriptedPlatform& p) { p.Click(kX, kY, true); }, 3},
  };
  for (const Case& c : kCases) {
    c.script(platform);
    int pageStart = 1;
    EXPECT_EQ(Pick(pageStart, 3), c.chosen) << c.name;
    EXPECT_EQ(pageStart, 1) << c.name;
    EXPECT_TRUE(platform.ScriptDone()) << c.name;
  }
  // With a quit requested the call takes no input: it gives the last item and leaves the page
  // alone.
  ui.input.quitRequested = true;
  int pageStart = 11;
  EXPECT_EQ(Pick(pageStart, 25), 3);
  EXPECT_EQ(pageStart, 11);
}

TEST_F(PickListTest, ThePageButtonsOnRowTenTurnPagesWhileTheyAreOn) {
  struct Case {
    bool pageButtons;
    int column;
    int row;
    int pageStart;  // after the click; 11 when it is ignored (and an Enter then chooses)
  };
  // The back button covers columns 20 to 25 and the forward button 29 to 34, on row 10 alone. The
  // columns and rows just outside are tried too.
  static const Case kCases[] = {
      {true, 29, 10, 21}, {true, 34, 10, 21}, {true, 35, 10, 11},  {true, 28, 10, 11},
      {true, 20, 10, 1},  {true, 25, 10, 1},  {true, 26, 10, 11},  {true, 19, 10, 11},
      {true, 30, 9, 11},  {true, 30, 11, 11}, {false, 30, 10, 11}, {false, 22, 10, 11},
  };
  for (const Case& c : kCases) {
    ui.pageButtons = c.pageButtons;
    platform.Click(c.column, c.row);
    const bool ignored = c.pageStart == 11;
    // An ignored click leaves the call waiting, so Enter has to end it. After a click that turns
    // the page, an Enter would stay unread and fail ScriptDone.
    if (ignored) platform.Key(key::kEnter);
    int pageStart = 11;
    Pick(pageStart, 25);
    EXPECT_EQ(pageStart, c.pageStart) << c.pageButtons << " " << c.column << "," << c.row;
    EXPECT_TRUE(platform.ScriptDone()) << c.pageButtons << " " << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace qv
