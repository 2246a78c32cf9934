/*
 * Paints the route editor's page directly into the screen cells. DrawRouteScreen lays the frame,
 * then the title, the limited range, the header and the stop rows. The Show functions afterwards
 * change only the colours of what is already there, so they need a drawn screen. Stops are counted
 * from 1 by their position in view.stopList, whose values are indexes into city.routeStops.
 */
#include "manager/route_screen.h"

#include "database/model_access.h"
#include "manager/operator_keys.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr std::uint8_t kRule = 196;
constexpr int kFirstStopRow = 4;

// Puts back the character each cell already holds, so the text survives and only the colour
// changes. All four bounds are inclusive.
void Recolour(Ui& ui, int left, int top, int right, int bottom, std::uint8_t attribute) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      ui.cells.Put(column, row, ui.cells.Char(column, row), attribute);
    }
  }
}

// Folds the pages onto the same rows: stop 1 and stop 19 both give row 4, and stop 18 gives row
// 21, the last row inside the frame.
int RowOf(int stop) {
  return kFirstStopRow + (stop - 1) % kRouteStopsPerPage;
}

void DrawTitle(Ui& ui, const RouteView& view) {
  TextConsole& console = ui.console;
  const std::uint8_t label = MakeAttribute(ui.palette.labelText, kBlack);
  console.SetAttribute(label);
  WriteAt(console, 2, 1, "[  Route Number: ");
  console.WriteText(view.routeText);
  console.WriteText("    ");
  console.SetAttribute(view.dayOnly ? kBlackOnGrey : label);
  console.WriteText(" ");
  console.WriteText(view.dayOnly ? "Day Route Only" : "Night Route");
  console.WriteText(view.everyDay ? " (All Days)" : " (Weekdays)");
  console.WriteText(" ");
  console.SetAttribute(label);
  console.WriteText("  ]");
}

// Shows list positions, not routeStops indexes: marked stops at list indexes 2, 3 and 5 print "3
// to 6". Unmarked stops between the two ends do not split the span.
void DrawLimitedRange(SystemContext& context, const RouteView& view) {
  int first = 0;
  int last = 0;
  int inRange = 0;
  for (std::size_t j = 0; j < view.stopList.size(); ++j) {
    if (!context.city.routeStops[view.stopList[j]].inRange) continue;
    // Positions start at 1, so 0 can stand for "none found yet".
    if (first == 0) first = static_cast<int>(j) + 1;
    last = static_cast<int>(j) + 1;
    ++inRange;
  }
  // A single marked stop makes no range and shows nothing.
  if (inRange < 2) return;
  TextConsole& console = context.ui.console;
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 50, 1, " Limited: ");
  console.WriteNumber(first);
  console.WriteText(" to ");
  console.WriteNumber(last);
}

void DrawHeader(Ui& ui) {
  TextConsole& console = ui.console;
  console.SetAttribute(MakeAttribute(ui.palette.labelText, kBlack));
  WriteAt(console, 2, 2, "Index    ");
  console.SetAttribute(kWhiteOnBlack);
  console.WriteText("=Stop name=");
  WriteAt(console, 34, 2, "=in core=");
  console.SetAttribute(MakeAttribute(ui.palette.panelText, kBlack));
  WriteAt(console, 45, 2, "=PLACE=");
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 2, 3, std::string(50, static_cast<char>(kRule)));
}

// j is the number shown and picks the row; k is the stop's index in city.routeStops.
void DrawStop(SystemContext& context, int j, int k) {
  TextConsole& console = context.ui.console;
  const RouteStop& stop = context.city.routeStops[k];
  const int row = RowOf(j);
  console.SetAttribute(MakeAttribute(context.ui.palette.labelText, kBlack));
  console.GotoCell(2, row);
  console.WriteNumber(j);
  console.WriteText(". ");
  console.SetAttribute(kWhiteOnBlack);
  console.WriteText(RouteStopName(context.city, k));
  WriteAt(console, 39, row, stop.isCore ? "Y" : "N");
  console.SetAttribute(MakeAttribute(context.ui.palette.panelText, kBlack));
  console.GotoCell(48, row);
  console.WriteNumber(stop.place);
}

}  // namespace

void DrawRouteScreen(SystemContext& context, const RouteView& view) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 52, 1, kWhiteOnBlack);
  // The frame's edges are rows 1 and 22, so the mouse hint and the title, written on those rows,
  // have to come after it.
  DrawBox(ui, 15, 1, 1, 52, 22, true);
  console.SetAttribute(MakeAttribute(ui.palette.labelText, kBlack));
  WriteAt(console, 10, 22, "   You can select stops with the mouse    ");
  DrawTitle(ui, view);
  // Follows the title because a long title still reaches column 50, where this text starts.
  DrawLimitedRange(context, view);
  DrawHeader(ui);
  const int count = static_cast<int>(view.stopList.size());
  for (int j = 1; j <= count; ++j) {
    // A page full and more to come: the operator reads it before the next overwrites it.
    if (j > 1 && (j - 1) % kRouteStopsPerPage == 0) {
      // With 40 stops this comes before stops 19 and 37; with exactly 18 it never comes. Which key
      // was pressed does not matter.
      console.SetAttribute(kWhiteOnBlack);
      WriteAt(console, 2, 23, "Press any key....");
      ReadOperatorKey(ui);
      FillArea(ui.cells, 1, 23, 52, 23, kWhiteOnBlack);
      // Clears only the stop rows inside the frame, as a shorter last page would otherwise keep
      // old stops below its own.
      FillArea(ui.cells, 2, kFirstStopRow, 51, 21, kWhiteOnBlack);
    }
    DrawStop(context, j, view.stopList[static_cast<std::size_t>(j - 1)]);
  }
  console.SetAttribute(kWhiteOnBlack);
}

// Gives 18 for 18 stops but 0 for 19: only the last page stays in view, and a row no longer stands
// for one stop.
int PickableRouteStops(int stopCount) {
  return stopCount <= kRouteStopsPerPage ? stopCount : 0;
}

// Dims everything from column 5 rightwards, so the stop numbers in columns 2 to 4 stand out.
void ShowIndexMode(Ui& ui) {
  Recolour(ui, 2, 2, 6, 2, kBlackOnGrey);
  Recolour(ui, 5, 2, 51, 21, MakeAttribute(kLightGrey, kBlack));
}

void ShowPlaceMode(Ui& ui) {
  Recolour(ui, 2, 2, 43, 21, MakeAttribute(kLightGrey, kBlack));
  Recolour(ui, 44, 2, 51, 21, MakeAttribute(ui.palette.panelText, kBlack));
  // Has to be last, since the call before it also colours row 2.
  Recolour(ui, 44, 2, 51, 2, kBlackOnGrey);
}

// Covers the name columns only. The stop must be on the page in view, as RowOf gives a row for
// stops of other pages too.
void ShowRowMode(Ui& ui, int stop) {
  Recolour(ui, 5, RowOf(stop), 37, RowOf(stop), kBlackOnGrey);
}

}  // namespace qv
