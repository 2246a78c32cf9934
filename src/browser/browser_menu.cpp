// The "Stopnames" menu: the traveller's five items, or the manager's two name lists.

#include <algorithm>
#include <string>
#include <vector>

#include "browser/route_lookup.h"
#include "browser/stop_lists.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr std::size_t kMostItemLength = 30;
constexpr std::size_t kLeastMenuWidth = 21;
constexpr std::string_view kMissing = "------";

// Shows the manager's menu in a small box at the lower right, then opens the chosen list. Exit,
// item 3, matches neither test and simply returns.
void RunManagerBrowser(SystemContext& context, BrowserState& browser) {
  Ui& ui = context.ui;
  // The choice is shared with the traveller's menu, whose last item may be 4 or 5; this menu has
  // only three, so it starts at the first.
  browser.browserMenuChoice = 1;
  const std::vector<std::string> items{" Core  Names ", " Other Names ", " Exit        "};
  ui.console.SetAttribute(kWhiteOnBlack);
  DrawBox(ui, ui.palette.labelText, 63, 19, 77, 24, false);
  ShowMenu(ui, kWhite, 64, 20, items, browser.browserMenuChoice);
  if (browser.browserMenuChoice == 1) ShowCoreStopNames(context, browser);
  if (browser.browserMenuChoice == 2) ShowOtherStopNames(context, browser);
}

// Every item is at least 21 characters, and all as long as the longest.
std::vector<std::string> TravellerItems(const GeneralSetup& general) {
  const std::string core(general.coreName.view());
  const std::string other(general.otherName.view());
  const std::string special(general.specialName.view());
  // The order of the items must match the cases in RunStopBrowser, which go by position. An item
  // whose system has no name shows dashes but keeps its place.
  std::vector<std::string> items{
      core.empty() ? std::string(kMissing) : core + " Stops",
      core.empty() ? std::string(kMissing) : "..Routes",
      other.empty() ? std::string(kMissing) : other + "/" + special + " Stops",
      other.empty() ? std::string(kMissing) : other + " Routes",
      " Exit        ",
  };
  std::size_t width = kLeastMenuWidth;
  for (std::string& item : items) {
    // Cutting before measuring keeps the common width between 21 and 30: if the longest item has
    // 25 characters, all are padded to 25.
    item.resize(std::min(item.size(), kMostItemLength));
    width = std::max(width, item.size());
  }
  for (std::string& item : items) item.resize(width, ' ');
  return items;
}

void ClearRightPanel(Ui& ui) {
  // Column 63 goes too when the directions screen left a C in it at row 22.
  const int left = ui.cells.Char(63, 22) == 'C' ? 63 : 64;
  FillArea(ui.cells, left, 2, kScreenColumns, kScreenRows, kWhiteOnBlack);
}

}  // namespace

// leave becomes true only when the traveller picks Exit; after a list, a message or the manager's
// menu it stays false.
void RunStopBrowser(SystemContext& context, BrowserState& browser, bool& leave) {
  leave = false;
  Ui& ui = context.ui;
  if (ui.managerActive) {
    RunManagerBrowser(context, browser);
    return;
  }
  const GeneralSetup& general = context.city.general;
  const std::vector<std::string> items = TravellerItems(general);
  // TravellerItems pads all items to one length, so the first gives the width of the menu.
  const int width = static_cast<int>(items.front().size());

  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  ClearRightPanel(ui);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 30, 9, "    Stopnames       ");
  // The box is centred near column 40 with one column of frame on each side: for width 21 it spans
  // columns 30 to 52, and the items fill 31 to 51. Rows 11 to 15 hold the five items.
  DrawBox(ui, ui.palette.labelText, 40 - width / 2, 10, 40 - width / 2 + width + 1, 16, false);
  // The choice is passed by reference and kept in the browser state, so the next visit opens on
  // the item chosen last.
  ShowMenu(ui, kWhite, 41 - width / 2, 11, items, browser.browserMenuChoice);

  switch (browser.browserMenuChoice) {
    case 1:
      ShowCoreStopNames(context, browser);
      break;
    case 2:
      ShowCoreRoute(context, browser);
      break;
    case 3:
      ShowOtherStopNames(context, browser);
      break;
    case 4:
      // The item can be chosen even when it shows dashes, so the name is tested again here, along
      // with a table that holds no records.
      if (!general.otherName.empty() && context.city.routeStopCount != 0) {
        ShowRouteStops(context, browser, width);
      } else {
        ShowMessage(ui, "does not apply");
      }
      break;
    default:
      leave = true;
      break;
  }
}

}  // namespace qv
