#pragma once
// The manager's main menu: its eight items, with the core and other systems' names, and
// their tasks.

#include <string>
#include <vector>

#include "database/records.h"
#include "manager/manager_parts.h"

namespace qv {

// The help topic while the menu waits.
inline constexpr int kManagerMenuTopic = 6;

enum ManagerMenuItem {
  kGeneralItem = 1,
  kCoreItem,
  kOtherItem,
  kAliasItem,
  kStopNamesItem,
  kRemoveItem,
  kHelpItem,
  kExitItem,
};

// Items of 24 characters; items 2 and 3 end in ":" and the core or other name when it is set.
std::vector<std::string> ManagerMenuItems(const GeneralSetup& general);

// Item `item`'s help topic, then its task; Exit has none. Pre: 1 <= item <= kExitItem.
void RunManagerMenuItem(ManagerParts& parts, int item);

}  // namespace qv
