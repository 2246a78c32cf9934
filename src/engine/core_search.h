#pragma once
// The core network search: one line, near stops, two lines, the transfer cache and three
// lines. Sets engine.it.coreKind and coreLegs.

#include "engine/engine.h"

namespace qv {

// Matches both names (which it may rewrite) and searches the core between them. A new
// three-line route is remembered in the transfer cache and "three" is written again.
void SearchCore(Engine& engine, StopName& start, StopName& dest);

}  // namespace qv
