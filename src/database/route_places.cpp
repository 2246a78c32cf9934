/*
 * Renumbers the one-byte places of a route's stops, given as a list of record indices. The places
 * to change are checked before the first is written, so a refusal leaves the table as it was.
 */
#include "database/route_places.h"

#include <algorithm>

namespace qv {

bool MakeRoomAtPlace(CityModel& model, std::span<const int> stopList, int placing, int p) {
  auto moves = [&](int k) { return k != placing && model.routeStops[k].place >= p; };
  if (std::any_of(stopList.begin(), stopList.end(),
                  [&](int k) { return moves(k) && model.routeStops[k].place >= kHighestPlace; })) {
    return false;
  }
  for (int k : stopList) {
    if (moves(k)) ++model.routeStops[k].place;
  }
  return true;
}

bool PlaceRouteStop(CityModel& model, std::span<const int> stopList, int k, int p) {
  if (!MakeRoomAtPlace(model, stopList, k, p)) return false;
  model.routeStops[k].place = static_cast<std::uint8_t>(p);
  return true;
}

PlaceShift ShiftPlaces(CityModel& model, std::span<const int> stopList, int from, int amount) {
  const auto first = static_cast<std::size_t>(from - 1);
  auto placeOf = [&](std::size_t i) {
    return static_cast<int>(model.routeStops[stopList[i]].place);
  };
  // The shifted stops keep their spacing, so only the boundary pair is compared, which relies on a
  // list in place order. With places 3 and 5 and from 2, -1 passes, while -2 gives 3 >= 3 and is
  // refused.
  if (amount < 0 && from >= 2 && placeOf(first - 1) >= placeOf(first) + amount) {
    return PlaceShift::kCannotDecrement;
  }
  for (std::size_t i = first; i < stopList.size(); ++i) {
    const int place = placeOf(i) + amount;
    if (place <= 0 || place > kHighestPlace) return PlaceShift::kCannotAdjust;
  }
  for (std::size_t i = first; i < stopList.size(); ++i) {
    model.routeStops[stopList[i]].place = static_cast<std::uint8_t>(placeOf(i) + amount);
  }
  return PlaceShift::kDone;
}

}  // namespace qv
