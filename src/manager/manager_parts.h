#pragma once
// What every step of a manager visit works on: the system, the manager's own state, the
// program around it and the screen as the visit found it.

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

}  // namespace qv
