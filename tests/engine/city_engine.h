#pragma once
// An Engine over a city built in code, with the program's other parts real and the test's
// own data directory (a search that remembers a route writes "three" there).

#include <string>

#include "engine/engine.h"
#include "platform/scripted_platform.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/screen_image.h"
#include "ui/ui.h"

namespace qv {

struct CityEngine {
  explicit CityEngine(const CityBuilder& builder) : city(builder.Build(system.Extension())) {}
  CityEngine(const CityEngine&) = delete;
  CityEngine& operator=(const CityEngine&) = delete;

  TempDir dir;
  ScriptedPlatform platform{dir.path()};
  Ui ui{platform};
  SystemSlot system;
  CityModel city;
  TravelSettings travel;
  RecordingMessages messages;
  SystemContext context{ui, city, travel, platform.Files(), messages, system};
  ScreenImage screenSave;
  Engine engine{context, screenSave};
};

}  // namespace qv
