#include "engine/query_driver.h"

#include <optional>
#include <utility>

#include "database/model_access.h"
#include "database/work_files.h"
#include "engine/core_search.h"
#include "engine/directions_text.h"
#include "engine/express.h"
#include "engine/mixed_search.h"
#include "engine/other_directions.h"
#include "engine/other_search.h"
#include "engine/stop_field.h"
#include "engine/stop_matching.h"
#include "engine/unmatched_note.h"
#include "ui/console_helpers.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// The message line under the directions: window (1,24)-(52,25), cleared.
void ClearMessageLines(TextConsole& console) {
  console.SetWindow(1, 24, 52, 25);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
}

bool AnyOtherLeg(const Itinerary& it) {
  for (std::int16_t record : it.otherLegRecord) {
    if (record > 0) return true;
  }
  return false;
}

// The pass ends with "Stops At Same Place", name written beside it.
void ShowSamePlace(Engine& engine, const StopName& name) {
  TextConsole& console = engine.context.ui.console;
  ClearMessageLines(console);
  console.GotoCell(1, 2);
  console.WriteText(name);
  ShowMessage(engine.context.ui, "Stops At Same Place");
  engine.it.sameShown = true;
  engine.directions.driverMode = 0;
}

void AskForNames(Engine& engine, DirectionsHost& host) {
  do {
    ResetQuery(engine);
    ReadStopNames(engine, host);
  } while (engine.it.queryStart.empty() || engine.it.queryDest.empty());
}

void ShowSearching(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  console.SetWindow(6, 24, 52, 25);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
  console.GotoCell(5, 1);
  console.WriteText("     Searching**");
  console.WriteText("*      ");
  console.GotoCell(1, 1);
  Itinerary& it = engine.it;
  it.shownStart = it.queryStart;
  it.shownDest = it.queryDest;
  it.cancelled = false;
  engine.shown.Clear();
  engine.directions.startFieldRoute = {};
  engine.directions.destFieldRoute = {};
  // The searches may take a while: the traveller sees the line before they start.
  Present(engine.context.ui);
}

// How one pass of a query ended.
enum class PassEnd {
  kShown,      // a trip is on the screen
  kSamePlace,  // "Stops At Same Place" was shown
  kNotFound,   // nothing found yet: the driver tries the other network alone
  kCoreNext,   // a mixed trip was found: the next pass searches its core part
  kCancelled,
};

// Which part of the query a pass searches.
enum class PassPart {
  kWholeTrip,  // the query's first pass
  kCorePart,   // the core part of the mixed trip the pass before found
};

// What came of the mixed search.
enum class MixedEnd {
  kNotFound,
  kOtherShown,  // no mixed trip, but the other network alone found one and it is drawn
  kCoreNext,    // found: the next pass searches its core part
  kMeetAtCore,  // found: its rides meet at one core stop, and this pass writes them
};

// Two core stops between which neither the core nor a mixed trip was found: the other
// network alone, the core left out for this search (which finds the runs of ends that
// matching placed only among the core stops).
OtherTrip SearchOtherWithoutCore(Engine& engine, const StopName& p, const StopName& q) {
  const OtherTrip trip = SearchOtherNetwork(engine, p, q, {.coreLeftOut = true, .force = true});
  if (trip.kind == OtherTrip::Kind::kNone) engine.it.routeFound = false;
  return trip;
}

