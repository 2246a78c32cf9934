/*
 * Lets a test drive the manager's screens from a scripted keyboard and mouse, then read back the
 * screen cells, the city tables and the files written. The fixture joins one manager state, one
 * host and the base's context into the parts that RunManager takes. The host works through
 * references to the same city, files and current system that the test sees, so a reload or a
 * stored choice shows there at once. Keys are queued on the platform before a run, and checks
 * follow it.
 */
#pragma once
// The manager's screens over a city built in code, in the test's own data directory, with
// a host that loads systems from there and writes cfg.trn as the shell does.

#include <optional>
#include <string>
#include <vector>

#include "database/load_system.h"
#include "manager/run_manager.h"
#include "platform/program_stop.h"
#include "platform/scripted_platform.h"
#include "shell/config_file.h"
#include "support/city_builder.h"
#include "support/context_city.h"
#include "support/recording_messages.h"
#include "support/screen_runs.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace qv {

class TestHost : public ManagerHost {
 public:
  TestHost(const Ui& ui, CityModel& city, FileSystem& files, SystemSlot& system,
           DatabaseMessages& messages)
      : ui_(ui), city_(city), files_(files), system_(system), messages_(messages) {}

  void ReloadSystem() override {
    ++reloads;
    LoadSystemFiles(city_, files_, system_.Extension(), messages_);
  }
  void RunStopNames() override {
    ++stopNameVisits;
    stopNamesTopic = ui_.helpTopic;
  }
  bool HideUserCityChoice() const override { return hide; }
  // The slot and the hide flag change after a good write alone; a failed one leaves both as they
  // were.
  WriteResult StoreConfig(SystemSlot system, bool hideUserCityChoice) override {
    const WriteResult result = WriteConfig(files_, Config{true, system, hideUserCityChoice});
    if (result.ok()) {
      system_ = system;
      hide = hideUserCityChoice;
    }
    return result;
  }

  bool hide = false;
  int reloads = 0;
  int stopNameVisits = 0;
  int stopNamesTopic = 0;  // the help topic while the browser ran

 private:
  const Ui& ui_;
  CityModel& city_;
  FileSystem& files_;
  SystemSlot& system_;
  DatabaseMessages& messages_;
};

struct ManagerFixture : ContextCity {
  explicit ManagerFixture(const CityBuilder& builder = CityBuilder()) : ContextCity(builder) {
    ui.input.mousePresent = platform.MouseReset();
  }
  // The host holds references to members of this object, so a copy's host would still act on the
  // first fixture.
  ManagerFixture(const ManagerFixture&) = delete;
  ManagerFixture& operator=(const ManagerFixture&) = delete;

  std::string Text(int column, int row, int length) const {
    return ScreenText(ui.cells, column, row, length);
  }
  // Trailing blanks are cut. If all 28 cells are blank, find_last_not_of gives npos, and npos + 1
  // wraps to 0, so the result is an empty string.
  std::string Message() const {
    std::string text = Text(27, 11, 28);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::vector<std::uint8_t> FileBytes(const std::string& name) const {
    return platform.Files().Read(name).bytes;
  }

  // The order counts: host and parts are initialised from members declared before them, so parts
  // must stay last.
  ManagerState state;
  TestHost host{ui, city, platform.Files(), system, messages};
  ScreenImage fullScreenSave;
  ManagerParts parts{context, state, host, fullScreenSave};
};

}  // namespace qv
