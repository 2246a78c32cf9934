#pragma once
// The main screen's sidebar and the start-up panel that names the active system.

#include "engine/engine.h"

namespace qv {

// Rows 17 to 19 of the sidebar: "Daytime" or "Nightime", " Weekend", and "Ignore" above
// the core's name, each where it applies; the main menu shows them beside itself too.
// Pre: the window is the whole screen.
void DrawTravelSwitches(Engine& engine);

// The sidebar at columns 64..80; clears sidebarPending, retryCore, sidebarFresh and
// firstStart.
void DrawSidebar(Engine& engine);

// The box naming the active system and explaining Enter and Escape, then the sidebar.
void ShowStartupPanel(Engine& engine);

}  // namespace qv
