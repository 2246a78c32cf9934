#pragma once
// The items of the manager's menus and pick lists are all of one width: the click area of
// a menu is as wide as its first item.

#include <string>

namespace qv {

// The text padded with blanks, or cut, to exactly `width` characters.
inline std::string PaddedItem(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace qv
