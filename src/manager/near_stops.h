#pragma once
// The core menu's two lists of the general record: near-stop pairs and no-turn stops.

#include "context/system_context.h"

namespace qv {

// "Near Stops": New, a pair to delete, or Exit; until Exit.
void EditNearStops(SystemContext& context);

// "No Turn": the same for the no-turn stops; `selected` stays from one showing to the next.
void EditNoTurnStops(SystemContext& context, int& selected);

}  // namespace qv
