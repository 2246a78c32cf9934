/*
 * Reads the core lines within their limits and finds the cheapest trip with one change. Both forms
 * of CheapestOneChange pair each position of the start with each position of the destination, one
 * by scanning names and the other by following index chains, and pass the possible changes to
 * Weigh, which keeps the best. The two forms must meet candidates in the same order, or trips of
 * equal cost could come out differently.
 */
#include "engine/core_lines.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

int LineStopsInUse(const CityModel& city, int line) {
  return std::min<int>(city.lineStopCounts[line], kMaxLineStops);
}

int NoTurnSlotCount(const GeneralSetup& general) {
  int count = kNoTurnStops;
  for (int slot = 1; slot <= kNoTurnStops; ++slot) {
    // There is no break, so the last empty slot decides: with slots 2 and 4 empty the count is 3,
    // and slot 2 is still among those compared.
    if (general.noTurnStops[slot].empty()) count = slot - 1;
  }
  return count;
}

bool IsNoTurnStop(const GeneralSetup& general, const StopName& name) {
  return IsNoTurnStopAmong(general, NoTurnSlotCount(general), name);
}

bool IsNoTurnStopAmong(const GeneralSetup& general, int slotCount, const StopName& name) {
  for (int slot = 1; slot <= slotCount; ++slot) {
    if (general.noTurnStops[slot] == name) return true;
  }
  return false;
}

namespace {

CoreLeg Leg(int line, int board, int alight) {
  return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(board),
          static_cast<std::int16_t>(alight)};
}

void Weigh(OneChangeTrip& best, int j, int l, int i, int n, int k, int m) {
  // The cost is the number of stops ridden: from 2 to a change at 5, then from 7 to 3, costs 3 + 4
  // = 7.
  const int cost = std::abs(l - i) + std::abs(m - k);
  if (cost >= best.cost) return;
  best = {cost, Leg(j, l, i), Leg(n, k, m)};
}

}  // namespace

OneChangeTrip CheapestOneChange(const CityModel& city, const StopName& from, const StopName& to) {
  const int lines = city.general.lineCount;
  const int noTurnSlots = NoTurnSlotCount(city.general);
  const auto& names = city.coreStopNames;
  OneChangeTrip best;
  for (int j = 1; j <= lines; ++j) {
    for (int l = 1; l <= LineStopsInUse(city, j); ++l) {
      if (names[j][l] != from) continue;
      for (int n = 1; n <= lines; ++n) {
        for (int m = 1; m <= LineStopsInUse(city, n); ++m) {
          if (names[n][m] != to) continue;
          for (int i = 1; i <= LineStopsInUse(city, j); ++i) {
            const StopName& change = names[j][i];
            if (IsNoTurnStopAmong(city.general, noTurnSlots, change)) continue;
            for (int k = 1; k <= LineStopsInUse(city, n); ++k) {
              if (names[n][k] == change) Weigh(best, j, l, i, n, k, m);
            }
          }
        }
      }
    }
  }
  return best;
}

// The loops of the plain form in their order, each scan for a name replaced by the chain
// of its indexes on the line, and the scan for changes by the list of them.
OneChangeTrip CheapestOneChange(const CityModel& city, const CoreNameIndex& core, int fromId,
                                int toId) {
  const int lines = city.general.lineCount;
  auto first = [&](int id, int line) {
    return core.firstIndex[static_cast<std::size_t>(id)][line];
  };
  OneChangeTrip best;
  for (int j = 1; j <= lines; ++j) {
    // Index 0 ends a chain and also stands for a line without the name, so such a line is passed
    // over at once.
    for (int l = first(fromId, j); l != 0; l = core.nextOnLine[j][l]) {
      for (int n = 1; n <= lines; ++n) {
        for (int m = first(toId, n); m != 0; m = core.nextOnLine[n][m]) {
          for (const auto& [i, k] : core.Changes(j, n)) Weigh(best, j, l, i, n, k, m);
        }
      }
    }
  }
  return best;
}

}  // namespace qv
