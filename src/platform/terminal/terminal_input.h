#pragma once
// Reads what the terminal sends through curses into the input queue: keys in the DOS byte
// protocol, mouse button reports, resizes; and notices when the terminal is gone.

#include <vector>

#include "platform/input_queue.h"
#include "platform/terminal/key_table.h"
#include "platform/terminal/mouse_events.h"

namespace qv {

struct InputEvents {
  bool resized = false;
  bool lost = false;  // hang-up or end of input: no key will ever come
};

class TerminalInput {
 public:
  // Pre: curses is running with stdscr in no-delay mode. linuxConsole: the shift state can
  // be asked of the console (Ctrl-Left, Shift-Tab).
  TerminalInput(RuntimeKeys runtimeKeys, bool linuxConsole);

  // Takes in all input there is; when there is none, waits up to timeoutMs for some
  // (0: no waiting). Returns early when a signal arrives.
  InputEvents Pump(InputQueue& queue, int timeoutMs);

 private:
  // True when curses had anything at all.
  bool Drain(InputQueue& queue, InputEvents& events);
  void TakeMouseEvent(InputQueue& queue);
  void PushKeys(InputQueue& queue);

  KeyDecoder decoder_;
  MouseButtons buttons_;
  bool linuxConsole_;
  std::vector<KeyEvent> keys_;
};

}  // namespace qv
