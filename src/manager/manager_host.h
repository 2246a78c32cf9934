#pragma once
// What the database manager asks of the program around it: the parts that belong to the
// shell (loading a system with its palette and banner, cfg.trn) and to the stop browser.

#include "database/system_slot.h"
#include "platform/file_system.h"

namespace qv {

class ManagerHost {
 public:
  virtual ~ManagerHost() = default;

  // Loads the active system's files again, cfg.trn unread.
  virtual void ReloadSystem() = 0;

  // The stop browser's menu in its manager form.
  virtual void RunStopNames() = 0;

  virtual bool HideUserCityChoice() const = 0;

  // Replaces cfg.trn naming `system` and the hide setting; only when that worked do both
  // become the program's current values (the active system among them).
  virtual WriteResult StoreConfig(SystemSlot system, bool hideUserCityChoice) = 0;
};

}  // namespace qv
