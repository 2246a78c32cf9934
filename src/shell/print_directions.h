#pragma once
// Alt-P on the directions screen: the directions area, as plain text, to the printer.

#include "engine/engine.h"

namespace qv {

// Prints a heading, the 23 rows of the directions area 12 columns in, and a form feed.
// Nothing is sent (the printer is not opened) when the area is empty or the system is
// undefined. A failed write after the heading, or a printer that reports a failure when it
// is closed (a spooler's exit status), shows "Printer not ready".
void PrintDirections(Engine& engine);

}  // namespace qv
