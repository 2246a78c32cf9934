#pragma once
// An Engine over a loaded system built in code, with the program's other parts real and the
// test's own data directory (a search that remembers a route writes "three" there). The keys come
// from a script (CityEngine), or every wait for one is answered at once as on the command
// line (HeadlessCityEngine).

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/loaded_system.h"
#include "engine/query_driver.h"
#include "platform/headless_platform.h"
#include "platform/key_event.h"
#include "platform/scripted_platform.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/screen_image.h"
#include "ui/ui.h"

namespace qv {

template <typename PlatformType>
struct BasicCityEngine {
  explicit BasicCityEngine(const CityBuilder& builder)
      : BasicCityEngine(builder.Build(SystemSlot().Extension())) {}
  // A model loaded or edited elsewhere.
  explicit BasicCityEngine(CityModel model) {
    loaded.Replace(std::move(model), system);
    ResetAfterLoad(engine);
  }
  // Loads the system's files from the test's directory as the program does.
  const LoadReport& Load() { return LoadForQueries(loaded, engine, system); }
  BasicCityEngine(const BasicCityEngine&) = delete;
  BasicCityEngine& operator=(const BasicCityEngine&) = delete;

  TempDir dir;
  PlatformType platform{dir.path()};
  Ui ui{platform};
  SystemSlot system;
  LoadedSystem loaded;
  // No one else holds the loaded tables, so the model stays where it is.
  const CityModel& city = loaded.city();
  TravelSettings travel;
  RecordingMessages messages;
  ScreenImage screenSave;
  Engine engine{loaded, {ui, travel, platform.Files(), messages}, screenSave};
};

// The command line's platform for any number of queries: every wait for a key is answered
// with Escape, with no limit on how many.
class AnsweringPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  KeyEvent ReadKey() override { return Ordinary(key::kEscape); }
};

using CityEngine = BasicCityEngine<ScriptedPlatform>;
using HeadlessCityEngine = BasicCityEngine<AnsweringPlatform>;

}  // namespace qv
