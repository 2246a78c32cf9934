/*
 * Prints the directions for a trip by the other network: one ride in a short panel, or two to four
 * rides in a tall one. ShowOtherTrip picks the panel, while TripShown gives the same trip as data;
 * both take the rides of a longer trip from RidesGoingSomewhere, so they agree on which rides
 * count. The kind of a route, read from the first character of its route text, decides its label
 * and colour and whether its number and stop count appear. Each ride printed also passes its route
 * to the directions fields and has the screen saved.
 */
#include "engine/other_directions.h"

#include <vector>

#include "database/model_access.h"
#include "database/name_text.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr std::uint8_t kWhiteFrame = 3;

// An empty route text gives '\0', which RouteKindOf matches to neither special letter.
char FirstCharacter(const CityModel& city, int k) {
  const FixedString<4>& text = city.routeStops[k].routeText;
  return text.empty() ? '\0' : text.view().front();
}

// Leaves the whole screen as the window and white on black as the colours, so callers can go on
// with absolute positions.
void ClearArea(TextConsole& console, int left, int top, int right, int bottom) {
  console.SetWindow(left, top, right, bottom);
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.ClearWindow();
  console.SetWholeScreen();
}

// The express hint's corner of the sidebar, and the frame's gap beside it.
void ClearSidebarCorner(TextConsole& console) {
  ClearArea(console, 64, 20, 80, 25);
}

// Column 63 is the right edge of the panels. PrintMultiRide calls this before DrawPanel, so its
// frame, which reaches row 23, covers the blanks again; PrintSingleRide's frame ends at row 5 and
// the blanks stay.
void BlankFrameGap(TextConsole& console) {
  for (int row : {22, 23}) {
    console.GotoCell(63, row);
    console.WriteChar(' ');
  }
}

// A colour screen draws the panelText frame over again in white.
void DrawPanel(Ui& ui, int bottom) {
  DrawBox(ui, ui.palette.panelText, 1, 1, 63, bottom, true);
  if (!ui.monoAdapter) DrawBox(ui, kWhiteFrame, 1, 1, 63, bottom, false);
}

int SingleRideColour(const Palette& palette, RouteKind kind) {
  switch (kind) {
    case RouteKind::kSpecial:
      return palette.specialRouteColour;
    case RouteKind::kSpecial2:
      return palette.special2RouteColour;
    case RouteKind::kOther:
      break;
  }
  return palette.otherRouteColour;
}

// The multi-ride panel colours special and second-special rides alike.
int MultiRideColour(const Palette& palette, RouteKind kind) {
  return kind == RouteKind::kOther ? palette.otherRouteColour : palette.specialRouteColour;
}

std::string CapitalisedStop(const CityModel& city, int k) {
  return CapitaliseName(RouteStopName(city, k)).str();
}

// The directions screen offers the route with both fields; the panel is kept in screenSave.
void KeepRide(Engine& engine, int board) {
  const FixedString<3> route(engine.city().routeStops[board].routeText.view());
  engine.directions.startFieldRoute = route;
  engine.directions.destFieldRoute = route;
  SaveDirectionsScreen(engine);
}

// The rides share storage between passes: secondOfTwoThirdOfFour is the second ride when pass is 2
// and the third when it is 4, so the slots mean nothing without the pass that filled them. Any
// pass other than 2 or 3 is read as four rides.
std::vector<OtherRideLeg> RidesOfPass(const OtherSearchState& other, int pass) {
  const OtherTripRides& rides = other.bestTripLegs;
  switch (pass) {
    case 2:
      return {rides.first, rides.secondOfTwoThirdOfFour};
    case 3:
      return {rides.first, rides.middleOfThree, rides.last};
    default:
      return {rides.first, rides.secondOfFour, rides.secondOfTwoThirdOfFour, rides.last};
  }
}

// "Take the" line from the first column, then from column 3 the count and the stop.
void PrintRide(Engine& engine, const OtherRideLeg& ride) {
  TextConsole& console = engine.context.ui.console;
  const CityModel& city = engine.city();
  console.SetTextColour(MultiRideColour(engine.context.ui.palette, RouteKindOf(city, ride.board)));
  console.WriteText(TakeLineText(city, ride.board, ride.alight));
  console.NewLine();
  console.GotoCell(3, console.CursorRow());
  PrintStopCount(engine, ride.board, ride.alight);
  console.WriteText("to ");
  // PrintStopCount turns the text white only when it prints a count; where the count is hidden,
  // "to " keeps the ride's colour and the stop name needs this line to be white.
  console.SetTextColour(kWhite);
  console.WriteText(CapitalisedStop(city, ride.alight));
  // Runs for each ride in turn, so after the whole trip the two fields hold the route of the last
  // ride.
  KeepRide(engine, ride.board);
  console.NewLine();
  console.NewLine();
}

}  // namespace

