#include "engine/other_search.h"

#include <cstdlib>

#include "database/model_access.h"
#include "database/stop_names.h"
#include "engine/cancel_poll.h"
#include "engine/other_directions.h"
#include "engine/route_rules.h"
#include "engine/route_walk.h"
#include "ui/console_helpers.h"
#include "ui/ui.h"

namespace qv {

namespace {

constexpr int kPrintingPass = 1;
constexpr int kLastPass = 4;
constexpr int kGoodThreeRideCost = 10;  // pass 3 stops at the first trip below this
constexpr int kGoodFourRideCost = 20;   // pass 4 stops at the first trip below this
constexpr std::uint8_t kSearchMarker = 255;

// One pass of the transfer search; best is shared by both levels of the recursion.
struct TransferPass {
  Engine& engine;
  OtherSearchRules rules;
  int pass;
  int best = kNoCost;
};

int Places(const CityModel& city, int a, int b) {
  return std::abs(city.routeStops[a].place - city.routeStops[b].place);
}

bool SameRoute(const CityModel& city, int a, int b) {
  return city.routeStops[a].routeText == city.routeStops[b].routeText.view();
}

// Pass 1 prints the ride it finds; pass 3 asks it for the middle ride. Ties go to the first
// pair in table order.
void DirectRide(Engine& engine, int A, int B, int pass, int& cost, bool& found) {
  const CityModel& city = engine.context.city;
  for (int a = RunFirst(city, A); a != 0; a = NextInRun(city, a)) {
    engine.it.otherRouteShown = false;
    for (int b = RunFirst(city, B); b != 0; b = NextInRun(city, b)) {
      if (!SameRoute(city, a, b) || !RouteUsable(city, engine.context.travel, a) ||
          RideRefused(city, a, b)) {
        continue;
      }
      found = true;
      cost += Places(city, a, b);
      engine.other.tripLegs[5] = static_cast<std::int16_t>(a);
      engine.other.tripLegs[6] = static_cast<std::int16_t>(b);
      if (pass == kPrintingPass) PrintSingleRide(engine, a, b);
      return;
    }
  }
}

// Rides on j's route from j to x and on i's route from y to i, for every j serving A, i
// serving B and every x, y on their rings. Pass 2 joins x and y at one stop, pass 3 by a
// direct ride, pass 4 by the same search one level down (depth 2), which joins its x and y
// at one stop. accumulated: the cost of the enclosing level's rides; a level 2 that found a
// good enough trip sets it to 0 to end the search.
void TransferSearch(TransferPass& search, int A, int B, int callerDepth, int& accumulated,
                    bool& found) {
  Engine& engine = search.engine;
  const CityModel& city = engine.context.city;
  Itinerary& it = engine.it;
  OneBased<std::int16_t, 10>& legs = engine.other.tripLegs;
  const int pass = search.pass;
  const int depth = callerDepth + 1;
  if (!search.rules.force && !(it.startInOther && it.destInOther)) return;
  if (pass > 3 && depth > 1) {
    A = RunFirst(city, A);
    B = RunFirst(city, B);
  }

  int levelBest[4] = {};  // this level's best (j, x, i, y)
  bool finished = false;
  for (int i = B; i != 0 && !finished; i = NextInRun(city, i)) {
    if (RouteStopName(city, A) == RouteStopName(city, i) ||
        !RouteUsable(city, engine.context.travel, i) || (depth == 2 && i == legs[10])) {
      continue;
    }
    for (int j = A; j != 0 && !finished; j = NextInRun(city, j)) {
      if (!RouteUsable(city, engine.context.travel, j) || (depth == 2 && j == legs[1]) ||
          SameRoute(city, j, i)) {
        continue;
      }
      for (RingWalk yWalk(city, i); !yWalk.done() && !finished; yWalk.Advance()) {
        const int y = yWalk.current();
        for (RingWalk xWalk(city, j); !xWalk.done() && !finished; xWalk.Advance()) {
          const int x = xWalk.current();
          if (PollCancel(engine.context.ui)) {
            it.cancelled = true;
            found = false;
            return;
          }
          // The first and the last ride are the ones tested here; a middle ride is tested
          // where it is chosen.
          if (RideRefused(city, j, x) || RideRefused(city, y, i)) continue;
          int cost = Places(city, j, x) + accumulated + Places(city, i, y);
          if (depth == 1 && pass > 2) {
            legs[1] = static_cast<std::int16_t>(j);
            legs[2] = static_cast<std::int16_t>(x);
            legs[9] = static_cast<std::int16_t>(y);
            legs[10] = static_cast<std::int16_t>(i);
          }
          if (depth == 1 && pass == 4) {
            bool middleFound = false;
            TransferSearch(search, x, y, depth, cost, middleFound);
            if (it.cancelled) return;
            if (middleFound) {
              found = true;
              if (cost == 0) finished = true;
            }
          } else if (depth == 1 && pass == 3) {
            bool middleFound = false;
            DirectRide(engine, x, y, 3, cost, middleFound);
            if (middleFound && cost < search.best) {
              found = true;
              search.best = cost;
              // The copy keeps the middle ride DirectRide chose; x and y go to the working legs.
              engine.other.bestTripLegs = legs;
              legs[5] = static_cast<std::int16_t>(x);
              legs[6] = static_cast<std::int16_t>(y);
              if (cost < kGoodThreeRideCost) finished = true;
            }
          } else if (pass == 2 * depth) {
            if (SameStop(city, x, y) && cost < search.best) {
              found = true;
              levelBest[0] = j;
              levelBest[1] = x;
              levelBest[2] = i;
              levelBest[3] = y;
              if (pass == 2) {
                legs[1] = static_cast<std::int16_t>(j);
                legs[2] = static_cast<std::int16_t>(x);
              }
              legs[3] = static_cast<std::int16_t>(j);
              legs[4] = static_cast<std::int16_t>(x);
              legs[7] = static_cast<std::int16_t>(y);
              legs[8] = static_cast<std::int16_t>(i);
              search.best = cost;
              if (depth == 2 && search.best < kGoodFourRideCost) {
                accumulated = 0;
                finished = true;
              }
            }
          }
        }
      }
    }
  }

  if (found && ((depth == 1 && pass == 2) || (depth == 2 && pass == 4))) {
    OtherSearchState& other = engine.other;
    for (int k = 1; k <= 4; ++k) {
      other.bestOtherLegs[k] = static_cast<std::int16_t>(levelBest[k - 1]);
    }
    other.bestTripLegs = legs;
    it.otherBestCost = search.best * 4 / 3;
    other.otherTripPending = true;
    if (search.rules.coreLeftOut) it.otherShown = true;
  }
}

// The second attempt may meet an end that matching placed only among the core stops.
bool LocateEnd(Engine& engine, const StopName& name, std::int16_t& record) {
  if (record != 0) return true;
  const StopRun run = FindStopRun(engine.context.city, name, true, engine.context.messages);
  if (!run.found) return false;
  record = static_cast<std::int16_t>(run.index);
  return true;
}

void MarkSearched(Ui& ui) {
  // ShowDirections looks for it to know the one-ride panel's rows may hold stale text.
  ui.cells.Put(53, 2, kSearchMarker, ui.cells.Attr(53, 2));
}

// Absolute on the screen; the caller's window, cursor and colours stay.
void ShowEscapeCancel(TextConsole& console) {
  const ConsoleStateGuard kept(console);
  console.SetWholeScreen();
  console.SetAttribute(MakeAttribute(kBlack, kWhite));
  WriteAt(console, 20, 2, " Escape = Cancel ");
}

}  // namespace

void OtherSearch(Engine& engine, const StopName& start, const StopName& dest,
                 OtherSearchRules rules) {
  const bool force = rules.force;
  const CityModel& city = engine.context.city;
  Itinerary& it = engine.it;
  MarkSearched(engine.context.ui);
  if (!force && !(it.startInOther && it.destInOther)) return;
  if (force && !(LocateEnd(engine, start, it.startOtherRecord) &&
                 LocateEnd(engine, dest, it.destOtherRecord))) {
    return;
  }
  if (!IsRouteStopRecord(city, it.startOtherRecord) ||
      !IsRouteStopRecord(city, it.destOtherRecord)) {
    return;
  }
  if (RouteStopName(city, it.startOtherRecord) == RouteStopName(city, it.destOtherRecord)) return;

  int cost = 0;
  bool found = false;
  DirectRide(engine, it.startOtherRecord, it.destOtherRecord, kPrintingPass, cost, found);
  if (found) return;
  // Trips that touch the core belong to the core and mixed searches.
  if ((IsCoreStopName(city, start) || IsCoreStopName(city, dest)) && !rules.coreLeftOut) {
    return;
  }

  TransferPass search{engine, rules, 2};
  for (;; ++search.pass) {
    if (search.pass == kLastPass) ShowEscapeCancel(engine.context.ui.console);
    // The search polls for a while: what it shows must be on the screen meanwhile.
    Present(engine.context.ui);
    search.best = kNoCost;
    found = false;
    int accumulated = 0;
    it.startOtherRecord = static_cast<std::int16_t>(RunFirst(city, it.startOtherRecord));
    TransferSearch(search, it.startOtherRecord, it.destOtherRecord, 0, accumulated, found);
    if (search.pass == kLastPass || !rules.coreLeftOut || found || it.cancelled) break;
  }
  if (rules.coreLeftOut && found && !it.cancelled) {
    PrintMultiRide(engine, search.pass, start, dest);
  }
}

}  // namespace qv
