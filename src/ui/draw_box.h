#pragma once
// The framed box every dialog and panel uses.

#include <cstdint>

#include "ui/ui.h"

namespace qv {

// Frame and background colours of a box colour code:
// 7 white on panelBack, 3 white on black, 0 black on light grey, 6 white on altBoxBack,
// any other code c is c on black.
struct BoxColours {
  int frame;
  int back;
};
BoxColours ResolveBoxColours(const Palette& palette, std::uint8_t boxColourCode);

// Whether a box casts a shadow: as the screen under it does (ui.boxShadows), or always or
// never, for the boxes that look the same over every screen.
enum class BoxShadow { kAsScreen, kAlways, kNever };

// Draws the frame with corners (left, top) and (right, bottom), absolute and 1-based;
// clears the inside when asked; draws the shadow where `shadow` asks for one and the box
// leaves room for it (bottom < 25 and right < 80). Leaves the whole screen as window, the
// box's colours as attribute and the cursor at (left, top).
// Pre: 1 <= left < right <= 80 and 1 <= top < bottom <= 25.
void DrawBox(Ui& ui, std::uint8_t boxColourCode, int left, int top, int right, int bottom,
             bool clearInside, BoxShadow shadow = BoxShadow::kAsScreen);

}  // namespace qv
