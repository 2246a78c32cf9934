#pragma once
// What the stop browser keeps between visits.

#include "database/fixed_string.h"

namespace qv {

struct BrowserState {
  int browserMenuChoice = 1;  // the item last chosen in the traveller's browser menu
  StopName notedStopName;     // a stop noted in the lists, for the directions screen's fields
};

}  // namespace qv
