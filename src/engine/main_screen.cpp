/*
 * Draws the sidebar at the right of the main screen and the start-up panel beside it.
 * ShowStartupPanel draws its box and ends with DrawSidebar, which blanks the sidebar and then
 * fills it according to whether the active system is defined. Sidebar rows are absolute, so the
 * window must be the whole screen before anything here writes to them.
 */
#include "engine/main_screen.h"

#include <string_view>

#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

// One column inside the window that DrawSidebar clears from column 64, so a blank column stays to
// the left of the text.
constexpr int kSidebarColumn = 65;

// Pre: the window is the whole screen. Cut at the screen's right edge: writing on would
// wrap onto the next row, and a long system name into the directions area.
void WriteInSidebar(TextConsole& console, int row, std::string_view text) {
  // On a screen of 80 columns this keeps 80 + 1 - 65 = 16 characters, columns 65 to 80.
  WriteAt(console, kSidebarColumn, row,
          text.substr(0, static_cast<std::size_t>(kScreenColumns + 1 - kSidebarColumn)));
}

// Only the menu key leads anywhere on a system without networks: to the manager.
void DrawUndefinedSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  SetColours(console, kWhite, engine.context.ui.palette.alertFrame);
  WriteInSidebar(console, 9, "Directions");
  WriteInSidebar(console, 10, "To be Defined");
  SetColours(console, kBlack, kWhite);
  WriteInSidebar(console, 7, " PgUp Database ");
  WriteInSidebar(console, 12, " F1   Help     ");
  WriteInSidebar(console, 14, " Alt X   Quit  ");
}

void DrawDefinedSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  console.SetTextColour(kWhite);
  WriteInSidebar(console, 5, engine.city().general.systemName);
  DrawTravelSwitches(engine);
  // Set only now because DrawTravelSwitches leaves its own colours behind.
  SetColours(console, kBlack, kWhite);
  WriteInSidebar(console, 10, " Alt P   Print");
  WriteInSidebar(console, 8, " PgUp    Menu ");
  WriteInSidebar(console, 12, " F1      Help ");
  WriteInSidebar(console, 14, " Alt X   Quit ");
}

}  // namespace

void DrawTravelSwitches(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  const CityModel& city = engine.city();
  const TravelSettings& travel = engine.context.travel;
  SetColours(console, kWhite, kBlack);
  if (city.routeStopCount > 0) {
    WriteInSidebar(console, 17, travel.dayTravel ? "Daytime" : "Nightime");
    console.SetTextColour(engine.context.ui.palette.panelText);
    // Follows on from the cursor without the cut of WriteInSidebar: "Nightime Weekend" is 16
    // characters and ends exactly at column 80.
    if (!travel.weekdayTravel) console.WriteText(" Weekend");
  }
  console.SetTextColour(kWhite);
  if (travel.ignoreCore && CoreHasStops(city)) {
    WriteInSidebar(console, 18, "Ignore");
    WriteInSidebar(console, 19, city.general.coreName);
  }
}

void DrawSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  engine.flags.sidebarPending = false;
  engine.it.retryCore = false;
  console.SetWindow(64, 1, 80, 19);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
  // The window only limited the clearing; left in place, it would shift the rows and columns
  // written below.
  console.SetWholeScreen();

  if (SystemUndefined(engine.city().general)) {
    DrawUndefinedSidebar(engine);
  } else {
    DrawDefinedSidebar(engine);
  }

  // From here on PrintSingleRide also clears the area under its short panel, which it leaves alone
  // while this flag is set.
  engine.flags.sidebarFresh = false;
  SetColours(console, kWhite, kBlack);
  console.SetWholeScreen();
  engine.flags.firstStart = false;
}

void ShowStartupPanel(Engine& engine) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  SetColours(console, kWhite, kBlack);
  DrawBox(ui, kWhite, 18, 11, 50, 20, true);

  // A name of 10 characters gets (31 - 10) / 2 = 10 blanks and starts in column 29.
  const FixedString<24>& systemName = engine.city().general.systemName;
  console.GotoCell(19, 13);
  if (!systemName.empty()) {
    // Centred in the 31 columns of the box's inside.
    for (std::size_t blank = 0; blank < (31 - systemName.size()) / 2; ++blank) {
      console.WriteChar(' ');
    }
    console.WriteText(systemName);
  } else {
    console.WriteText(UnnamedSystemLabel(engine.system.slot()));
    console.WriteText("        PgUp");
  }

  const bool mouse = ui.input.mousePresent > 0;
  WriteAt(console, 23, 16, "Enter");
  if (mouse) console.WriteText(" or Left  Button");
  console.SetTextColour(ui.palette.panelText);
  WriteAt(console, 24, 17, "       to choose items");
  console.SetTextColour(kWhite);
  WriteAt(console, 23, 18, "Escape");
  if (mouse) console.WriteText(" or Right Button");
  console.SetTextColour(ui.palette.panelText);
  WriteAt(console, 26, 19, "     to go back.");

  DrawSidebar(engine);
}

}  // namespace qv
