#pragma once
// Loading one system from its eight data files. Two calls, because the shell draws its
// palette, title screen and loading banner between them. Both start from empty tables, so
// nothing of the previous system survives. No file is trusted: what a damaged file would
// make unsafe is repaired in memory and the damaged files are named in one message at the
// end of LoadOtherData.

#include <string>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "database/travel_settings.h"
#include "platform/file_system.h"

namespace qv {

// "general", "three", "direct", "norton", the derived values, "subway"; sets ignoreCore.
void LoadCoreData(CityModel& model, const FileSystem& files, const std::string& extension,
                  TravelSettings& travel, DatabaseMessages& messages);

// "ralph", "alice" (with DayOnlyRoute and the route texts cut to 3 characters), "cramdon";
// then the repairs of the route stops and the report of the load's damage.
// Pre: LoadCoreData has loaded the same system.
void LoadOtherData(CityModel& model, const FileSystem& files, const std::string& extension,
                   DatabaseMessages& messages);

// The one message that names the damaged files, at most 28 characters.
std::string DamageMessage(const std::vector<std::string>& damagedFiles);

}  // namespace qv
