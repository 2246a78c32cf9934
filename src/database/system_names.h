#pragma once
// The names the systems on disk give themselves, for the menus that offer them.

#include <optional>
#include <string>

#include "database/system_slot.h"
#include "platform/file_system.h"

namespace qv {

// The system name in the general file of `system`, when it has 2 to 24 characters; nothing
// when the file cannot be read or names no system (an unused user system).
std::optional<std::string> StoredSystemName(const FileSystem& files, SystemSlot system);

}  // namespace qv
