#pragma once
// What the screens around the directions work on: the screen toolkit, the active system and
// its city model, the traveller's settings, the data directory and the way the database
// speaks. The browser and the database manager take this context and nothing wider; the
// App builds it over the model of its LoadedSystem for as long as they run (an Edit of
// the loaded system, so the search index is built again when they return).

#include "database/city_model.h"
#include "database/database_messages.h"
#include "database/system_slot.h"
#include "database/travel_settings.h"
#include "platform/file_system.h"
#include "ui/ui.h"

namespace qv {

struct SystemContext {
  Ui& ui;
  CityModel& city;
  TravelSettings& travel;
  FileSystem& files;
  DatabaseMessages& messages;
  SystemSlot& activeSystem;  // the system the city model was loaded from
};

}  // namespace qv
