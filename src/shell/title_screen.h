#pragma once

namespace qv {

struct Ui;

// The title screen with the program-directory check. Escape and Alt-X end the program;
// F1 shows help; any other ordinary key (or a click) goes on.
void RunTitleScreen(Ui& ui);

}  // namespace qv
