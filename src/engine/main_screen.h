#pragma once
// The main screen's sidebar and the start-up panel that names the active system.

#include <string>

#include "engine/engine.h"

namespace qv {

// A system without a core and without an other network has nothing to search yet.
bool SystemUndefined(const GeneralSetup& general);

// A core network named, with lines, and some line with stops: the one the traveller may
// leave out of the searches.
bool CoreHasStops(const CityModel& city);

// Rows 17 to 19 of the sidebar: "Daytime" or "Nightime", " Weekend", and "Ignore" above
// the core's name, each where it applies; the main menu shows them beside itself too.
// Pre: the window is the whole screen.
void DrawTravelSwitches(Engine& engine);

// The sidebar at columns 64..80; clears sidebarPending, retryCore, sidebarFresh and
// firstStart.
void DrawSidebar(Engine& engine);

// The label of a user system that has no name yet; the built-in city always has one.
std::string UnnamedSystemLabel(SystemSlot system);

// The box naming the active system and explaining Enter and Escape, then the sidebar.
void ShowStartupPanel(Engine& engine);

}  // namespace qv
