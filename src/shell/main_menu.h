#pragma once
// The main menu over the directions screen: the database manager, the stop browser,
// reversing the query, the three travel switches, About, the choice of system.

#include <functional>
#include <string>

#include "browser/browser_state.h"
#include "context/system_context.h"
#include "engine/engine.h"
#include "ui/screen_image.h"

namespace qv {

// Runs a screen of the stop browser in the context of the loaded system's model.
using BrowserScreenRunner = std::function<void(const std::function<void(SystemContext&)>&)>;

// What the menu reaches besides the engine.
struct MainMenuParts {
  Engine& engine;
  BrowserState& browser;
  ScreenImage& fullScreenSave;         // outlives a reload, so the screen comes back after one
  BrowserScreenRunner runBrowser;      // the System item changes the context's active system
  std::function<void()> reloadSystem;  // loads the active system, cfg.trn unread
};

// Returns what was chosen: Reverse searches now with the names swapped; Database leaves the
// sidebar undrawn for the manager, which the caller runs. The window, attribute and cursor
// position come back.
// A stop noted in the browser comes back with the choice.
MainMenuResult RunMainMenu(MainMenuParts& parts);

}  // namespace qv
