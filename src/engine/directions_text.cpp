/*
 * Writes the itinerary as directions on the screen and describes the same trip as a list of legs.
 * ShowDirections draws the panel, then writes the rides in travel order: feeder, towards the core,
 * core legs, away from the core, destination feeder. DirectionsShown lists them in that order too;
 * both rely on RidesWritten and HasCorePart, so a change to one must be matched in the other. The
 * window set by DrawPanel stays in force for all the text, and the cursor's place in it decides on
 * rules and some "Go to" lines, so the order of writing matters.
 */
#include "engine/directions_text.h"

#include <cstdlib>
#include <string>

#include "database/model_access.h"
#include "database/name_text.h"
#include "engine/main_screen.h"
#include "engine/other_directions.h"
#include "engine/stop_matching.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr std::uint8_t kRuleChar = 196;
constexpr int kRuleLength = 28;

// Where a range of stops reads from start to end; an empty range (start 0) ends the list.
bool Upward(const RangeTitle& range) {
  return range.startIndex < range.endIndex;
}
bool Downward(const RangeTitle& range) {
  return range.startIndex > range.endIndex;
}

// The boarding stop lies in the range, in the direction of the ride.
bool DirectionApplies(const RangeTitle& range, int from, int to) {
  const int start = range.startIndex;
  const int end = range.endIndex;
  // The end index is left out, as nothing of the range remains to be ridden from there. With a
  // range of 3 to 9, boarding at 5 applies even for a ride to 12, but boarding at 9 does not.
  if (from < to) return Upward(range) && start <= from && from < end;
  return Downward(range) && end < from && from <= start;
}

// The whole ride lies in the range, in the direction of the ride.
bool SignApplies(const RangeTitle& range, int from, int to) {
  const int start = range.startIndex;
  const int end = range.endIndex;
  // Unlike the direction, the sign must hold to the alighting stop: a range of 3 to 9 applies to a
  // ride from 5 to 9, not to one from 5 to 12.
  if (from < to) return Upward(range) && start <= from && end >= to;
  return Downward(range) && start >= from && end <= to;
}

// Returns the first match in table order, so an earlier range wins where two overlap. The pointer
// leads into the caller's table; nullptr means that no range applies.
template <typename Applies>
const RangeTitle* FirstApplying(const OneBased<RangeTitle, kRangesPerLine>& ranges, int from,
                                int to, Applies applies) {
  // A ride from a stop to itself has no direction, and the tests above would treat it as a
  // downward one.
  if (ranges[1].startIndex == 0 || from == to) return nullptr;
  for (const RangeTitle& range : ranges) {
    if (range.startIndex == 0) return nullptr;
    if (applies(range, from, to)) return &range;
  }
  return nullptr;
}

