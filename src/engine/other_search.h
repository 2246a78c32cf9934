#pragma once
// The other network search: one ride, or two to four rides with changes of route. It
// returns the trip to show (a one-ride trip, and a multi-ride trip when the core is
// ignored) and draws none; with the core in use a two-ride result is left in engine.other
// for the mixed search to beat.

#include "engine/engine.h"

namespace qv {

// How one other search runs.
struct OtherSearchRules {
  // Search as if there were no core: the traveller's Ignore switch, or the second attempt.
  bool coreLeftOut = false;
  // Run although an end was not matched among the route stops (the second attempt): an end
  // without a record is then looked up by name, and the search is skipped when no route
  // serves it.
  bool force = false;
};

// What the other search found for the directions.
struct OtherTrip {
  enum class Kind {
    kNone,     // nothing to show
    kOneRide,  // ride
    kRides,    // the rides of pass 2..4 in engine.other.bestTripLegs
  };
  Kind kind = Kind::kNone;
  OtherRideLeg ride;
  int pass = 0;
};

OtherTrip OtherSearch(Engine& engine, const StopName& start, const StopName& dest,
                      OtherSearchRules rules);

}  // namespace qv
