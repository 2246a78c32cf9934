#pragma once
// Mixed trips: other-network rides to and from the core, with the core part between.
// Side 1 is the start (otherLegRecord 1 and 2, feeder 5 and 6), side 3 the destination
// (otherLegRecord 3 and 4, feeder 7 and 8).

#include "engine/engine.h"

namespace qv {

// May rewrite start and dest to the core stops where the trip enters and leaves the core;
// sets engine.it.mixedFound, retryCore, cancelled and otherLegRecord.
void MixedSearch(Engine& engine, StopName& start, StopName& dest);

// The cost in core stops between two core stop names (numbered aId and bId) with at most
// one change; 10000 when they are not joined so.
int CoreCost(const SearchPrimitives& form, const StopName& a, int aId, const StopName& b, int bId);

// The steps of the walk over one side, each a cancellation point (engine.it.cancelled).
// Both answer false when the walk is exhausted.
// NextRunRecord: otherLegRecord[side] to the next record of its run; [side + 1] becomes 0.
bool NextRunRecord(Engine& engine, int side);
// NextCoreStop: otherLegRecord[side + 1] to the next core stop of [side]'s route, in ring
// order from [side] itself (a boarding record that is a core stop comes first, unless the
// core is ignored).
bool NextCoreStop(Engine& engine, int side);

}  // namespace qv
