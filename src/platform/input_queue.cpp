/*
 * Hands out keys and mouse reports strictly from the front of one queue.
 */
#include "platform/input_queue.h"

namespace qv {

KeyEvent InputQueue::PopKey() {
  KeyEvent key = std::get<KeyEvent>(events_.front());
  events_.pop_front();
  return key;
}

MouseState InputQueue::TakeMouse() {
  if (!events_.empty()) {
    if (const auto* report = std::get_if<MouseReport>(&events_.front())) {
      mouse_ = MouseState{report->x, report->y, report->left, report->right};
      events_.pop_front();
    }
  }
  // With a key in front or nothing queued, the last state repeats.
  return mouse_;
}

}  // namespace qv
