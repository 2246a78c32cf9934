#pragma once

namespace qv {

struct Ui;
class Platform;

// The title screen with the program-directory check. Escape and Alt-X end the program;
// F1 shows help; any other ordinary key (or a click) goes on.
void RunTitleScreen(Ui& ui);

// The author line shared by the title screen, the loading banner and the system choice.
inline constexpr const char* kAuthorLine = "  Written by the qvdir team";

}  // namespace qv