// The second special letter is tested first and wins if both letters are the same; 0 means there
// is none. With specialLetter "A", a route "A12" is kSpecial. An empty specialLetter matches
// nothing, since it is compared with a text of one character.
RouteKind RouteKindOf(const CityModel& city, int k) {
  const GeneralSetup& general = city.general;
  const char first = FirstCharacter(city, k);
  if (general.special2Letter != 0 && first == static_cast<char>(general.special2Letter)) {
    return RouteKind::kSpecial2;
  }
  if (first != '\0' && general.specialLetter == std::string_view(&first, 1)) {
    return RouteKind::kSpecial;
  }
  return RouteKind::kOther;
}

// The result refers into city.general, so it must not outlive city.
const FixedString<23>& SystemLabel(const CityModel& city, int k) {
  switch (RouteKindOf(city, k)) {
    case RouteKind::kSpecial:
      return city.general.specialName;
    case RouteKind::kSpecial2:
      return city.general.special2Name;
    case RouteKind::kOther:
      break;
  }
  return city.general.otherName;
}

// The kind comes from the boarding record a, while the terminal name depends on both ends of the
// ride. A route "39" whose number is shown starts the line with "Take the No. 39 "; a
// second-special route never shows its number, whatever the switches say.
std::string TakeLineText(const CityModel& city, int a, int b) {
  const GeneralSetup& general = city.general;
  const RouteKind kind = RouteKindOf(city, a);
  const bool hidden =
      kind == RouteKind::kSpecial2 || (kind == RouteKind::kSpecial ? general.hideSpecialRouteNumbers
                                                                   : general.hideOtherRouteNumbers);
  std::string text = "Take the ";
  if (!hidden) text += "No. " + city.routeStops[a].routeText.str();
  text += " ";
  text += CapitaliseName(TerminalName(city, a, b)).view();
  text += " ";
  text += SystemLabel(city, a).view();
  return text;
}

// The hide switches count only for a kind that has a name; without one the count is printed. A
// second-special ride has no switch: its name alone hides the count. The text goes out at the
// cursor with a blank at its end, ready for the caller's "to ".
void PrintStopCount(Engine& engine, int a, int b) {
  const GeneralSetup& general = engine.city().general;
  bool hidden = false;
  switch (RouteKindOf(engine.city(), a)) {
    case RouteKind::kSpecial2:
      hidden = !general.special2Name.empty();
      break;
    case RouteKind::kSpecial:
      hidden = !general.specialName.empty() && general.hideSpecialStopCount;
      break;
    case RouteKind::kOther:
      hidden = !general.otherName.empty() && general.hideOtherStopCount;
      break;
  }
  if (hidden) return;
  TextConsole& console = engine.context.ui.console;
  const int count = CountStopsBetween(engine.city(), a, b);
  console.WriteNumber(count);
  console.WriteText(count > 1 ? " stops " : " stop ");
  console.SetTextColour(kWhite);
}

// Compares names, not record numbers, because different route stop records can carry the same stop
// name.
bool RideOfNoPlaces(const CityModel& city, int board, int alight) {
  return RouteStopName(city, board) == RouteStopName(city, alight);
}

// Keeps the order of travel. A trip of pass 3 whose middle ride boards and alights at the same
// stop name comes back as two rides.
std::vector<OtherRideLeg> RidesGoingSomewhere(const CityModel& city, const OtherSearchState& other,
                                              int pass) {
  std::vector<OtherRideLeg> rides = RidesOfPass(other, pass);
  // The rides meet at their stops, so between different ends one at least goes somewhere.
  std::erase_if(rides, [&](const OtherRideLeg& ride) {
    return RideOfNoPlaces(city, ride.board, ride.alight);
  });
  return rides;
}

std::optional<ShownTrip> TripShown(const Engine& engine, const OtherTrip& trip) {
  switch (trip.kind) {
    case OtherTrip::Kind::kNone:
      break;
    case OtherTrip::Kind::kOneRide:
      // 1 and 5 here, and 1 and 23 below, equal the top and bottom rows of the frames drawn by
      // PrintSingleRide and PrintMultiRide; a change to a panel's height has to be made in both
      // places.
      return ShownTrip{1, 5, {trip.ride}};
    case OtherTrip::Kind::kRides: {
      ShownTrip shown{1, 23, {}};
      for (const OtherRideLeg& ride : RidesGoingSomewhere(engine.city(), engine.other, trip.pass)) {
        shown.legs.emplace_back(ride);
      }
      return shown;
    }
  }
  return std::nullopt;
}

