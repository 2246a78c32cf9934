/*
 * Builds the main menu's fixed-width items from constant texts and writes the core and other names
 * into two of them.
 */
#include "manager/manager_menu.h"

namespace qv {

namespace {

constexpr std::size_t kItemLength = 24;
constexpr std::size_t kNameColumn = 11;  // 0-based: the ':' goes in the eleventh character

// Writes over the blanks in place, so "Metro" gives " II  Core :Metro" padded to 24 characters. At
// most 13 characters of a name fit; the rest is cut. An empty name leaves the item without its
// colon.
void AppendName(std::string& item, std::string_view name) {
  if (name.empty()) return;
  item[kNameColumn - 1] = ':';
  item.replace(kNameColumn, name.size(), name.substr(0, kItemLength - kNameColumn));
  item.resize(kItemLength);
}

}  // namespace

std::vector<std::string> ManagerMenuItems(const GeneralSetup& general) {
  std::vector<std::string> items{
      " I   General            ", " II  Core               ", " III Other              ",
      "     Alias              ", "     Stop names         ", "     Remove             ",
      "      Help              ", "     Exit               ",
  };
  items[kHelpItem - 1][5] = '\x10';  // the right-pointing triangle
  AppendName(items[kCoreItem - 1], general.coreName.view());
  AppendName(items[kOtherItem - 1], general.otherName.view());
  return items;
}

}  // namespace qv
