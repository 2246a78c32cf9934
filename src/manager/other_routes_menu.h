#pragma once
// "III. Other Routes": the menu of the other network's editor, route colours and hiding.

#include "context/system_context.h"
#include "manager/manager_state.h"

namespace qv {

// Draws the other-routes screen and runs its menu; choice is the item picked (7 for
// Escape), starting from its value.
void ShowOtherRoutesMenu(SystemContext& context, int& choice);

// The menu again after each item until "Back to main menu" or a quit.
void RunOtherRoutesLoop(SystemContext& context, ManagerState& state);

}  // namespace qv
