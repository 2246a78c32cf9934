#pragma once
// What the program needs of the machine it runs on, in place of the PC's video memory,
// BIOS keyboard, mouse driver, clock and printer port. Two implementations: the terminal
// (ncursesw) and the scripted platform of the tests.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/key_event.h"
#include "platform/screen_cells.h"

namespace qv {

class FileSystem;

// Pointer position in driver units (8 per cell: column = x / 8 + 1) and button state.
struct MouseState {
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
};

// The printer port as a text stream; a false result is a write error ("Printer not ready").
class PrinterStream {
 public:
  virtual ~PrinterStream() = default;
  virtual bool Write(std::string_view text) = 0;
  // Flushes and closes; false when the device reported a failure late (a spooler's exit status).
  virtual bool Close() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows the cells and the cursor. Called whenever the program waits for input.
  virtual void Present(const ScreenCells& cells, const CursorState& cursor) = 0;

  // Keyboard. KeyWaiting never blocks; ReadKey blocks until a key arrives (the scripted
  // platform throws ScriptExhausted instead of blocking on an empty script).
  virtual bool KeyWaiting() = 0;
  virtual KeyEvent ReadKey() = 0;

  // Mouse. MouseReset gives the number of buttons, 0 when there is no mouse.
  virtual int MouseReset() = 0;
  virtual void MouseShow(bool visible) = 0;
  // The current pointer and buttons; takes in at most one pending mouse report, so a
  // press and its release are seen by two successive calls.
  virtual MouseState ReadMouse() = 0;

  // Blocks until a key or a mouse report is pending (scripted: throws when none is left).
  virtual void WaitForInput() = 0;

  virtual void Pause(int milliseconds) = 0;

  // A fresh stream to the printer; never null (a stream that cannot print fails its writes).
  virtual std::unique_ptr<PrinterStream> OpenPrinter() = 0;

  // True when the running executable is "qvdir" in the current directory.
  virtual bool RunningFromProgramDirectory() = 0;

  // True when the display can show no colours (a monochrome adapter).
  virtual bool Monochrome() = 0;

  virtual FileSystem& Files() = 0;
};

}  // namespace qv
