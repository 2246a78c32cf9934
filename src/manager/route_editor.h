#pragma once
// The other routes editor: one numbered route's stops, places, day and weekday settings
// and limited range.

#include "context/system_context.h"
#include "manager/manager_state.h"

namespace qv {

// Asks for a route number and edits that route until Leave; sets state.routesChanged when
// a route stop was added, changed, deleted or re-placed, or the limited range changed.
// After Alt-X the save question is asked here (state.saveAsked, state.saveAnswer).
void RunRouteEditor(SystemContext& context, ManagerState& state);

}  // namespace qv
