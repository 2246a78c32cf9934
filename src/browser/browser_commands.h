#pragma once
// What a key or a click means on the browser's screens: each screen lists the areas a click
// may hit, and the command labels at column 70 of rows 1 to 3 count on all of them.

#include <span>

#include "ui/ui.h"

namespace qv {

enum class BrowserCommand {
  kNone,  // a click that hit nothing
  kLeave,
  kHelp,
  kNoteStop,
  kQuit,
  kPageUp,
  kPageDown,
  kOtherKey,          // an ordinary key other than Escape
  kOtherExtendedKey,  // an extended key the screens do not name
};

// Columns first..last of row, absolute.
struct HitArea {
  int row;
  int first;
  int last;
  BrowserCommand command;
};

// Reads one key (both bytes of an extended key) or click. For kOtherKey the key byte goes
// to typedKey when one is given.
BrowserCommand ReadBrowserCommand(Ui& ui, std::span<const HitArea> areas,
                                  std::uint8_t* typedKey = nullptr);

}  // namespace qv
