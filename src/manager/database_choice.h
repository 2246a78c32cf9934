#pragma once
// "Choose Database": the manager's first screen. It picks the system to edit (and locks it
// against a second operator), refreshes the built-in city and sets whether travellers may
// choose a city.

#include "manager/manager_parts.h"

namespace qv {

// The name of the lock file beside a system's data files.
std::string SystemLockFileName(SystemSlot system);

// The lock file of the work files, which all systems share.
inline constexpr std::string_view kWorkFilesLockName = "inuse.wrk";

// Returns exitManager: true when the operator chose Exit or cfg.trn could not be written;
// false when a system was chosen, it and the work files locked, and made the active one.
bool ChooseDatabase(ManagerParts& parts);

}  // namespace qv
