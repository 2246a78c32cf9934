/*
 * Looks for named user systems, offers them in a menu beside the built-in city, and switches the
 * running program to the one picked. Menu items are numbered from 1 and tie the parts together:
 * ItemSystem turns an item into a slot, CurrentItem does the reverse, and Choices holds texts and
 * availability at item - 1. The active system is set before reload runs, since reload works from
 * it.
 */
#include "browser/system_choice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/system_names.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/product_lines.h"

namespace qv {

namespace {

constexpr int kUserSystems = SystemSlot::kUserSystems;
constexpr int kBuiltInItem = 4;
constexpr int kExitItem = 5;
constexpr std::size_t kItemWidth = 26;
constexpr std::uint8_t kUpperHalfBlock = 223;
constexpr std::uint8_t kLowerHalfBlock = 220;

// Items 1 to 3 are the user systems, item 4 the built-in city.
SystemSlot ItemSystem(int item) {
  // Pre: item is 1 to 4. Exit has no system, and the result of User is dereferenced without a
  // test.
  return item == kBuiltInItem ? SystemSlot::BuiltIn() : *SystemSlot::User(item);
}

struct Choices {
  // The dashes remain for a slot without a stored name. Such an item can still be picked, and
  // ChooseSystem then answers "Not Available".
  std::vector<std::string> items{"-----------", "-----------", "-----------",
                                 SystemSlot::BuiltIn().Label(), "Exit"};
  std::array<bool, kUserSystems> available{};
};

// A user system counts when its general file names it; a file that cannot be read leaves it
// out without a word.
Choices FindUserSystems(const FileSystem& files) {
  Choices choices;
  for (int slot = 0; slot < kUserSystems; ++slot) {
    // Slot 0 is item 1, so the name of user system 2 lands in items[1].
    if (const std::optional<std::string> name = StoredSystemName(files, ItemSystem(slot + 1))) {
      choices.items[static_cast<std::size_t>(slot)] = *name;
      choices.available[static_cast<std::size_t>(slot)] = true;
    }
  }
  return choices;
}

int CurrentItem(SystemSlot system) {
  return system.builtIn() ? kBuiltInItem : system.userNumber();
}

void DrawBanner(Ui& ui) {
  TextConsole& console = ui.console;
  ScreenCells& cells = ui.cells;
  const std::uint8_t edge = MakeAttribute(kBlack, ui.palette.noticeFrame);
  FillArea(cells, 5, 2, 36, 7, kBlackOnGrey);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 5, 3, "  Kestrava Software");
  console.SetTextColour(ui.palette.noticeFrame);
  WriteAt(console, 13, 4, std::string(18, static_cast<char>(kUpperHalfBlock)));
  console.SetTextColour(kBlack);
  WriteAt(console, 5, 5, "  Qrovex");
  WriteAt(console, 5, 6, kAuthorLine);
  // The edge lies one column right of and one row below the grey area, which ends at column 36 and
  // row 7, and so looks like a shadow.
  for (int column = 6; column <= 37; ++column) cells.Put(column, 8, kLowerHalfBlock, edge);
  for (int row = 3; row <= 7; ++row) cells.SetAttr(37, row, edge);
}

void DrawChoiceScreen(Ui& ui, const std::string& currentText) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  console.ClearWindow();
  DrawBanner(ui);
  DrawBox(ui, ui.palette.panelText, 18, 9, 50, 21, true);
  console.SetTextColour(ui.palette.panelText);
  WriteAt(console, 20, 11, currentText);
  console.SetTextColour(kWhite);
  WriteAt(console, 20, 10, "System Choices");
  console.SetTextColour(ui.palette.panelText);
  console.WriteText(" Now Set at:");
}

}  // namespace

void ChooseSystem(SystemContext& context, const std::function<void()>& reload, bool& changed) {
  Ui& ui = context.ui;
  // Set first, so that each early return below reports no change.
  changed = false;
  ui.boxShadows = true;
  ui.console.SetAttribute(kWhiteOnBlack);
  SetCursorVisible(ui, false);

  Choices choices = FindUserSystems(context.files);
  // With the built-in city as the sole choice there is nothing to pick, so the screen is not drawn
  // at all.
  if (std::none_of(choices.available.begin(), choices.available.end(),
                   [](bool on) { return on; })) {
    ShowMessage(ui, "System Choice Does not Apply");
    return;
  }
  // Gives shorter items an equal width of 26 for the menu and the "Now Set at" line; longer names
  // are kept whole.
  for (std::string& item : choices.items) {
    if (item.size() < kItemWidth) item.resize(kItemWidth, ' ');
  }
  int chosen = CurrentItem(context.activeSystem);
  DrawChoiceScreen(ui, choices.items[static_cast<std::size_t>(chosen - 1)]);

  for (;;) {
    // The menu leaves the picked item in chosen, so after a refusal it opens again on that item.
    ShowMenu(ui, kWhite, 20, 13, choices.items, chosen);
    if (chosen == kExitItem) return;
    // The order of the tests keeps the index valid: Exit has returned and item 4 ends the
    // condition, so available, which has three elements, is read for items 1 to 3 only.
    if (chosen == kBuiltInItem || choices.available[static_cast<std::size_t>(chosen - 1)]) break;
    ShowMessage(ui, "Not Available");
  }
  // The choice lasts for this run only: cfg.trn keeps the system the next start begins with.
  context.activeSystem = ItemSystem(chosen);
  // Runs even when the active system is picked again. Should reload throw, changed is still false.
  reload();
  changed = true;
}

}  // namespace qv
