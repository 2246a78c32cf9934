#pragma once
// The manager's main menu: its eight items, with the core and other systems' names.

#include <string>
#include <vector>

#include "database/records.h"

namespace qv {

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

}  // namespace qv
