#pragma once
// Typed stop names matched to core and other stops. The pure text helpers (tidying,
// rewrites, display capitals) are in database/name_text.h.

#include "database/city_model.h"
#include "database/name_text.h"
#include "engine/engine.h"

namespace qv {

// True when a and b form one of the near-stop pairs, in either order.
bool AreNearStops(const CityModel& city, const StopName& a, const StopName& b);

struct CoreMatch {
  bool found = false;
  int line = 0;
  int index = 0;
};

// end 0 is the start, 1 the destination. May rewrite name; sets the end's in-other flag
// and record in engine.it. While engine.it.retryCore is set the name is a stored core
// name: it is neither expanded nor looked up among the other stops.
CoreMatch MatchOneEnd(Engine& engine, StopName& name, int end);

struct QueryMatch {
  CoreMatch start;
  CoreMatch dest;
};

// Aliases, then both ends with their " station" and " square" retries; an end still found
// nowhere becomes the stored name that the entry's rewrites turn into it, if any.
QueryMatch MatchQueryEnds(Engine& engine, StopName& start, StopName& dest);

}  // namespace qv
