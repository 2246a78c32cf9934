#pragma once
// ncursesw without its function-like macros, which would clash with C++ names such as
// erase, clear, move and timeout. Include this instead of <curses.h>.

#define NCURSES_NOMACROS
#include <curses.h>