std::string InCapitals(std::string_view text) {
  std::string upper(text);
  // Only a to z are changed; bytes outside ASCII stay as they are.
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string Capitalised(std::string_view name) {
  return CapitaliseName(StopName(name)).str();
}

int RouteColour(const Palette& palette, RouteKind kind) {
  switch (kind) {
    case RouteKind::kSpecial2:
      return palette.special2RouteColour;
    case RouteKind::kSpecial:
      return palette.specialRouteColour;
    case RouteKind::kOther:
      break;
  }
  return palette.otherRouteColour;
}

bool RouteNumberShown(const GeneralSetup& general, RouteKind kind) {
  switch (kind) {
    case RouteKind::kSpecial2:
      // These routes show no number whatever the two options say.
      return false;
    case RouteKind::kSpecial:
      return !general.hideSpecialRouteNumbers;
    case RouteKind::kOther:
      break;
  }
  return !general.hideOtherRouteNumbers;
}

// One ride on an other route, boarding at record `board`, in four lines or three.
void WriteOtherLeg(Engine& engine, int board, int alight, bool withGoTo) {
  const CityModel& city = engine.city();
  TextConsole& console = engine.context.ui.console;
  // The label is taken from the boarding record and used for both the stop and the route.
  const std::string system = SystemLabel(city, board).str();
  if (withGoTo) {
    console.SetTextColour(kWhite);
    console.WriteLine("Go to " + Capitalised(RouteStopName(city, board)) + " " + system + " stop,");
  }
  const RouteKind kind = RouteKindOf(city, board);
  console.SetTextColour(RouteColour(engine.context.ui.palette, kind));
  console.WriteText("Take the ");
  if (RouteNumberShown(city.general, kind)) {
    console.WriteText("No." + city.routeStops[board].routeText.str() + " ");
  }
  console.WriteLine(Capitalised(TerminalName(city, board, alight)) + " " + system);
  console.SetTextColour(kWhite);
  PrintStopCount(engine, board, alight);
  console.WriteLine("To " + Capitalised(RouteStopName(city, alight)));
}

// A rule separates the blocks of a trip, but not at the top of the panel, not twice in a
// row and never in a three-line trip (it needs every row).
void WriteRule(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  // Row 1 holds the heading and row 2 is the first line of text, so a rule at row 2 would have
  // nothing above it to separate.
  if (engine.it.coreKind == 3 || console.CursorRow() <= 2) return;
  const int secondColumn = console.window().left + 1;
  // The screen itself tells whether a rule was just written: the cell read is in the row above the
  // cursor, at the window's second column, which a rule covers. Callers can therefore ask for a
  // rule twice without getting two.
  if (engine.context.ui.cells.Char(secondColumn, console.AbsoluteRow() - 1) == kRuleChar) return;
  console.WriteLine(std::string(kRuleLength, static_cast<char>(kRuleChar)));
}

bool NothingUnderHeading(const TextConsole& console) {
  // This is where WriteHeading leaves the cursor, so the test holds only until the first ride is
  // written.
  return console.CursorRow() == 2 && console.CursorColumn() == 1;
}

void ShowExpressHint(Engine& engine) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  if (engine.express.Empty()) {
    // Column 63 lies left of the window cleared next, so its two cells are blanked one by one.
    ui.cells.Put(63, 22, ' ', console.attribute());
    ui.cells.Put(63, 23, ' ', console.attribute());
    console.SetWindow(64, 20, 80, 25);
    console.ClearWindow();
    console.SetWholeScreen();
    return;
  }
  console.SetWindow(62, 19, 80, 25);
  console.ClearWindow();
  DrawBox(ui, 15, 64, 21, 80, 24, true);
  console.SetWindow(65, 21, 80, 25);
  console.WriteLine(" Press F2");
  console.WriteLine(" for Express");
  console.WriteLine(" information");
  console.SetWholeScreen();
}

void DrawPanelFrame(Ui& ui, int top) {
  DrawBox(ui, ui.palette.panelText, 1, top, 63, 23, true);
  if (!ui.monoAdapter) DrawBox(ui, 3, 1, top, 63, 23, false);
}

// The panel covers the whole directions area for a mixed trip; otherwise it leaves rows 1
// to 5 to the other search's ride box.
void DrawPanel(Engine& engine) {
  // Leaves the window set to the panel. Later rows count from its top, so row 1 is screen row 1
  // for a mixed trip and screen row 6 otherwise.
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  const Itinerary& it = engine.it;
  // Records 1 and 3 belong to the rides towards and away from the core; either one makes the trip
  // mixed. DirectionsShown uses the same test for its top row.
  if (it.otherLegRecord[1] > 0 || it.otherLegRecord[3] > 0) {
    DrawPanelFrame(ui, 1);
    console.SetWindow(2, 1, 67, 25);
    return;
  }
  if (OtherSearchRan(ui.cells)) {
    console.SetWindow(1, 1, 63, 5);
    console.SetTextColour(kWhite);
    console.SetBackColour(kBlack);
    console.ClearWindow();
  }
  DrawPanelFrame(ui, 6);
  console.SetWindow(2, 6, 67, 25);
}

