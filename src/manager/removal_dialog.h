#pragma once
// The manager's Remove item: the warning screen and two confirmations before a user system
// is emptied. The built-in city cannot be removed.

#include "manager/manager_parts.h"

namespace qv {

void RunRemovalDialog(ManagerParts& parts);

}  // namespace qv
