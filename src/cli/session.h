#pragma once
// One system loaded for the command line, and the engine that answers its queries on a
// screen nobody sees. The loads are the start-up's own; the title screen, its directory
// check and the loading banner belong to the full screen and do not run.

#include <ostream>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/loaded_system.h"
#include "platform/headless_platform.h"
#include "ui/screen_image.h"
#include "ui/ui.h"

namespace qv {

class CommandSession : public DatabaseMessages {
 public:
  // directory: the data directory.
  CommandSession(std::string directory, SystemSlot system, std::ostream& err);
  CommandSession(const CommandSession&) = delete;
  CommandSession& operator=(const CommandSession&) = delete;

  // Loads the system. False when it cannot be used: a file could not be read or nothing
  // is defined; the reasons are then on err. A repaired file is only noted there.
  bool Load();
  // False when the files loaded define no system (as where none of them exists).
  bool SystemDefined() const;

  const CityModel& city() const { return loaded.city(); }

  HeadlessPlatform platform;
  Ui ui{platform};
  SystemSlot system;  // the one Load loads
  LoadedSystem loaded;
  TravelSettings travel;
  ScreenImage screenSave;
  Engine engine{loaded, {ui, travel, platform.Files(), *this}, screenSave};

 private:
  // DatabaseMessages: what the loads and the searches say goes to err.
  void ShowMessage(std::string_view text) override;
  void ShowFatalMessage(std::string_view text) override;
  void ShowStatus(std::string_view) override {}
  void ReportNameFileError(int code) override;

  std::ostream& err_;
};

}  // namespace qv
