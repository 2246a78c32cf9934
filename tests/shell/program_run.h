#pragma once
// One program run in its own directory on the scripted platform: the whole App from the
// title screen on, driven by the script.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_stop.h"
#include "platform/scripted_platform.h"
#include "shell/app.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace qv {

struct ProgramRun {
  explicit ProgramRun(std::vector<std::string> parameters = {})
      : platform(dir.path()), app(platform, std::move(parameters)) {
    // The help file the build made; the program finds it in its directory.
    std::filesystem::copy_file(QV_RUN_DIR "/tran.hlp", dir.File("tran.hlp"));
  }

  // The exit code when the program ended, nullopt when the script ran out first.
  std::optional<int> Run() {
    try {
      app.Run();
    } catch (const ProgramStop& stop) {
      return stop.exitCode;
    } catch (const ScriptExhausted&) {
    }
    return std::nullopt;
  }
  std::string Text(int column, int row, int length) const {
    return ScreenText(app.ui.cells, column, row, length);
  }

  TempDir dir;
  ScriptedPlatform platform;
  App app;
};

}  // namespace qv
