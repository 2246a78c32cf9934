#pragma once
// The manager's help page on setting up a city, shown until a key is pressed.

#include "ui/ui.h"

namespace qv {

// F1 opens the help box and waits again; Alt-X sets the quit request and leaves; any other
// key or click leaves.
void ShowSetupHelp(Ui& ui);

}  // namespace qv
