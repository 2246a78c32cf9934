#pragma once
// The removal of a user system. It takes effect on disk only when the manager is left with
// a save: until then the system can be rebuilt in the same visit.

#include <string>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv {

// Erases the system's transfer cache, writes the six work files empty (so a save erases
// the data files) and empties the model as a fresh system. The non-core name file stays:
// routes rebuilt in this visit may name stops in it.
void RemoveSystem(CityModel& model, FileSystem& files, const std::string& extension);

}  // namespace qv