// The mixed search and what follows from it.
MixedEnd RunMixedSearch(Engine& engine, StopName& p, StopName& q) {
  Itinerary& it = engine.it;
  const CityModel& city = engine.city();
  MixedSearch(engine, p, q);
  if (p == q && it.otherLegRecord[1] == 0 && it.otherLegRecord[3] == 0) {
    it.mixedFound = false;
    it.queryStart = it.queryDest;
  }
  if (it.cancelled || !it.mixedFound) {
    it.mixedFound = false;
    it.retryCore = false;
    if (!it.cancelled && !engine.context.travel.ignoreCore && IsCoreStopName(city, p) &&
        IsCoreStopName(city, q)) {
      if (SearchOtherWithoutCore(engine, p, q).kind != OtherTrip::Kind::kNone) {
        return MixedEnd::kOtherShown;
      }
    } else {
      it.routeFound = false;
    }
    return MixedEnd::kNotFound;
  }
  it.routeFound = true;
  it.retryCore = true;
  it.queryStart = p;
  it.queryDest = q;
  // Rides that meet at one core stop go on in this pass; between two different core stops
  // the next pass searches the core part.
  return p == q ? MixedEnd::kMeetAtCore : MixedEnd::kCoreNext;
}

void ForgetExpressInfo(Engine& engine);

// A pass that drew no directions of its own: its express lines belong to no trip on the
// screen, unless the core part follows. A ride box drawn earlier in the pass is its trip.
PassEnd EndWithoutDirections(Engine& engine, PassEnd end, const OtherTrip& rideShown) {
  if (end == PassEnd::kNotFound && rideShown.kind != OtherTrip::Kind::kNone) end = PassEnd::kShown;
  if (end != PassEnd::kCoreNext) ForgetExpressInfo(engine);
  return end;
}

// The directions of the pass's trip: placed among the query's trips, then written.
void ShowTripDirections(Engine& engine) {
  engine.shown.Place(DirectionsShown(engine));
  ShowDirections(engine);
}

// One pass of the query: the core search, then the other and mixed searches where they
// apply, and the directions.
PassEnd RunPass(Engine& engine, PassPart part) {
  Itinerary& it = engine.it;
  const CityModel& city = engine.city();
  TextConsole& console = engine.context.ui.console;
  int& mode = engine.directions.driverMode;
  OtherTrip ride;  // what the other search drew in this pass
  auto endWithout = [&](PassEnd end) { return EndWithoutDirections(engine, end, ride); };

  SetColours(console, kWhite, kBlack);
  StopName p = it.queryStart;
  StopName q = it.queryDest;
  it.routeFound = true;

  SearchCore(engine, p, q);
  if (it.coreKind > 0) AnalyseExpress(engine);
  // The entry fields found the names at one place and said so.
  if (mode == 0) return endWithout(PassEnd::kSamePlace);

  if (part == PassPart::kWholeTrip) {
    if (p == q) {
      ShowSamePlace(engine, p);
      return endWithout(PassEnd::kSamePlace);
    }
    if (!it.startInOther && !it.destInOther &&
        !(IsCoreStopName(city, p) && IsCoreStopName(city, q))) {
      it.routeFound = false;
      mode = 0;
      return endWithout(PassEnd::kNotFound);
    }
    ride = SearchOtherNetwork(engine, p, q, {.coreLeftOut = engine.context.travel.ignoreCore});
    if (ride.kind == OtherTrip::Kind::kRides) return endWithout(PassEnd::kShown);
  }

  if (IsCoreStopName(city, p)) it.startInOther = false;
  if (IsCoreStopName(city, q)) it.destInOther = false;

  // Set while the trip goes on to its core part: in the core part's own pass, and after a
  // mixed trip whose rides meet at one core stop.
  bool mixedTripFound = part == PassPart::kCorePart;
  if (!city.general.otherName.empty() && !it.cancelled && ride.kind == OtherTrip::Kind::kNone &&
      part == PassPart::kWholeTrip && (it.startInOther || it.destInOther || it.coreKind == 0)) {
    switch (RunMixedSearch(engine, p, q)) {
      case MixedEnd::kNotFound:
        return endWithout(PassEnd::kNotFound);
      case MixedEnd::kOtherShown:
        return endWithout(PassEnd::kShown);
      case MixedEnd::kCoreNext:
        return endWithout(PassEnd::kCoreNext);
      case MixedEnd::kMeetAtCore:
        mixedTripFound = true;
        break;
    }
  }

  if (it.otherLegRecord[1] == 0 && it.otherLegRecord[3] == 0 && engine.context.travel.ignoreCore) {
    it.routeFound = false;
    return endWithout(mixedTripFound ? PassEnd::kCoreNext : PassEnd::kNotFound);
  }

  it.retryCore = false;
  if (it.queryStart != it.queryDest) {
    it.queryStart = p;
    it.queryDest = q;
    if (it.queryDest.empty() && !it.queryStart.empty()) {
      mode = 0;
      return endWithout(PassEnd::kNotFound);
    }
  }
  if (it.queryStart != it.queryDest &&
      !(IsCoreStopName(city, it.queryStart) && IsCoreStopName(city, it.queryDest))) {
    it.routeFound = false;
    return endWithout(PassEnd::kNotFound);
  }
  if (mode == 0) return endWithout(PassEnd::kNotFound);

  // Equal names are a mixed trip whose other rides meet at one core stop: no core part.
  // Different names need a core trip; without one (no line joins them, or the core part of
  // a mixed trip cannot be found) there is nothing to show but a ride already printed.
  const bool meetAtOneStop = it.queryStart == it.queryDest;
  if (meetAtOneStop) it.coreKind = 0;
  if (meetAtOneStop ? !AnyOtherLeg(it) : it.coreKind == 0) {
    it.routeFound = false;
    return endWithout(PassEnd::kNotFound);
  }
  // Rides that all go nowhere leave the traveller where the trip began.
  if (meetAtOneStop && !RidesWritten(city, it).any()) {
    ShowSamePlace(engine, it.queryStart);
    return endWithout(PassEnd::kSamePlace);
  }
  ShowTripDirections(engine);
  return PassEnd::kShown;
}

