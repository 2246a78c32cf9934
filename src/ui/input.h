#pragma once
// Keys and mouse buttons in the DOS byte protocol: an extended key is handed out as 0 and
// then its scan code by the next read. A left click is Enter, a right click Escape.

#include <cstdint>

#include "ui/ui.h"

namespace qv {

// Waits for a key or a mouse button and returns one key byte. While quitRequested is set it
// returns Escape at once (after the scan byte of an extended key already begun). An Alt-X
// key sets quitRequested while quitUnwinds is set; the caller still gets both its bytes,
// 0 and 45. keyFromMouse tells whether the byte came from a button; the click's cell is
// then in ui.input.clickColumn and clickRow.
std::uint8_t GetKey(Ui& ui);

// The direct keyboard test and read, without the mouse and the quit protocol. Both see
// the scan byte of an extended key whose 0 was already read.
bool KeyWaiting(Ui& ui);
std::uint8_t ReadRawKey(Ui& ui);

// Waits for a fresh key (both bytes of an extended key) or a click, whatever quitRequested
// says: for a message that must be read before the program ends. A scan byte left over
// from an earlier key does not count.
void WaitForRealKey(Ui& ui);

// Alt-X on a screen: outside the database manager the program ends; inside it the quit
// request is set and the caller unwinds as for Escape.
void HandleAltX(Ui& ui);

}  // namespace qv
