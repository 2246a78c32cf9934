#include "ui/input.h"

#include "platform/program_stop.h"

namespace qv {

namespace {

constexpr int kUnitsPerCell = 8;

bool Held(const MouseState& state, bool left) {
  return left ? state.left : state.right;
}

// Pre: the button was seen down. Returns when it is up again. A key that arrives while the
// button is held ends the wait too: the release is queued behind it, and the button counts
// as still held until it is seen up.
MouseState WaitForRelease(Ui& ui, bool left) {
  for (;;) {
    const MouseState state = ui.platform.ReadMouse();
    if (!Held(state, left)) return state;
    if (ui.platform.KeyWaiting()) {
      ui.input.clickUnreleased = true;
      return state;
    }
    Present(ui);
    ui.platform.WaitForInput();
  }
}

// A button newly down; a button still held since the last click is no new click.
bool NewClick(InputState& input, const MouseState& state) {
  const bool down = state.left || state.right;
  if (!input.clickUnreleased) return down;
  if (!down) input.clickUnreleased = false;
  return false;
}

// One whole key event, or a click made into its key (left Enter, right Escape).
KeyEvent WaitForKeyEvent(Ui& ui) {
  Platform& platform = ui.platform;
  if (ui.input.mousePresent <= 0) {
    Present(ui);
    return platform.ReadKey();
  }
  platform.MouseShow(true);
  for (;;) {
    if (platform.KeyWaiting()) {
      platform.MouseShow(false);
      return platform.ReadKey();
    }
    // Polled on every pass: an event platform never lets the button state delay a key.
    const MouseState state = platform.ReadMouse();
    if (NewClick(ui.input, state)) {
      ui.input.keyFromMouse = true;
      platform.MouseShow(false);
      const MouseState released = WaitForRelease(ui, state.left);
      ui.input.clickColumn = released.x / kUnitsPerCell + 1;
      ui.input.clickRow = released.y / kUnitsPerCell + 1;
      return Ordinary(state.left ? key::kEnter : key::kEscape);
    }
    Present(ui);
    platform.WaitForInput();
  }
}

// Splits an extended key: 0 now, the scan code at the next read.
std::uint8_t FirstByte(InputState& input, KeyEvent event) {
  if (!event.extended()) return event.code;
  input.pendingScan = event.scan;
  return 0;
}

std::uint8_t TakePendingScan(InputState& input) {
  const std::uint8_t scanCode = *input.pendingScan;
  input.pendingScan.reset();
  return scanCode;
}

}  // namespace

std::uint8_t GetKey(Ui& ui) {
  InputState& input = ui.input;
  input.keyFromMouse = false;
  std::uint8_t byte;
  if (input.pendingScan) {
    // The second byte of a key already begun comes first, so it never reaches a later reader.
    byte = TakePendingScan(input);
  } else if (input.quitRequested) {
    byte = key::kEscape;
  } else {
    const KeyEvent event = WaitForKeyEvent(ui);
    // Alt-X is known by its whole event, so a plain '-' (also 45) never counts.
    if (event == Extended(scan::kAltX) && input.quitUnwinds) input.quitRequested = true;
    byte = FirstByte(input, event);
  }
  input.previousKey = byte;
  return byte;
}

bool KeyWaiting(Ui& ui) {
  return ui.input.pendingScan || ui.platform.KeyWaiting();
}

std::uint8_t ReadRawKey(Ui& ui) {
  if (ui.input.pendingScan) return TakePendingScan(ui.input);
  Present(ui);
  return FirstByte(ui.input, ui.platform.ReadKey());
}

void WaitForRealKey(Ui& ui) {
  ui.input.pendingScan.reset();
  ui.input.keyFromMouse = false;
  WaitForKeyEvent(ui);
}

void HandleAltX(Ui& ui) {
  if (!ui.input.quitUnwinds) StopProgram(kExitChosen);
  ui.input.quitRequested = true;
}

}  // namespace qv
