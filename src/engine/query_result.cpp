/*
 * Keeps the recorded trips in step with the screen: a new panel replaces those sharing a row with
 * it and receives the legs written next.
 */
#include "engine/query_result.h"

#include <algorithm>

namespace qv {

void ShownTrips::PanelDrawn(int top, int bottom) {
  std::erase_if(trips_,
                [&](const ShownTrip& trip) { return trip.top <= bottom && top <= trip.bottom; });
  // Inserting before the first lower panel keeps trips_ ordered top to bottom.
  const auto below = std::find_if(trips_.begin(), trips_.end(),
                                  [&](const ShownTrip& trip) { return trip.top > bottom; });
  const auto drawn = trips_.insert(below, ShownTrip{top, bottom, {}});
  current_ = static_cast<std::size_t>(drawn - trips_.begin());
}

void ShownTrips::LegWritten(const TripLeg& leg) {
  // With no trip recorded, the leg is dropped.
  if (current_ < trips_.size()) trips_[current_].legs.push_back(leg);
}

}  // namespace qv