// A query that leaves no directions of its own: its express lines belong to no trip on the
// screen, so F2 and the hint must not offer them.
void ForgetExpressInfo(Engine& engine) {
  engine.express.Clear();
  engine.directions.coreLegCount = 0;
  TextConsole& console = engine.context.ui.console;
  console.SetWindow(64, 20, kScreenColumns, kScreenRows);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
  console.SetWholeScreen();
}

// A query about to end with "Your Route Not Found" although the core was in use: with one
// end a core stop the other search ran only its one-ride pass, and between two bus stops
// only its two-ride pass, so a trip by the other network alone may still exist. All its
// passes run once more, the core left out for this search alone, between the names as
// the traveller gave them, matched afresh. True when it printed a trip.
bool FoundByOtherNetworkAlone(Engine& engine) {
  Itinerary& it = engine.it;
  if (engine.context.travel.ignoreCore || engine.city().routeStopCount == 0) return false;
  StopName p = it.shownStart;
  StopName q = it.shownDest;
  it.startOtherRecord = 0;
  it.destOtherRecord = 0;
  MatchQueryEnds(engine, p, q);
  if (p == q) return false;
  const OtherTrip trip = SearchOtherNetwork(engine, p, q, {.coreLeftOut = true, .force = true});
  return trip.kind != OtherTrip::Kind::kNone && !it.cancelled;
}

// The query's end after a pass: a pass that found nothing tries the other network alone;
// a pass that ends the query without a trip leaves its message under the saved screen.
PassEnd SettleOutcome(Engine& engine, PassEnd end) {
  switch (end) {
    case PassEnd::kShown:
    case PassEnd::kCoreNext:
    case PassEnd::kCancelled:
      return end;
    case PassEnd::kNotFound:
      if (FoundByOtherNetworkAlone(engine)) return PassEnd::kShown;
      if (engine.it.cancelled) return PassEnd::kCancelled;
      break;
    case PassEnd::kSamePlace:
      break;
  }
  SaveDirectionsScreen(engine);
  ClearMessageLines(engine.context.ui.console);
  if (end == PassEnd::kNotFound) {
    ShowRouteNotFound(engine);
    engine.it.sameShown = true;
  }
  return end;
}

