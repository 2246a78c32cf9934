#pragma once
// The place arithmetic of the route editor: room made for a stop placed between others,
// and the shift of the places from one stop to the end of the route.

#include <span>

#include "database/city_model.h"

namespace qv {

inline constexpr int kHighestPlace = 255;
inline constexpr int kLargestPlaceShift = 20;

// Before the stop `placing` (a record of the list, or 0) takes place p: every other stop of
// the list at p or above moves up by one. Refused (false, nothing changed) when one of them
// is at 255 already.
bool MakeRoomAtPlace(CityModel& model, std::span<const int> stopList, int placing, int p);

// Stop `k` of the list takes place p, room made for it first; false, nothing changed, when
// the room cannot be made. Pre: 1 <= p <= 255.
bool PlaceRouteStop(CityModel& model, std::span<const int> stopList, int k, int p);

enum class PlaceShift {
  kDone,
  kCannotDecrement,  // the stop before `from` would be at or past the first shifted stop
  kCannotAdjust,     // a place would leave 1..255
};

// Moves the places of the list's stops from index `from` (1-based) to the end by `amount`
// (negative: down). Pre: 1 <= from <= list size.
PlaceShift ShiftPlaces(CityModel& model, std::span<const int> stopList, int from, int amount);

}  // namespace qv
