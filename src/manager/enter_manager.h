#pragma once
// Entering the manager once the system is chosen: its files are made ready, it is loaded
// again and the route work files are written.

#include "manager/manager_parts.h"

namespace qv {

void EnterManager(ManagerParts& parts);

}  // namespace qv
