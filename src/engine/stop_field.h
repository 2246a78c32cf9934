#pragma once
// The entry fields of the directions screen and the screen's command dispatcher.

#include "engine/engine.h"

namespace qv {

// What the field editor asks of its caller besides the edited text.
struct FieldRequests {
  bool again = false;     // edit the start field once more after this one
  bool go = false;        // search now when both names are present
  bool exchange = false;  // swap the two names first
};

// Edits one field (1 start, 2 destination) at the cursor; dispatches the screen's commands
// (menu, help, print, express, quit) and clicks on the sidebar and the Go button.
FieldRequests EditStopField(Engine& engine, DirectionsHost& host, StopName& text, int field);

// Runs both fields and leaves engine.it.queryStart and queryDest tidied (either may be
// empty); reports "Stops At Same Place".
void ReadStopNames(Engine& engine, DirectionsHost& host);

}  // namespace qv
