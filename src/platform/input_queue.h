#pragma once
// Pending input as a queue of key events and mouse reports, shared by the terminal and the
// scripted platform. Mouse reports are taken in one at a time by ReadMouse, so a press and
// its release are two states; keys behind a mouse report wait until it has been taken in.

#include <deque>
#include <variant>

#include "platform/key_event.h"
#include "platform/platform.h"

namespace qv {

struct MouseReport {
  int x = 0;  // driver units
  int y = 0;
  bool left = false;
  bool right = false;
};

class InputQueue {
 public:
  void PushKey(KeyEvent key) { events_.emplace_back(key); }
  void PushMouse(MouseReport report) { events_.emplace_back(report); }

  bool Empty() const { return events_.empty(); }
  bool KeyAtFront() const {
    return !events_.empty() && std::holds_alternative<KeyEvent>(events_.front());
  }
  // Pre: KeyAtFront().
  KeyEvent PopKey();
  // Takes in the mouse report at the front, if any, and gives the resulting state.
  MouseState TakeMouse();
  MouseState mouse() const { return mouse_; }

 private:
  std::deque<std::variant<KeyEvent, MouseReport>> events_;
  MouseState mouse_;
};

}  // namespace qv
