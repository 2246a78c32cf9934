#pragma once
// The main menu over the directions screen: the database manager, the stop browser,
// reversing the query, the three travel switches, About, the choice of system.

#include <functional>
#include <string>

#include "browser/browser_state.h"
#include "engine/engine.h"
#include "ui/screen_image.h"

namespace qv {

// What the menu reaches besides the engine.
struct MainMenuParts {
  Engine& engine;
  BrowserState& browser;
  ScreenImage& fullScreenSave;         // outlives a reload, so the screen comes back after one
  SystemSlot& activeSystem;            // the System item changes it
  std::function<void()> reloadSystem;  // loads the active system, cfg.trn unread
};

// Clears again and go on entry. Reverse sets go and exchange (search now, the names
// swapped); Database sets managerRequested and leaves the sidebar undrawn for the manager.
// The window, attribute and cursor position come back.
void RunMainMenu(MainMenuParts& parts, bool& again, bool& go, bool& exchange);

}  // namespace qv
