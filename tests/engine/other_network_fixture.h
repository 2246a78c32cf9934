#pragma once
// An Engine over a small crafted city on the scripted platform, for the tests of the other
// network and mixed searches and their directions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/model_access.h"
#include "database/stop_names.h"
#include "engine/engine.h"
#include "engine/loaded_system.h"
#include "engine/query_driver.h"
#include "platform/scripted_platform.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"
#include "ui/ui.h"

namespace qv {

class OtherNetworkTest : public ::testing::Test {
 protected:
  void Use(const CityBuilder& builder) {
    loaded.Replace(builder.Build());
    ResetAfterLoad(engine);
  }

  // What matching leaves for an end found among the route stops.
  void PlaceEnds(std::string_view start, std::string_view dest) {
    const StopRun from = FindStopRun(city, start, true, messages);
    const StopRun to = FindStopRun(city, dest, true, messages);
    engine.it.startInOther = from.found;
    engine.it.destInOther = to.found;
    engine.it.startOtherRecord = static_cast<std::int16_t>(from.found ? from.index : 0);
    engine.it.destOtherRecord = static_cast<std::int16_t>(to.found ? to.index : 0);
  }

  // The record of route `route` at stop `stop`; 0 when there is none.
  int Record(std::string_view stop, std::string_view route) const {
    for (int k = 1; k <= city.routeStopCount; ++k) {
      if (RouteStopName(city, k) == stop && city.routeStops[k].routeText == route) return k;
    }
    return 0;
  }

  std::string RouteOf(int k) const { return k == 0 ? "-" : city.routeStops[k].routeText.str(); }
  std::string StopOf(int k) const { return k == 0 ? "-" : RouteStopName(city, k).str(); }

  // Every cell 'x' in yellow on blue, so whatever a panel leaves alone shows.
  void FillScreen() {
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) ui.cells.Put(column, row, 'x', 0x1E);
    }
  }

  // Columns 2..62 of a row (inside the panel frame), frame lines as '-' and '|', the
  // search marker as '#', trailing blanks and frame lines dropped.
  std::string PanelLine(int row) const {
    std::string text;
    for (int column = 2; column <= 62; ++column) {
      const std::uint8_t ch = ui.cells.Char(column, row);
      text += ch == 196 ? '-' : ch == 179 ? '|' : ch == 255 ? '#' : static_cast<char>(ch);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '-')) text.pop_back();
    return text;
  }
  std::vector<std::string> PanelLines(int first, int last) const {
    std::vector<std::string> lines;
    for (int row = first; row <= last; ++row) lines.push_back(PanelLine(row));
    return lines;
  }

  // screenSave holds rows 1..23 as they are on the screen, characters and colours.
  bool PanelSaved() const {
    const auto& saved = screenSave.cells().bytes;
    return std::equal(saved.begin(), saved.begin() + 23 * kScreenColumns * 2,
                      ui.cells.bytes.begin());
  }

  TempDir dir;
  ScriptedPlatform platform{dir.path()};
  Ui ui{platform};
  LoadedSystem loaded;
  // No one else holds the loaded tables, so the model stays where it is.
  const CityModel& city = loaded.city();
  TravelSettings travel;
  FileSystem files{dir.path()};
  RecordingMessages messages;
  ScreenImage screenSave;
  Engine engine{loaded, {ui, travel, files, messages}, screenSave};
};

}  // namespace qv