void WriteHeading(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  console.GotoCell(1, 1);
  console.SetTextColour(engine.context.ui.palette.panelText);
  console.SetBackColour(kBlack);
  console.WriteText(" " + InCapitals(engine.it.shownStart) + " to " +
                    InCapitals(engine.it.shownDest));
  // Two long names can fill the row; the colon is left out once the cursor has reached column 63.
  if (console.CursorColumn() < 63) console.WriteChar(':');
  console.WriteChar(' ');
  console.NewLine();
  console.SetTextColour(kWhite);
  // Sets the place for the first ride explicitly, which NothingUnderHeading relies on.
  console.GotoCell(1, 2);
}

bool HasCorePart(const Engine& engine) {
  const Itinerary& it = engine.it;
  // Equal ends or a pair of near stops get no core rides even when coreKind is set.
  return it.queryStart != it.queryDest && it.coreKind > 0 &&
         !AreNearStops(engine.city(), it.queryStart, it.queryDest);
}

void WriteCoreRide(Engine& engine, const CoreLeg& leg) {
  // Looks up the sign for itself, unlike the first leg, whose sign ShowDirections finds before it
  // draws anything.
  WriteCoreLeg(engine, LookupSignAndDirection(engine.city(), leg.line, leg.board, leg.alight),
               leg.line, leg.board, leg.alight);
  SaveDirectionsScreen(engine);
}

// rodeToCore: a ride towards the core was written; it ends at the stop of record 2.
void WriteCorePart(Engine& engine, const SignAndDirection& firstSign, bool rodeToCore) {
  const CityModel& city = engine.city();
  const Itinerary& it = engine.it;
  TextConsole& console = engine.context.ui.console;
  const CoreLeg& first = it.coreLegs[kFirstLeg];
  const StopName& boarding = CoreStopName(city, first.line, first.board);
  // A ride to the boarding stop needs no second "Go to".
  const bool arrivesByRoute = rodeToCore && RouteStopName(city, it.otherLegRecord[2]) == boarding;
  if (!arrivesByRoute) {
    console.SetTextColour(kWhite);
    console.WriteText("Go to " + CapitaliseName(boarding).str());
    console.SetTextColour(engine.context.ui.palette.lineTextColour[first.line]);
    console.WriteLine(" " + Capitalised(city.general.coreName) + " stop");
  }
  WriteCoreLeg(engine, firstSign, first.line, first.board, first.alight);
  SaveDirectionsScreen(engine);
  // The middle leg is ridden second though it has its own slot: coreKind 2 writes first and last,
  // coreKind 3 writes first, middle and last.
  if (it.coreKind == 3) WriteCoreRide(engine, it.coreLegs[kMiddleLeg]);
  if (it.coreKind >= 2) WriteCoreRide(engine, it.coreLegs[kLastLeg]);
}

// The ride away from the core needs its own "Go to" where the traveller does not get off
// the core (or the ride before) at its boarding stop.
bool DestinationRideNeedsGoTo(const Engine& engine) {
  const CityModel& city = engine.city();
  const Itinerary& it = engine.it;
  const StopName& boarding = RouteStopName(city, it.otherLegRecord[4]);
  const CoreLeg& first = it.coreLegs[kFirstLeg];
  // A single core ride that ends at another stop than the one where the route is boarded leaves
  // the traveller a walk to be told about.
  if (it.coreKind == 1 && CoreStopName(city, first.line, first.alight) != boarding) return true;
  // With no ride written yet, nothing has named the boarding stop.
  if (NothingUnderHeading(engine.context.ui.console)) return true;
  // Without a core ride the two routes meet directly: if the first ends at one stop and the next
  // boards at another, the traveller must be sent there.
  return it.otherLegRecord[1] > 0 && it.coreKind == 0 &&
         RouteStopName(city, it.otherLegRecord[2]) != boarding;
}

FixedString<3> RouteTextOf(const CityModel& city, int k) {
  return FixedString<3>(city.routeStops[k].routeText.view());
}

