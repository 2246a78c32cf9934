// The two entry fields of a query: "Where starting: " and "   Where going: ".

#include <string>
#include <utility>

#include "database/name_text.h"
#include "engine/main_screen.h"
#include "engine/stop_field.h"
#include "engine/stop_matching.h"
#include "ui/console_helpers.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// Both labels are 16 characters long, so the fields start in column 17 of the window; a label of
// another length needs this changed with it.
constexpr int kFieldColumn = 17;
constexpr int kFieldWidth = static_cast<int>(StopName::kCapacity);
constexpr std::uint8_t kLabelAttribute = kWhiteOnBlack;

// Only the field being edited looks highlighted: the other row's field goes back to the
// label colours. Columns 17 to 53 of the screen row, whatever the window.
void UnhighlightRow(ScreenCells& cells, int row) {
  for (int column = 17; column <= 53; ++column) cells.SetAttr(column, row, kLabelAttribute);
}

// Pre: the window is the entry lines' (its top-left cell is (6,24)).
void DrawEmptyField(TextConsole& console, int row) {
  // Black on white makes even the blanks show as a bar. The blanks also wipe the name drawn there
  // before, and the cursor then goes back to the first column for the editor.
  SetColours(console, kBlack, kWhite);
  console.GotoCell(kFieldColumn, row);
  console.WriteText(std::string(kFieldWidth, ' '));
  console.GotoCell(kFieldColumn, row);
}

bool BothNamed(const Itinerary& it) {
  return !it.queryStart.empty() && !it.queryDest.empty();
}

// The start field until it is left without a search request that cannot be met. Returns
// its requests; complete when the search may start at once.
FieldRequests ReadStartField(Engine& engine, DirectionsHost& host, bool& complete) {
  Itinerary& it = engine.it;
  TextConsole& console = engine.context.ui.console;
  for (;;) {
    // Every round starts from the stored name, which the end of the round before has updated, so a
    // search request refused for want of a destination keeps what was typed.
    it.queryStart = engine.directions.typedStart;
    console.GotoCell(1, 1);
    SetColours(console, kWhite, kBlack);
    console.WriteText("Where starting: ");
    DrawEmptyField(console, 1);
    UnhighlightRow(engine.context.ui.cells, 25);
    const FieldRequests requests = EditStopField(engine, host, it.queryStart, 1);

    TidyTypedName(it.queryStart);
    if (SystemUndefined(engine.city().general)) {
      if (engine.flags.sidebarPending) DrawSidebar(engine);
      console.SetWindow(6, 24, 52, 25);
      SetColours(console, kBlack, kWhite);
    }
    RewriteTypedName(it.queryStart, false);

    // Judged on the tidied and rewritten name, not on the raw typing.
    complete = requests.go && BothNamed(it);
    // An exchange happens only when both names are there. Here typedStart takes the former
    // destination; the other half waits in it.queryDest until ReadStopNames stores both.
    if (complete && requests.exchange) std::swap(it.queryStart, it.queryDest);
    engine.directions.typedStart = it.queryStart;
    // A search request with a name missing goes round again in this field; leaving without such a
    // request returns at once, even with an empty name.
    if (!requests.go || complete) return requests;
  }
}

// The counterpart of ReadStartField for the second line: a search request repeats the field until
// both names are there, and leaving without one hands the decision back to ReadStopNames.
FieldRequests ReadDestinationField(Engine& engine, DirectionsHost& host) {
  Itinerary& it = engine.it;
  TextConsole& console = engine.context.ui.console;
  for (;;) {
    it.queryDest = engine.directions.typedDest;
    console.GotoCell(1, 2);
    SetColours(console, kWhite, kBlack);
    console.WriteText("   Where going: ");
    UnhighlightRow(engine.context.ui.cells, 24);
    DrawEmptyField(console, 2);
    const FieldRequests requests = EditStopField(engine, host, it.queryDest, 2);

    TidyTypedName(it.queryDest);
    RewriteTypedName(it.queryDest, true);
    const bool complete = requests.go && BothNamed(it);
    if (complete && requests.exchange) std::swap(it.queryStart, it.queryDest);
    engine.directions.typedDest = it.queryDest;
    if (!requests.go || complete) return requests;
  }
}

}  // namespace

// Draws both lines, then alternates between the fields until neither asks for another round. The
// names are then tested for being the same place and stored for the next query, and the whole
// screen is restored as the window.
void ReadStopNames(Engine& engine, DirectionsHost& host) {
  Itinerary& it = engine.it;
  DirectionsState& directions = engine.directions;
  TextConsole& console = engine.context.ui.console;
  it.routeFound = true;

  console.SetWindow(6, 24, 63, 25);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
  // Both names are loaded before the first field is edited, because a search requested from the
  // start field needs queryDest as well.
  it.queryStart = directions.typedStart;
  it.queryDest = directions.typedDest;
  console.GotoCell(1, 1);
  console.WriteText("Where starting: " + it.queryStart.str());
  console.GotoCell(1, 2);
  console.WriteText("   Where going: " + it.queryDest.str());

  for (;;) {
    bool complete = false;
    const FieldRequests start = ReadStartField(engine, host, complete);
    // A start field that already completes the query skips the destination field.
    const FieldRequests dest = complete ? FieldRequests{} : ReadDestinationField(engine, host);
    if (!start.again && !dest.again) break;
  }

  // With no destination there is nothing to compare, so two empty names are not reported as the
  // same place.
  if (!it.queryDest.empty() &&
      (it.queryStart == it.queryDest || AreNearStops(engine.city(), it.queryStart, it.queryDest))) {
    it.routeFound = false;
    console.SetWindow(1, 24, 52, 25);
    SetColours(console, kWhite, kBlack);
    console.ClearWindow();
    console.GotoCell(1, 2);
    console.WriteText(it.queryStart);
    ShowMessage(engine.context.ui, "Stops At Same Place");
    it.sameShown = true;
    directions.driverMode = 0;
  }

  // Stored once more because after an exchange the field that made it has saved only its own name.
  directions.typedStart = it.queryStart;
  directions.typedDest = it.queryDest;
  console.SetWholeScreen();
  SetColours(console, kWhite, kBlack);
}

}  // namespace qv
