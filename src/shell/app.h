#pragma once
// The program as one object: it owns every state struct (the toolkit, the city model, the
// travel settings, the configuration) and runs the start-up sequence and the main loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser_state.h"
#include "context/system_context.h"
#include "database/database_messages.h"
#include "database/travel_settings.h"
#include "engine/engine.h"
#include "engine/loaded_system.h"
#include "manager/manager_host.h"
#include "manager/manager_state.h"
#include "platform/platform.h"
#include "shell/config_file.h"
#include "ui/screen_image.h"
#include "ui/ui.h"

namespace qv {

// The attribute in force when the program started; the exit procedure puts it back.
inline constexpr std::uint8_t kStartAttribute = 0x07;

class App : public DatabaseMessages, public DirectionsHost, public ManagerHost {
 public:
  // parameters: the command line without the program name.
  App(Platform& platform, std::vector<std::string> parameters);

  // The start-up sequence, then one query after another; ends only by a ProgramStop.
  [[noreturn]] void Run();

  // Loads the active system and rebuilds all that depends on it; with readConfig it first
  // reads cfg.trn and handles the command line.
  void LoadSystem(bool readConfig);

  // Runs on every end of the program.
  void RunExitProcedure();

  // DirectionsHost: the directions screen's commands that reach above the engine.
  MainMenuResult RunMainMenu() override;
  void PrintDirections() override;

  // DatabaseMessages: the database's messages in the message box.
  void ShowMessage(std::string_view text) override;
  void ShowNotice(std::string_view text) override;
  void ShowFatalMessage(std::string_view text) override;
  void ShowStatus(std::string_view text) override;
  void ShowStatusWithBlink(std::string_view text, std::string_view blinkingTail) override;
  void ReportNameFileError(int code) override;

  // ManagerHost: what the database manager needs of the shell and the browser.
  void ReloadSystem() override;
  void RunStopNames() override;
  bool HideUserCityChoice() const override;
  WriteResult StoreConfig(SystemSlot system, bool hideUserCityChoice) override;

  Platform& platform;
  Ui ui;
  LoadedSystem loaded;  // the system of config.system, as last loaded
  TravelSettings travel;
  Config config;
  // Live for the whole program, so a copy taken before a reload can be put back after it.
  ScreenImage screenSave;
  ScreenImage fullScreenSave;
  Engine engine{loaded, {ui, travel, platform.Files(), *this}, screenSave};
  BrowserState browser;
  ManagerState manager;

 private:
  // Runs a screen of the browser or the manager over the loaded model (an edit of it).
  void RunScreens(const std::function<void(SystemContext&)>& run);

  void RunManagerAndReload();
  void HandleCommandLine();
  void ChoosePalette();
  void EmptyStopNames();

  std::vector<std::string> parameters_;
};

}  // namespace qv
