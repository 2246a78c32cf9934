#pragma once
// The main screen's sidebar and the start-up panel that names the active system.

#include "engine/engine.h"

namespace qv {

// A system without a core and without an other network has nothing to search yet.
bool SystemUndefined(const GeneralSetup& general);

// The sidebar at columns 64..80; clears sidebarPending, retryCore, sidebarFresh and
// firstStart.
void DrawSidebar(Engine& engine);

// The box naming the active system and explaining Enter and Escape, then the sidebar.
void ShowStartupPanel(Engine& engine);

}  // namespace qv
