#pragma once
// The one editor of every typed entry: edits text in place at the cursor, in the current
// window and attribute, wrapping onto the following rows of the window.

#include <string>

#include "ui/ui.h"

namespace qv {

// text: at most 255 characters. length: the cursor value the caller passes, the current
// length of text (0 for an empty one). maxLength is clamped to 1..255. On every ending
// text holds the edited text (empty after Escape, and after a quit inside the manager).
// ui.coreStopPickLine / ui.routeStopPickCount with coreStopPickCount: a stop list on the
// screen that a click picks a stop number from.
void EditLine(Ui& ui, std::string& text, int length, int maxLength, bool& insertMode);

// Trims leading and trailing blanks and lowers A-Z; blanks only give an empty text.
void NormaliseEntry(std::string& text);

}  // namespace qv
