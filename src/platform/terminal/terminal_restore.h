#pragma once
// Giving the terminal back as it was on every way out: a normal end, exit(), std::terminate,
// the terminating signals (SIGTERM, SIGHUP, SIGQUIT, SIGINT: restore, then end by the signal)
// and the fatal ones (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: restore on an alternate
// stack, then re-raise so the exit status and the core dump stay). The state the handlers
// need is process-wide and lives in this file alone.

#include <string_view>

namespace qv::terminal_restore {

// Pre: called before the terminal is changed. Saves the modes of the terminal (input on
// inFd, output on outFd) and, the first time, installs the handlers. False when inFd is no
// terminal.
bool Arm(int inFd, int outFd);

// The bytes that undo the screen set-up (attributes, mouse reports, keypad mode, cursor,
// alternate screen), written when the program ends without a normal shutdown. Call again
// whenever they change (after a resize).
void SetUndoBytes(std::string_view bytes);

// After a normal end, once curses has undone its own set-up: the saved modes back, unread
// input (late mouse reports) dropped, the handlers disarmed.
void Release();

// Writes the undo bytes, puts the saved modes back and drops unread input; nothing when
// not armed or already restored. Async-signal-safe.
void RestoreNow();

// True once for every run of SIGCONTs since the last call: the screen needs a full redraw.
bool TakeContinued();

}  // namespace qv::terminal_restore
