#pragma once
// The key loop of the two route screens: help and noting a stop keep the screen, any other
// key leaves it, Alt-X ends the program.

#include "browser/browser_state.h"
#include "context/system_context.h"

namespace qv {

// noteRow: the row whose columns 5-20 hold the screen's F2 label.
void RunRouteScreenKeys(SystemContext& context, BrowserState& browser, int noteRow);

}  // namespace qv
