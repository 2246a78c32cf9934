#pragma once
// What every screen of the program works on: the screen toolkit, the active system and its
// city model, the traveller's settings, the data directory and the way the database speaks.
// The App (or the command line's session) owns all of it; the searches, the browser and the
// manager take this context and nothing wider.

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
