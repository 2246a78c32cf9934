#pragma once
// The general setup's questions, one after another, each beside its help panel.

#include "database/records.h"
#include "ui/ui.h"

namespace qv {

// Asks for the system name and which systems there are, with their names and letters,
// changing `general` as each answer comes. Returns false when an empty answer, Escape or a
// quit ended the questions early (the answers given so far stay).
bool AskGeneralQuestions(Ui& ui, GeneralSetup& general);

}  // namespace qv
