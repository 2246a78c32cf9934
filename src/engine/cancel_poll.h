#pragma once
// The cancellation point of the long searches: any key, or a mouse button.

#include "ui/ui.h"

namespace qv {

// True when the traveller asked to cancel: a waiting key is read (both bytes of an
// extended key); a button down is waited out until its release and consumes no key.
// Polls the buttons only when there is a mouse.
bool PollCancel(Ui& ui);

// A cancellation point in a loop of cheap steps, where asking the platform at every step
// would cost more than the step: polls at the first call and then at every callsPerPoll-th.
class CountedCancelPoll {
 public:
  CountedCancelPoll(Ui& ui, bool& cancelled, int callsPerPoll)
      : ui_(ui), cancelled_(cancelled), callsPerPoll_(callsPerPoll) {}

  // True when this call polled and the traveller asked to cancel; cancelled is set then.
  bool Cancelled() {
    if (--countdown_ > 0) return false;
    countdown_ = callsPerPoll_;
    if (!PollCancel(ui_)) return false;
    cancelled_ = true;
    return true;
  }

 private:
  Ui& ui_;
  bool& cancelled_;
  int callsPerPoll_;
  int countdown_ = 1;
};

}  // namespace qv
