#pragma once
// The main menu's About text.

namespace qv {

struct Ui;

// Writes the text over the directions area (columns 1-63, rows 1-23); it stays until the
// directions are next drawn.
void ShowAbout(Ui& ui);

}  // namespace qv
