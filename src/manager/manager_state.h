#pragma once
// What the database manager keeps while an operator edits a system. The App owns one; the
// manager's screens read and write it. Everything but the lock is reset on every entry.

#include "platform/file_lock.h"

namespace qv {

struct ManagerState {
  bool menuUsed = false;         // an item other than Exit was chosen: leaving asks to save
  bool routesChanged = false;    // the other network changed and is not yet rewritten
  bool saveAsked = false;        // the save question was answered inside a screen after Alt-X
  bool saveAnswer = false;       // that answer, true = save
  bool databaseRemoved = false;  // a removal was confirmed during this visit
  int menuChoice = 1;            // the main menu's item, kept between menu cycles
  // The system being edited and the work files (one set serves every system), locked
  // against a second operator from the choice until the manager is left.
  FileLock systemLock;
  FileLock workFilesLock;
};

}  // namespace qv
