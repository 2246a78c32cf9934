#pragma once
// " Save changes to database? ": the question that decides, on leaving the manager,
// whether the work files become the system's data files.

#include "manager/manager_state.h"
#include "ui/ui.h"

namespace qv {

// True for Y or y (or a click on the Yes button), false for N or n (or the No button);
// every other key and click is ignored. removalLines: the warning that a removed system
// goes when the answer is yes.
bool AskSaveChanges(Ui& ui, bool removalLines);

// The same question asked where Alt-X was pressed inside a screen that must settle its own
// edits first (the route editor): the answer goes to state.saveAsked and state.saveAnswer,
// and the quit request stays so that the screens go on unwinding.
void AskSaveOnQuit(Ui& ui, ManagerState& state);

}  // namespace qv
