#pragma once
// The rides of the directions that the hidden screen still shows at the end of a query,
// panel by panel from the top: a one-ride box of the other search above a core trip, or
// one panel over the whole directions area.

#include <vector>

#include "engine/engine.h"

namespace qv {

struct ShownRide {
  bool core = false;
  int line = 0;  // core: the line and its stop indexes
  int from = 0;
  int to = 0;
  int board = 0;  // other: the route-stop records
  int alight = 0;
};

struct ShownPanel {
  int top = 0;
  int bottom = 0;
  std::vector<ShownRide> rides;
};

class ShownTrips : public RideListener {
 public:
  void PanelDrawn(int top, int bottom) override;
  void CoreRide(int line, int from, int to) override;
  void OtherRide(int board, int alight) override;

  // Top to bottom.
  const std::vector<ShownPanel>& panels() const { return panels_; }

 private:
  void Add(const ShownRide& ride);

  std::vector<ShownPanel> panels_;
  std::size_t current_ = 0;  // the panel drawn last, which the rides go to
};

}  // namespace qv