void PrintSingleRide(Engine& engine, int a, int b) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  const CityModel& city = engine.city();
  const RouteKind kind = RouteKindOf(city, a);
  const int routeColour = SingleRideColour(ui.palette, kind);

  ClearSidebarCorner(console);
  ClearArea(console, 2, 2, 62, 21);
  DrawPanel(ui, 5);
  BlankFrameGap(console);
  // Before the main screen is first drawn there is nothing of it to clear.
  if (!engine.flags.sidebarFresh) ClearArea(console, 2, 8, 61, 22);

  // Row 1 is the top edge of the frame, so the label can be written only after DrawPanel, which
  // would otherwise draw over it.
  console.GotoCell(2, 1);
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(kBlack);
  console.WriteText("  ");
  console.WriteText(SystemLabel(city, a));
  console.WriteText(": ");
  engine.it.otherRouteShown = true;

  console.GotoCell(3, 2);
  console.SetTextColour(kWhite);
  console.WriteText("Go to: ");
  console.WriteText(CapitalisedStop(city, a));
  console.SetTextColour(routeColour);
  console.WriteText(" ");
  console.WriteText(SystemLabel(city, a));
  console.WriteText(kind == RouteKind::kOther ? " stop" : " stop.");

  console.GotoCell(3, 3);
  console.WriteText(TakeLineText(city, a, b));

  console.GotoCell(3, 4);
  PrintStopCount(engine, a, b);
  console.WriteText("to ");
  console.WriteText(CapitalisedStop(city, b));

  // Comes last so that the panel is complete when the screen is saved.
  KeepRide(engine, a);
}

void PrintMultiRide(Engine& engine, int pass, const StopName& start, const StopName& dest) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  const CityModel& city = engine.city();
  // front() below needs at least one ride left, which holds as long as the trip runs between two
  // different stops. "Go to" then names the boarding stop of the first ride kept, even if an
  // earlier one was dropped.
  const std::vector<OtherRideLeg> rides = RidesGoingSomewhere(city, engine.other, pass);
  const int firstBoard = rides.front().board;

  ClearSidebarCorner(console);
  engine.it.otherRouteShown = true;
  BlankFrameGap(console);
  DrawPanel(ui, 23);
  // Positions from here on count from this window: cell (1, 1) is column 2 of the screen's top
  // row, and column 3 in PrintRide is screen column 4.
  console.SetWindow(2, 1, 67, 25);

  // The heading overwrites the label from the same first column.
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(kBlack);
  console.WriteText(SystemLabel(city, firstBoard));
  console.WriteText(": ");
  console.GotoCell(1, 1);
  console.WriteText(CapitaliseName(start).str());
  console.WriteText(" to ");
  console.WriteText(CapitaliseName(dest).str());
  console.WriteText(":");
  console.SetTextColour(kWhite);
  console.NewLine();

  console.GotoCell(3, 3);
  console.WriteText("Go to: ");
  console.WriteText(CapitalisedStop(city, firstBoard));
  console.WriteText(" ");
  console.WriteText(SystemLabel(city, firstBoard));
  console.WriteText(" stop");
  console.NewLine();
  console.NewLine();

  // The rides start at row 5 and take three rows each, the last one blank. Unless a line wraps,
  // four rides end at row 15, well inside the frame.
  for (const OtherRideLeg& ride : rides) PrintRide(engine, ride);
}

namespace {

constexpr int kMarkerColumn = 53;
constexpr int kMarkerRow = 2;
constexpr std::uint8_t kMarkerChar = 255;  // shows as a blank

}  // namespace

// Keeps the cell's attribute and changes only its character, so the mark cannot be seen. It lasts
// until something else is written to that cell.
void MarkOtherSearchRan(ScreenCells& cells) {
  cells.Put(kMarkerColumn, kMarkerRow, kMarkerChar, cells.Attr(kMarkerColumn, kMarkerRow));
}

// An ordinary blank is character 32, so a cleared cell does not pass for the mark although it
// looks the same.
bool OtherSearchRan(const ScreenCells& cells) {
  return cells.Char(kMarkerColumn, kMarkerRow) == kMarkerChar;
}

// A trip of kind kNone leaves the screen as it is. start and dest serve only the heading of the
// multi-ride panel; a single ride takes its stop names from its own records.
void ShowOtherTrip(Engine& engine, const OtherTrip& trip, const StopName& start,
                   const StopName& dest) {
  switch (trip.kind) {
    case OtherTrip::Kind::kNone:
      return;
    case OtherTrip::Kind::kOneRide:
      PrintSingleRide(engine, trip.ride.board, trip.ride.alight);
      return;
    case OtherTrip::Kind::kRides:
      PrintMultiRide(engine, trip.pass, start, dest);
      return;
  }
}

}  // namespace qv