QueryOutcome OutcomeOf(PassEnd end) {
  switch (end) {
    case PassEnd::kShown:
      return QueryOutcome::kShown;
    case PassEnd::kSamePlace:
      return QueryOutcome::kSamePlace;
    case PassEnd::kCancelled:
      return QueryOutcome::kCancelled;
    case PassEnd::kNotFound:
    case PassEnd::kCoreNext:
      break;
  }
  return QueryOutcome::kNotFound;
}

}  // namespace

void ResetAfterLoad(Engine& engine) {
  engine.transferCache = engine.city().transferCache;
  engine.express.Clear();
  engine.directions.coreLegCount = 0;
  engine.it.startOtherRecord = 0;
  engine.it.destOtherRecord = 0;
  engine.it.otherLegRecord = {};
  engine.other = OtherSearchState{};
}

const LoadReport& LoadForQueries(LoadedSystem& system, Engine& engine, SystemSlot slot,
                                 const std::function<void()>& betweenHalves) {
  const LoadReport& report =
      system.Load(slot, engine.context.files, engine.context.messages, betweenHalves);
  engine.context.travel = system.StartingTravel();
  ResetAfterLoad(engine);
  return report;
}

void ForgetShownDirections(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  {
    const ConsoleStateGuard kept(console);
    SetColours(console, kWhite, kBlack);
    console.SetWindow(1, 1, kScreenColumns, kDirectionsRows);
    console.ClearWindow();
  }
  ForgetExpressInfo(engine);
  SaveDirectionsScreen(engine);
  engine.directions.startFieldRoute = {};
  engine.directions.destFieldRoute = {};
}

OtherTrip SearchOtherNetwork(Engine& engine, const StopName& start, const StopName& dest,
                             OtherSearchRules rules) {
  MarkOtherSearchRan(engine.context.ui.cells);
  const OtherTrip trip = OtherSearch(engine, start, dest, rules);
  if (std::optional<ShownTrip> shown = TripShown(engine, trip))
    engine.shown.Place(std::move(*shown));
  ShowOtherTrip(engine, trip, start, dest);
  return trip;
}

void RunOneQuery(Engine& engine, DirectionsHost& host) {
  AskForNames(engine, host);
  SearchQuery(engine);
  SaveGrownTransferCache(engine);
}

void SaveGrownTransferCache(Engine& engine) {
  if (!engine.it.transferCacheGrown) return;
  engine.it.transferCacheGrown = false;
  // The traveller sees the directions before the write and its flush to disk.
  Present(engine.context.ui);
  SaveTransferCache(engine.transferCache, engine.context.files, engine.system.slot().Extension());
}

QueryResult SearchQuery(Engine& engine) {
  ForgetSuggestions(engine);
  ShowSearching(engine);
  PassEnd end = PassEnd::kNotFound;
  PassPart part = PassPart::kWholeTrip;
  do {
    end = RunPass(engine, part);
    part = PassPart::kCorePart;
    // A key or button stops the query whatever the pass had reached.
    if (engine.it.cancelled) end = PassEnd::kCancelled;
    end = SettleOutcome(engine, end);
    engine.directions.driverMode = 1;
    engine.it.otherRouteShown = false;
    SetColours(engine.context.ui.console, kWhite, kBlack);
  } while (end == PassEnd::kCoreNext);
  return {.outcome = OutcomeOf(end), .trips = engine.shown.trips(), .express = engine.express};
}

void RunQueries(Engine& engine, DirectionsHost& host) {
  engine.directions.driverMode = 1;
  TextConsole& console = engine.context.ui.console;
  console.GotoCell(1, 3);
  SetColours(console, kWhite, kBlack);
  SaveDirectionsScreen(engine);
  for (;;) RunOneQuery(engine, host);
}

}  // namespace qv
