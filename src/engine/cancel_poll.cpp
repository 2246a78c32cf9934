#include "engine/cancel_poll.h"

#include "ui/input.h"

namespace qv {

namespace {

bool AnyButton(const MouseState& state) {
  return state.left || state.right;
}

// Pre: a button was seen down. Reading a key here would block until one is pressed, so
// only the mouse is watched. A key queued before the release holds the release back
// behind it: the key ends the wait and stays for its reader.
void WaitForButtonsUp(Ui& ui) {
  for (;;) {
    if (!AnyButton(ui.platform.ReadMouse()) || ui.platform.KeyWaiting()) return;
    Present(ui);
    ui.platform.WaitForInput();
  }
}

}  // namespace

bool PollCancel(Ui& ui) {
  if (KeyWaiting(ui)) {
    if (ReadRawKey(ui) == 0) ReadRawKey(ui);  // the scan byte of an extended key
    return true;
  }
  if (ui.input.mousePresent <= 0 || !AnyButton(ui.platform.ReadMouse())) return false;
  WaitForButtonsUp(ui);
  return true;
}

}  // namespace qv
