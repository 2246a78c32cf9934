#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

#include "platform/terminal/curses_api.h"
#include "platform/terminal/linux_console.h"

namespace qv {

namespace {

constexpr short kHangUp = POLLHUP | POLLERR | POLLNVAL;

// poll's answer for standard input after waiting up to timeoutMs; 0 for nothing, -1 when
// a signal came.
short PollInput(int timeoutMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&input, 1, timeoutMs);
  if (ready < 0) return -1;
  return ready == 0 ? 0 : input.revents;
}

// Pre: curses has just found nothing to read. Readable with no bytes waiting means end of
// input; a terminal that has hung up says so itself.
bool AtEndOfInput() {
  const short revents = PollInput(0);
  if (revents <= 0) return false;
  if ((revents & kHangUp) != 0) return true;
  int waiting = 0;
  return ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0;
}

}  // namespace

TerminalInput::TerminalInput(RuntimeKeys runtimeKeys, bool linuxConsole)
    : decoder_(std::move(runtimeKeys)), linuxConsole_(linuxConsole) {}

InputEvents TerminalInput::Pump(InputQueue& queue, int timeoutMs) {
  InputEvents events;
  if (Drain(queue, events)) return events;
  if (timeoutMs > 0) {
    const short revents = PollInput(timeoutMs);
    if (revents <= 0) return events;  // time is up, or a signal for the caller to look at
    if (Drain(queue, events)) return events;
  }
  events.lost = AtEndOfInput();
  return events;
}

bool TerminalInput::Drain(InputQueue& queue, InputEvents& events) {
  bool any = false;
  wint_t value = 0;
  for (int result; (result = wget_wch(stdscr, &value)) != ERR;) {
    any = true;
    if (result == KEY_CODE_YES && (value == KEY_MOUSE || value == KEY_RESIZE)) {
      decoder_.Idle(keys_);  // an Escape before it comes first
      PushKeys(queue);
      if (value == KEY_MOUSE) {
        TakeMouseEvent(queue);
      } else {
        events.resized = true;
      }
      continue;
    }
    decoder_.Feed(CursesInput{result == KEY_CODE_YES, static_cast<std::uint32_t>(value)}, keys_);
    PushKeys(queue);
  }
  decoder_.Idle(keys_);
  PushKeys(queue);
  return any;
}

void TerminalInput::TakeMouseEvent(InputQueue& queue) {
  MEVENT event;
  if (getmouse(&event) != OK) return;
  struct Change {
    mmask_t mask;
    ButtonEvent button;
  };
  static constexpr Change kChanges[] = {
      {BUTTON1_PRESSED, ButtonEvent::kLeftPressed},
      {BUTTON1_RELEASED, ButtonEvent::kLeftReleased},
      {BUTTON3_PRESSED, ButtonEvent::kRightPressed},
      {BUTTON3_RELEASED, ButtonEvent::kRightReleased},
  };
  for (const Change& change : kChanges) {
    if ((event.bstate & change.mask) != 0) {
      for (const MouseReport& report : buttons_.Reports(change.button, event.x, event.y)) {
        queue.PushMouse(report);
      }
    }
  }
}

void TerminalInput::PushKeys(InputQueue& queue) {
  const int shiftState = linuxConsole_ && !keys_.empty() ? ConsoleShiftState(STDIN_FILENO) : 0;
  for (KeyEvent key : keys_) {
    queue.PushKey(shiftState > 0 ? WithConsoleModifiers(key, shiftState) : key);
  }
  keys_.clear();
}

}  // namespace qv
