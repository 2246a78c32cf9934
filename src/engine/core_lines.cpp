/*
 * Gives the searches a bounded view of the core lines and finds the cheapest trip with one change
 * by trying every pairing of boarding, change and alighting stops. The no-turn slots are counted
 * once before the loops, as the test runs for each candidate change.
 */
#include "engine/core_lines.h"

#include <algorithm>

namespace qv {

int LineStopsInUse(const CityModel& city, int line) {
  return std::min<int>(city.lineStopCounts[line], kMaxLineStops);
}

int NoTurnSlotCount(const GeneralSetup& general) {
  int count = kNoTurnStops;
  for (int slot = 1; slot <= kNoTurnStops; ++slot) {
    // Later empty slots overwrite the count: with slots 2 and 4 empty the result is 3, so slot 5
    // is not consulted though it is filled.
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
              // Boarding at 3, changing at 7, boarding again at 2 and alighting at 5 costs 4 + 3 =
              // 7.
              if (names[n][k] == change) WeighOneChange(best, j, l, i, n, k, m);
            }
          }
        }
      }
    }
  }
  return best;
}

}  // namespace qv
