#pragma once
// Button events from the terminal's mouse reports turned into the driver's view: the pointer
// in units of 8 per cell and which buttons are down.

#include <vector>

#include "platform/input_queue.h"

namespace qv {

enum class ButtonEvent { kLeftPressed, kLeftReleased, kRightPressed, kRightReleased };

class MouseButtons {
 public:
  // Pre: column0 and row0 are the 0-based terminal cell of the event. A cell beyond the
  // 80 x 25 screen counts as its nearest edge.
  MouseReport Apply(ButtonEvent event, int column0, int row0);

  // The reports an event makes: a release whose press was never seen (curses reports a
  // quick tap, whose press and release arrive in one read, as the release alone) is a
  // whole click, its press first.
  std::vector<MouseReport> Reports(ButtonEvent event, int column0, int row0);

 private:
  bool left_ = false;
  bool right_ = false;
};

}  // namespace qv