bool WritesRide(const CityModel& city, int board, int alight) {
  // Record 0 means there is no such ride, so it is ruled out before RideOfNoPlaces looks at the
  // records.
  return board > 0 && !RideOfNoPlaces(city, board, alight);
}

}  // namespace

MixedTripRides RidesWritten(const CityModel& city, const Itinerary& it) {
  const auto& record = it.otherLegRecord;
  // Each pair is boarding, then alighting. On the start's side these run 5 to 6 and 1 to 2; on the
  // destination's side the numbers run backwards, 4 to 3 and 8 to 7. The values stand in the order
  // of the fields they fill.
  return {WritesRide(city, record[5], record[6]), WritesRide(city, record[1], record[2]),
          WritesRide(city, record[4], record[3]), WritesRide(city, record[8], record[7])};
}

// The direction stays empty when no range applies, while the sign always has a fallback, the name
// of the line's last stop in the direction of the ride.
SignAndDirection LookupSignAndDirection(const CityModel& city, int line, int from, int to) {
  SignAndDirection result;
  const LineOptions& options = city.lineOptions[line];
  if (const RangeTitle* range = FirstApplying(options.carDirections, from, to, DirectionApplies)) {
    result.carDirection = range->title.view();
  }
  // On a line of 20 stops a ride from 3 to 8 takes the name of stop 20, one from 8 to 3 that of
  // stop 1. A matching sign range below replaces it.
  const int terminal = from < to ? city.lineStopCounts[line] : 1;
  result.carSign = CapitaliseName(CoreStopName(city, line, terminal));
  if (const RangeTitle* range = FirstApplying(options.carSigns, from, to, SignApplies)) {
    result.carSign = range->title;
  }
  return result;
}

void WriteCoreLeg(Engine& engine, const SignAndDirection& sign, int line, int from, int to) {
  const CityModel& city = engine.city();
  TextConsole& console = engine.context.ui.console;
  DirectionsState& directions = engine.directions;

  console.SetTextColour(engine.context.ui.palette.lineTextColour[line]);
  // The row is noted before the leg's text is written, so it marks the leg's first line. Legs
  // beyond the ninth are still written but get no row, which keeps the index inside the table.
  if (OneBased<int, 9>::InRange(directions.coreLegCount + 1)) {
    directions.coreLegRow[++directions.coreLegCount] = console.AbsoluteRow();
  }
  const FixedString<18>& title = city.shortLineTitles[line];
  // The article is dropped to save room: 20 and 31 characters make 51 and keep "the", 20 and 32
  // make 52 and lose it.
  console.WriteText(sign.carDirection.size() + title.size() < 52 ? "Take the " : "Take ");
  console.WriteLine(title.str() + " " + sign.carDirection.str());

  console.GotoCell(1, console.CursorRow());
  console.WriteLine("( " + sign.carSign.str() + " " + city.general.coreName.str() + " )");

  if (!city.general.hideCoreStopCount) {
    // Rides go either way along a line, so 9 to 4 and 4 to 9 both count 5 stops.
    const int stops = std::abs(from - to);
    console.WriteNumber(stops);
    console.WriteText(stops > 1 ? " stops" : " stop");
  }
  console.WriteChar(' ');
  console.SetTextColour(kWhite);
  console.WriteLine("to " + CapitaliseName(CoreStopName(city, line, to)).str());
}

ShownTrip DirectionsShown(const Engine& engine) {
  const CityModel& city = engine.city();
  const Itinerary& it = engine.it;
  const auto& record = it.otherLegRecord;
  // A mixed trip's panel covers the whole area; a core trip's clears the ride box's rows
  // where the other search ran.
  const bool wholeArea = record[1] > 0 || record[3] > 0;
  // The area ends at row 23 in both cases. Its top is 1 when DrawPanel draws over or clears rows 1
  // to 5, and 6 when it leaves them alone.
  ShownTrip trip{wholeArea || OtherSearchRan(engine.context.ui.cells) ? 1 : 6, 23, {}};
  const MixedTripRides rides = RidesWritten(city, it);
  auto ride = [&](int board, int alight) { trip.legs.emplace_back(OtherRideLeg{board, alight}); };
  if (rides.feeder) ride(record[5], record[6]);
  if (rides.towardsCore) ride(record[1], record[2]);
  if (HasCorePart(engine)) {
    trip.legs.emplace_back(it.coreLegs[kFirstLeg]);
    if (it.coreKind == 3) trip.legs.emplace_back(it.coreLegs[kMiddleLeg]);
    if (it.coreKind >= 2) trip.legs.emplace_back(it.coreLegs[kLastLeg]);
  }
  if (rides.awayFromCore) ride(record[4], record[3]);
  if (rides.destFeeder) ride(record[8], record[7]);
  return trip;
}

