#include "engine/search_primitives.h"

namespace qv {

void SearchPrimitives::RememberUsable() {
  if (!index_) return;
  usable_.assign(Slot(city_.routeStopCount + 1), 0);
  for (int k = 1; k <= city_.routeStopCount; ++k) {
    usable_[Slot(k)] = RouteUsableIndexed(*index_, city_, travel_, k) ? 1 : 0;
  }
}

}  // namespace qv
