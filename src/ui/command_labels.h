#pragma once
// The clickable labels in the top-right corner: "Escape=Exit", "    F1=Help" and
// "  AltX=Quit" at column 70 of rows 1 to 3, black on light grey.

#include <optional>

#include "platform/key_event.h"
#include "ui/ui.h"

namespace qv {

// Writes the three labels into the cells; the console's window, attribute and cursor stay.
void WriteCommandLabels(Ui& ui);

// The key a left click on the cell (absolute, 1-based) stands for: Escape, F1 or Alt-X;
// nothing outside the labels.
std::optional<KeyEvent> CommandLabelKey(int column, int row);

}  // namespace qv
