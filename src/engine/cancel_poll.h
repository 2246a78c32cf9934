#pragma once
// The cancellation point of the long searches: any key, or a mouse button.

#include "ui/ui.h"

namespace qv {

// True when the traveller asked to cancel: a waiting key is read (both bytes of an
// extended key); a button down is waited out until its release and consumes no key.
// Polls the buttons only when there is a mouse.
bool PollCancel(Ui& ui);

}  // namespace qv
