#pragma once
// The manager's screens read keys and clicks through GetKey, so that Alt-X unwinds them
// all; this sorts what was read into what the screens act on.

#include <cstdint>

#include "ui/ui.h"

namespace qv {

struct OperatorKey {
  enum Kind {
    kLetter,         // an ordinary key other than Escape, in code
    kClick,          // a left click outside the command labels, at column and row
    kEscape,         // Escape, a right click, the Escape label or a pending quit
    kHelp,           // F1 or its label
    kQuit,           // Alt-X or its label: the caller unwinds with HandleAltX
    kOtherExtended,  // any other extended key
  };
  Kind kind = kOtherExtended;
  std::uint8_t code = 0;
  int column = 0;
  int row = 0;
};

// Reads one key (both bytes of an extended key) or click.
OperatorKey ReadOperatorKey(Ui& ui);

}  // namespace qv
