/*
 * Remembers which buttons are down between events, so that each report carries the state of both
 * buttons along with the pointer position.
 */
#include "platform/terminal/mouse_events.h"

#include <algorithm>

#include "platform/screen_cells.h"

namespace qv {

namespace {
constexpr int kUnitsPerCell = 8;
}

MouseReport MouseButtons::Apply(ButtonEvent event, int column0, int row0) {
  switch (event) {
    case ButtonEvent::kLeftPressed:
      left_ = true;
      break;
    case ButtonEvent::kLeftReleased:
      left_ = false;
      break;
    case ButtonEvent::kRightPressed:
      right_ = true;
      break;
    case ButtonEvent::kRightReleased:
      right_ = false;
      break;
  }
  // Column 79, row 24 gives 632, 192; column 100 is first pulled back to 79 and gives 632 too.
  const int column = std::clamp(column0, 0, kScreenColumns - 1);
  const int row = std::clamp(row0, 0, kScreenRows - 1);
  return MouseReport{column * kUnitsPerCell, row * kUnitsPerCell, left_, right_};
}

std::vector<MouseReport> MouseButtons::Reports(ButtonEvent event, int column0, int row0) {
  std::vector<MouseReport> reports;
  // Must run before the release is applied: it sets left_, which the release below clears again,
  // giving two reports.
  if (event == ButtonEvent::kLeftReleased && !left_) {
    reports.push_back(Apply(ButtonEvent::kLeftPressed, column0, row0));
  }
  if (event == ButtonEvent::kRightReleased && !right_) {
    reports.push_back(Apply(ButtonEvent::kRightPressed, column0, row0));
  }
  reports.push_back(Apply(event, column0, row0));
  return reports;
}

}  // namespace qv
