// The numbered two-column list of one core line's stops, with its express stops marked.

#include <algorithm>
#include <string>

#include "browser/route_lookup.h"
#include "browser/screen_area.h"
#include "database/model_access.h"
#include "database/name_text.h"
#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr int kFirstRow = 3;
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 35;
// Stops 1 to 17 fill rows 3 to 19 of the left column; stop 18 starts the right column at row 3.
constexpr int kLeftColumnStops = 17;

// Builds the heading from the system's name, the core name or the manager's edit tag, and the
// line's title. line must be a valid index into lineTitle, counted from 1.
std::string HeadingText(const SystemContext& context, int line) {
  const GeneralSetup& general = context.city.general;
  std::string text = CapitaliseName(StopName(general.systemName.view())).str();
  if (context.ui.managerActive) {
    text += " Core: Edit ";
  } else {
    text += general.coreName.view();
    text += ": ";
  }
  text += general.lineTitle[line].view();
  // Cut at the screen's edge: a long heading would otherwise wrap into the frame's row.
  return text.substr(0, kScreenColumns);
}

void DrawHeading(SystemContext& context, int line) {
  Ui& ui = context.ui;
  const std::uint8_t heading = MakeAttribute(kWhite, ui.palette.panelBack);
  FillArea(ui.cells, 1, 1, 71, 1, heading);
  ui.console.SetAttribute(heading);
  WriteAt(ui.console, 1, 1, HeadingText(context, line));
}

// The manager gets a mouse hint, and only if a mouse is present; the traveller gets the command
// labels and the note label below the frame.
void DrawLabels(Ui& ui) {
  TextConsole& console = ui.console;
  if (ui.managerActive) {
    if (ui.input.mousePresent > 0) {
      console.SetAttribute(MakeAttribute(ui.palette.labelText, kBlack));
      WriteAt(console, 31, 21, " You May Select Names with the Mouse ");
    }
    return;
  }
  WriteCommandLabels(ui);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 5, 22, kNoteStopLabel);
}

}  // namespace

// Draws the whole screen for one line but reads no keys; the caller does that afterwards. line
// counts from 1.
void ShowCoreLineStops(SystemContext& context, int line) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  const CityModel& city = context.city;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 22, 70, 25, kWhiteOnBlack);
  DrawHeading(context, line);
  DrawBox(ui, ui.palette.pickFrame, 1, 2, 70, 21, false);
  // The manager's hint lies on row 21, the bottom edge of the frame, so it must be written after
  // the box. The fill below stops at row 20 and leaves it intact.
  DrawLabels(ui);

  // Express stops are marked by swapping the two colour pairs. The manager on a colour display has
  // a grey list with express numbers on black; the traveller, or the manager on a monochrome
  // adapter, has the reverse.
  const bool reversed = ui.managerActive && !ui.monoAdapter;
  const std::uint8_t normal = reversed ? kBlackOnGrey : kWhiteOnBlack;
  const std::uint8_t express = reversed ? kWhiteOnBlack : kBlackOnGrey;
  FillArea(ui.cells, 2, 3, 69, 20, normal);

  // The stored count is capped so that the loop stays within the stops one line can have.
  const int stops = std::min<int>(city.lineStopCounts[line], kMaxLineStops);
  for (int i = 1; i <= stops; ++i) {
    // Each entry has its own cell: the second column starts again at the top.
    const bool left = i <= kLeftColumnStops;
    // Stop 20, for example, goes to the right column at row 3 + 20 - 1 - 17 = 5.
    console.GotoCell(left ? kLeftColumn : kRightColumn,
                     kFirstRow + (left ? i - 1 : i - 1 - kLeftColumnStops));
    console.SetAttribute(normal);
    // The blank before a single digit lines the numbers up. It is written in the normal colours,
    // so that only the number itself carries the express mark.
    if (i < 10) console.WriteChar(' ');
    console.SetAttribute(city.lineOptions[line].expressStop[i] ? express : normal);
    console.WriteNumber(i);
    console.SetAttribute(normal);
    console.WriteChar(' ');
    console.WriteText(CoreStopName(city, line, i));
  }
  console.SetAttribute(kWhiteOnBlack);
}

}  // namespace qv
