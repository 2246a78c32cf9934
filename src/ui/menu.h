#pragma once
// The two choice widgets: a vertical menu, and one page of a longer pick list that returns
// to its caller when the page must turn. Both write the command labels before they wait;
// Escape (or the right button, or a pending quit) chooses the last item.

#include <string>
#include <vector>

#include "ui/ui.h"

namespace qv {

// items: up to 24 of up to 30 characters, item i is items[i - 1]; callers pad them to one
// length, as the click area is as wide as item 1 (and one column more). Item 1 starts at
// (x, y) of the current window. selected: the item highlighted first (clamped into
// 1..count), on return the chosen one.
void ShowMenu(Ui& ui, int colour, int x, int y, const std::vector<std::string>& items,
              int& selected);

// items: up to 12 of up to 80 characters (the caller's page: "New", entries, "Exit").
// Returns with pageStart moved by 10 when PgDn or PgUp turns the page; the caller then
// builds the next page and calls again.
void ShowPickList(Ui& ui, int colour, int x, int y, const std::vector<std::string>& items,
                  int& selected, int& pageStart, int total);

}  // namespace qv