void ShowDirections(Engine& engine) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  Itinerary& it = engine.it;
  DirectionsState& directions = engine.directions;

  const CoreLeg& first = it.coreLegs[kFirstLeg];
  SignAndDirection firstSign;
  // With coreKind 0 the legs are blank and name no line to look up. firstSign then stays empty,
  // and WriteCorePart is not reached.
  if (it.coreKind > 0)
    firstSign = LookupSignAndDirection(engine.city(), first.line, first.board, first.alight);

  console.SetWindow(2, 7, 62, 22);
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.ClearWindow();
  console.SetWholeScreen();
  // Drawn after the return to the whole screen, since the window set above covers only the
  // directions area.
  if (engine.flags.sidebarPending) DrawSidebar(engine);

  ShowExpressHint(engine);

  console.SetWindow(1, 24, 62, 25);
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.ClearWindow();

  // The panel comes before the heading because it sets the window in which the heading's cells are
  // counted.
  DrawPanel(engine);
  WriteHeading(engine);

  // A ride left out hands its "Go to" on to the next one; the two ends of a ride that goes
  // nowhere are one stop, so the next ride boards where the one left out would have.
  const CityModel& city = engine.city();
  const auto& record = it.otherLegRecord;
  const MixedTripRides rides = RidesWritten(city, it);
  if (rides.feeder) {
    // The field offers the route that reaches the core, this one where that is left out.
    directions.startFieldRoute = RouteTextOf(city, record[5]);
    WriteOtherLeg(engine, record[5], record[6], true);
    WriteRule(engine);
  }
  if (rides.towardsCore) {
    directions.startFieldRoute = RouteTextOf(city, record[1]);
    // After a feeder the traveller already stands at this boarding stop, so the "Go to" is written
    // only without one.
    WriteOtherLeg(engine, record[1], record[2], !rides.feeder);
  }
  // Where only the feeder was written, its rule is already in the row above and none is added;
  // where no ride was written, the cursor is still at row 2 and none appears either.
  WriteRule(engine);

  if (HasCorePart(engine)) WriteCorePart(engine, firstSign, rides.feeder || rides.towardsCore);

  if (rides.awayFromCore) {
    WriteRule(engine);
    directions.destFieldRoute = RouteTextOf(city, record[3]);
    // The answer depends on the cursor and on the rides before, so it is asked only once those
    // have been written.
    WriteOtherLeg(engine, record[4], record[3], DestinationRideNeedsGoTo(engine));
  }
  if (rides.destFeeder) {
    WriteRule(engine);
    // The route nearer the core has first claim on the field; the feeder's is taken only when that
    // ride was left out.
    if (!rides.awayFromCore) directions.destFieldRoute = RouteTextOf(city, record[7]);
    WriteOtherLeg(engine, record[8], record[7],
                  record[3] > 0 && !rides.awayFromCore && DestinationRideNeedsGoTo(engine));
  }

  // A side without a ride of its own borrows the other side's route; when both are empty, both
  // stay so.
  if (directions.startFieldRoute.empty()) {
    directions.startFieldRoute = directions.destFieldRoute;
  } else if (directions.destFieldRoute.empty()) {
    directions.destFieldRoute = directions.startFieldRoute;
  }
  SaveDirectionsScreen(engine);
}

}  // namespace qv
