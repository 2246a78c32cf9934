#pragma once
// The browser menu and its route screens: the stops of a core line, and of a numbered route.

#include "browser/browser_state.h"
#include "context/system_context.h"

namespace qv {

// leave: true only when Exit (or Escape) ends the traveller's five-item menu. Inside the
// manager the three-item menu of the two name lists.
void RunStopBrowser(SystemContext& context, BrowserState& browser, bool& leave);

void ShowCoreRoute(SystemContext& context, BrowserState& browser);
void ShowRouteStops(SystemContext& context, BrowserState& browser, int menuWidth);

// Draws the numbered two-column list of the line's stops; reads no key.
// Pre: 1 <= line <= lineCount.
void ShowCoreLineStops(SystemContext& context, int line);

}  // namespace qv
