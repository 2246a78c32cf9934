#include "engine/search_primitives.h"

#include "database/model_access.h"
#include "engine/route_rules.h"

namespace qv {

bool SearchPrimitives::IsCoreName(std::string_view name) const {
  return index_ ? index_->core.IdOf(name) != 0 : IsCoreStopName(city_, name);
}

int SearchPrimitives::FirstIndex(int line, const StopName& name, int id) const {
  if (index_) return index_->core.firstIndex[Slot(id)][line];
  for (int k = 1; k <= LineStopsInUse(city_, line); ++k) {
    if (city_.coreStopNames[line][k] == name) return k;
  }
  return 0;
}

OneChangeTrip SearchPrimitives::CheapestChange(const StopName& from, int fromId, const StopName& to,
                                               int toId) const {
  return index_ ? CheapestOneChange(city_, index_->core, fromId, toId)
                : CheapestOneChange(city_, from, to);
}

bool SearchPrimitives::Usable(int k) const {
  if (!usable_.empty()) return usable_[Slot(k)] != 0;
  return index_ ? RouteUsableIndexed(*index_, city_, travel_, k) : RouteUsable(city_, travel_, k);
}

bool SearchPrimitives::SameRoute(int a, int b) const {
  return index_ ? index_->routes.routeOf[Slot(a)] == index_->routes.routeOf[Slot(b)]
                : qv::SameRoute(city_, a, b);
}

bool SearchPrimitives::SameName(int a, int b) const {
  return index_ ? index_->routes.nameOf[Slot(a)] == index_->routes.nameOf[Slot(b)]
                : RouteStopName(city_, a) == RouteStopName(city_, b);
}

bool SearchPrimitives::ReachesCore(int k) const {
  return index_ ? index_->routes.coreReach[Slot(k)] : CoreReach(city_, k);
}

void SearchPrimitives::RememberUsable() {
  if (!index_) return;
  usable_.assign(Slot(city_.routeStopCount + 1), 0);
  for (int k = 1; k <= city_.routeStopCount; ++k) {
    usable_[Slot(k)] = RouteUsableIndexed(*index_, city_, travel_, k) ? 1 : 0;
  }
}

}  // namespace qv
