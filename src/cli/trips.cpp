/*
 * Keeps a list of the panels still visible, ordered by row, and files each ride under the panel
 * drawn last. A new panel first removes the ones it covers, together with their rides.
 */
#include "cli/trips.h"

#include <algorithm>

namespace qv {

void ShownTrips::PanelDrawn(int top, int bottom) {
  // Both ends count: a panel on rows 5 to 10 goes when one is drawn on 10 to 12.
  std::erase_if(
      panels_, [&](const ShownPanel& panel) { return panel.top <= bottom && top <= panel.bottom; });
  const auto below = std::find_if(panels_.begin(), panels_.end(),
                                  [&](const ShownPanel& panel) { return panel.top > bottom; });
  const auto drawn = panels_.insert(below, ShownPanel{top, bottom, {}});
  current_ = static_cast<std::size_t>(drawn - panels_.begin());
}

void ShownTrips::CoreRide(int line, int from, int to) {
  Add(ShownRide{.core = true, .line = line, .from = from, .to = to});
}

void ShownTrips::OtherRide(int board, int alight) {
  Add(ShownRide{.board = board, .alight = alight});
}

void ShownTrips::Add(const ShownRide& ride) {
  // The directions always draw their panel before the first ride.
  if (current_ < panels_.size()) panels_[current_].rides.push_back(ride);
}

}  // namespace qv
