#pragma once
// A city built in code in the context of the browser's and the manager's screens, with the
// scripted platform in the test's own data directory.

#include "context/system_context.h"
#include "platform/scripted_platform.h"
#include "support/city_builder.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/ui.h"

namespace qv {

struct ContextCity {
  explicit ContextCity(const CityBuilder& builder) : city(builder.Build(system.Extension())) {}
  ContextCity(const ContextCity&) = delete;
  ContextCity& operator=(const ContextCity&) = delete;

  TempDir dir;
  mutable ScriptedPlatform platform{dir.path()};
  Ui ui{platform};
  SystemSlot system;
  CityModel city;
  TravelSettings travel;
  RecordingMessages messages;
  SystemContext context{ui, city, travel, platform.Files(), messages, system};
};

}  // namespace qv
