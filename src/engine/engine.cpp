/*
 * Copies the directions rows of the screen into the engine's saved image, and clears the last
 * query's results before the next.
 */
#include "engine/engine.h"

#include "database/model_access.h"

namespace qv {

void SaveDirectionsScreen(Engine& engine) {
  // Rows 24 and 25 (the entry fields) are not part of the copy.
  ScreenCells copy = engine.screenSave.cells();
  // Two bytes per cell; rows below these keep what screenSave already held.
  constexpr int kRowsBytes = kDirectionsRows * kScreenColumns * 2;
  std::copy_n(engine.context.ui.cells.bytes.begin(), kRowsBytes, copy.bytes.begin());
  engine.screenSave.Save(copy);
}

// The names, coreLegs, otherRouteShown, routeFound and transferCacheGrown keep their values.
void ResetQuery(Engine& engine) {
  Itinerary& it = engine.it;
  it.sameShown = false;
  it.coreKind = 0;
  it.otherLegRecord = {};
  it.mixedFound = false;
  it.retryCore = false;
  it.startInOther = false;
  it.destInOther = false;
  it.cancelled = false;
  it.otherBestCost = kNoCost;
  engine.other.otherTripPending = false;
}

}  // namespace qv
