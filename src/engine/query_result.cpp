/*
 * Puts a trip among those shown, so that the list stays ordered from the top and no two trips
 * share a row.
 */
#include "engine/query_result.h"

#include <algorithm>
#include <utility>

namespace qv {

void ShownTrips::Place(ShownTrip trip) {
  std::erase_if(trips_, [&](const ShownTrip& shown) {
    return shown.top <= trip.bottom && trip.top <= shown.bottom;
  });
  // Nothing overlaps the new trip any more, so the first one starting below it marks its place.
  const auto below = std::find_if(trips_.begin(), trips_.end(),
                                  [&](const ShownTrip& shown) { return shown.top > trip.bottom; });
  trips_.insert(below, std::move(trip));
}

}  // namespace qv
