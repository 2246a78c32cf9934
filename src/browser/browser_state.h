#pragma once
// What the stop browser keeps between visits.

namespace qv {

struct BrowserState {
  int browserMenuChoice = 1;  // the item last chosen in the traveller's browser menu
};

}  // namespace qv
