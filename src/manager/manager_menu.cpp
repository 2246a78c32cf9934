/*
 * Builds the manager's main menu and runs the item chosen from it. One table, kMenuItems, supplies
 * both the labels and the functions, so ManagerMenuItems and RunManagerMenuItem agree on the
 * numbering. The general record links the items: its core and other names appear in the labels,
 * and its lock state and names decide whether the Core and Other editors open.
 */
#include "manager/manager_menu.h"

#include "database/work_files.h"
#include "manager/alias_editor.h"
#include "manager/core_menu.h"
#include "manager/general_setup.h"
#include "manager/other_routes_menu.h"
#include "manager/removal_dialog.h"
#include "manager/setup_help.h"
#include "ui/menu_table.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr std::size_t kItemLength = 24;
constexpr std::size_t kNameColumn = 11;  // 0-based: the ':' goes in the eleventh character

// Writes the name into the label without changing its 24 characters. The name starts at index 11,
// which leaves 24 - 11 = 13 characters: one of 5 replaces five blanks, one of 20 is cut to its
// first 13. An empty name leaves the label as it was, without the colon.
void AppendName(std::string& item, std::string_view name) {
  if (name.empty()) return;
  item[kNameColumn - 1] = ':';
  item.replace(kNameColumn, name.size(), name.substr(0, kItemLength - kNameColumn));
  item.resize(kItemLength);
}

// Core and Other need a locked general setup that names their system.
bool Refused(Ui& ui, const GeneralSetup& general, std::string_view systemName,
             std::string_view notSelected) {
  // The lock is tested before the name, so an open setup gets the general message even when the
  // system is not named either.
  if (general.lockState == static_cast<std::uint8_t>(LockState::kOpen)) {
    ShowMessage(ui, "Must do General Setup");
  } else if (systemName.empty()) {
    ShowMessage(ui, notSelected);
  } else {
    return false;
  }
  return true;
}

void RunCoreItem(ManagerParts& parts) {
  const GeneralSetup& general = parts.context.city.general;
  Ui& ui = parts.context.ui;
  if (Refused(ui, general, general.coreName.view(), "Core not selected")) return;
  RunCoreMenu(parts.context);
}

void RunOtherItem(ManagerParts& parts) {
  const GeneralSetup& general = parts.context.city.general;
  if (Refused(parts.context.ui, general, general.otherName.view(), "Other Not selected")) return;
  RunOtherRoutesLoop(parts.context, parts.state);
}

// The page buttons are on only while the alias editor runs. EditAliases receives count by
// reference, and the same variable then tells WriteAliasesWork the number, so the write must
// follow the editing.
void RunAliasItem(SystemContext& context) {
  Ui& ui = context.ui;
  ui.pageButtons = true;
  int count = 0;
  EditAliases(context, count);
  ui.pageButtons = false;
  WriteAliasesWork(context.city, context.files, count, context.messages);
}

// The screens behind the items set their own help topics.
constexpr MenuItem<ManagerParts> kMenuItems[] = {
    {" I   General            ", kManagerMenuTopic,
     [](ManagerParts& parts) {
       RunGeneralSetup(parts.context);
       parts.context.ui.console.SetWholeScreen();
     }},
    {" II  Core               ", kManagerMenuTopic, RunCoreItem},
    {" III Other              ", kManagerMenuTopic, RunOtherItem},
    {"     Alias              ", kManagerMenuTopic,
     [](ManagerParts& parts) { RunAliasItem(parts.context); }},
    {"     Stop names         ", 5, [](ManagerParts& parts) { parts.host.RunStopNames(); }},
    {"     Remove             ", kManagerMenuTopic, RunRemovalDialog},
    {"      Help              ", kManagerMenuTopic,
     [](ManagerParts& parts) { ShowSetupHelp(parts.context.ui); }},
    {"     Exit               ", kManagerMenuTopic, nullptr},
};
// Catches an item added or removed without renumbering, but not two items swapped.
static_assert(std::size(kMenuItems) == kExitItem);

}  // namespace

// Returns fresh copies of the labels with the names as they are now, so the items must be built
// again after the general setup changes a name.
std::vector<std::string> ManagerMenuItems(const GeneralSetup& general) {
  std::vector<std::string> items = MenuLabels(kMenuItems);
  // Index 5 is the last blank before "Help", so the triangle takes its place and the width stays
  // the same.
  items[kHelpItem - 1][5] = '\x10';  // the right-pointing triangle
  AppendName(items[kCoreItem - 1], general.coreName.view());
  AppendName(items[kOtherItem - 1], general.otherName.view());
  return items;
}

// Pre: item is a 1-based menu position. Exit has no function in the table, so it is for the menu's
// caller to act on.
void RunManagerMenuItem(ManagerParts& parts, int item) {
  RunMenuItem(parts.context.ui, kMenuItems, item, parts);
}

}  // namespace qv
