#pragma once
// " I   General": names the city system and decides which transit systems it has; once
// locked, the names stay and the Core and Other editors open.

#include "context/system_context.h"

namespace qv {

// Edits the general record in memory and writes "general.out" when the questions end or
// the setup is locked. Escape at the option panel undoes every change since the screen
// opened. On return the window is the whole screen.
void RunGeneralSetup(SystemContext& context);

}  // namespace qv
