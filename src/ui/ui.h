#pragma once
// The toolkit's state, one per program (owned by the App): the screen, the console, the
// input switches, the palette and the help topic. Every screen takes a Ui&.

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/screen_cells.h"
#include "ui/console.h"
#include "ui/palette.h"

namespace qv {

struct InputState {
  int mousePresent = 0;  // buttons, 0 = no mouse
  bool keyFromMouse = false;
  std::uint8_t previousKey = 0xFF;  // the byte GetKey returned last
  bool quitUnwinds = false;         // the database manager runs: Alt-X unwinds instead of ending
  bool quitRequested = false;       // Alt-X was pressed while quitUnwinds was set
  std::optional<std::uint8_t> pendingScan;  // second byte of an extended key not yet read
  // The pointer's cell (absolute, 1-based) when the last click was released; callers look
  // at it when keyFromMouse is set.
  int clickColumn = 0;
  int clickRow = 0;
  bool clickUnreleased = false;  // a key ended the wait for a click's release
};

struct Ui {
  explicit Ui(Platform& p) : platform(p) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Platform& platform;
  ScreenCells cells;
  TextConsole console{cells};
  InputState input;
  Palette palette = ColourPalette();
  bool monoAdapter = false;
  bool boxShadows = false;
  bool insertMode = false;
  bool managerActive = false;
  bool pageButtons = false;
  // Stop lists a click in the line editor picks a number from, 0 while none is shown. The
  // caller sets coreStopPickCount to that line's stop count with coreStopPickLine, as the
  // toolkit does not read the city model.
  int coreStopPickLine = 0;
  int coreStopPickCount = 0;
  int routeStopPickCount = 0;
  std::int32_t helpTopic = 0;
};

// Hands the cells and the cursor (absolute position, visibility) to the platform to show.
void Present(Ui& ui);

// The hardware cursor's shape: on shows it, off hides it.
void SetCursorVisible(Ui& ui, bool on);

}  // namespace qv
