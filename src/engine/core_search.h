#pragma once
// The core network search: one line, near stops, two lines, the transfer cache and three
// lines. Sets engine.it.coreKind and coreLegs.

#include "engine/engine.h"

namespace qv {

// Matches both names (which it may rewrite) and searches the core between them. A new
// three-line route is remembered in the transfer cache and "three" is written again.
void SearchCore(Engine& engine, StopName& start, StopName& dest);

// The number of no-turn slots consulted: 5 when none is empty, else the position of the
// last empty slot minus 1.
int NoTurnSlotCount(const GeneralSetup& general);
bool IsNoTurnStop(const GeneralSetup& general, const StopName& name);

}  // namespace qv
