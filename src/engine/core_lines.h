#pragma once
// Reading the core lines as the searches do: the stops in use, the no-turn stops, and the
// cheapest trip with one change, which the core and the mixed searches share.

#include <cstdlib>

#include "database/city_model.h"
#include "engine/itinerary.h"

namespace qv {

// The stops of a line the searches read: its count, never more than the table holds.
int LineStopsInUse(const CityModel& city, int line);

// The number of no-turn slots consulted: 5 when none is empty, else the position of the
// last empty slot minus 1.
int NoTurnSlotCount(const GeneralSetup& general);
bool IsNoTurnStop(const GeneralSetup& general, const StopName& name);
// The same test with the slots counted once for a search.
bool IsNoTurnStopAmong(const GeneralSetup& general, int slotCount, const StopName& name);

// A trip of two core lines: first from the start to the change, last from there on.
struct OneChangeTrip {
  int cost = kNoCost;  // kNoCost: no such trip
  CoreLeg first;
  CoreLeg last;
};

// The change from line j (boarding l, alighting i) to line n (boarding k, alighting m)
// replaces best when strictly cheaper.
inline void WeighOneChange(OneChangeTrip& best, int j, int l, int i, int n, int k, int m) {
  const int cost = std::abs(l - i) + std::abs(m - k);
  if (cost >= best.cost) return;
  auto leg = [](int line, int board, int alight) {
    return CoreLeg{static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
                   static_cast<std::int16_t>(alight)};
  };
  best = {cost, leg(j, l, i), leg(n, k, m)};
}

// The cheapest change, at a stop that is not a no-turn stop, between a line holding from
// and one holding to. The loops run in ascending order and only a strictly cheaper trip
// replaces the best, so among equal costs the first found stays.
// (The indexed form's trip is SearchPrimitives::CheapestChange.)
OneChangeTrip CheapestOneChange(const CityModel& city, const StopName& from, const StopName& to);

}  // namespace qv
