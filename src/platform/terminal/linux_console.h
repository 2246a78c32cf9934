#pragma once
// The Linux console sends the same bytes for Left and Ctrl-Left, and for Tab and Shift-Tab.
// It tells its shift state on request (TIOCLINUX 6), so those keys can still be told apart.

#include "platform/key_event.h"

namespace qv {

inline constexpr int kConsoleShift = 1;  // the kernel's KG_SHIFT bit
inline constexpr int kConsoleCtrl = 4;   // KG_CTRL

// The shift keys held now on the Linux console at fd; -1 when fd is no Linux console.
int ConsoleShiftState(int fd);

// The key as the PC would report it with those shift keys held.
KeyEvent WithConsoleModifiers(KeyEvent event, int shiftState);

}  // namespace qv
