#pragma once
// The database manager: the choice of the system to edit, the menu of the editing screens
// and the question, on leaving, whether the edits are saved.

#include "context/system_context.h"
#include "manager/manager_host.h"
#include "manager/manager_state.h"
#include "ui/screen_image.h"

namespace qv {

struct ManagerParts {
  SystemContext& context;
  ManagerState& state;
  ManagerHost& host;
  ScreenImage& fullScreenSave;
};

// One visit. On every return managerActive is false and the locks are released;
// after Alt-X the program ends once the save question is answered. The caller reloads the
// system afterwards.
void RunManager(ManagerParts& parts);

}  // namespace qv
