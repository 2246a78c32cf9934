#pragma once
// The database manager: the choice of the system to edit, the menu of the editing screens
// and the question, on leaving, whether the edits are saved.

#include "manager/manager_parts.h"

namespace qv {

// One visit. On every return managerActive is false and the locks are released;
// after Alt-X the program ends once the save question is answered. The caller reloads the
// system afterwards.
void RunManager(ManagerParts& parts);

}  // namespace qv
