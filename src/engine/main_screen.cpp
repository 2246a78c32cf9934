#include "engine/main_screen.h"

#include <string_view>

#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr int kWhite = 15;
constexpr int kBlack = 0;

// Cut at the screen's right edge: writing on would wrap onto the next row, and a long
// system name at column 65 into the directions area.
void WriteAt(TextConsole& console, int column, int row, std::string_view text) {
  console.GotoCell(column, row);
  console.WriteText(text.substr(0, static_cast<std::size_t>(kScreenColumns + 1 - column)));
}

bool SomeCoreLineHasStops(const CityModel& city) {
  for (int line = 1; line <= city.general.lineCount; ++line) {
    if (city.lineStopCounts[line] > 0) return true;
  }
  return false;
}

// Only the menu key leads anywhere on a system without networks: to the manager.
void DrawUndefinedSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  console.SetTextColour(kWhite);
  console.SetBackColour(engine.context.ui.palette.alertFrame);
  WriteAt(console, 65, 9, "Directions");
  WriteAt(console, 65, 10, "To be Defined");
  console.SetTextColour(kBlack);
  console.SetBackColour(kWhite);
  WriteAt(console, 65, 7, " PgUp Database ");
  WriteAt(console, 65, 12, " F1   Help     ");
  WriteAt(console, 65, 14, " Alt X   Quit  ");
}

void DrawDefinedSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  console.SetTextColour(kWhite);
  WriteAt(console, 65, 5, engine.context.city.general.systemName);
  DrawTravelSwitches(engine);
  console.SetTextColour(kBlack);
  console.SetBackColour(kWhite);
  WriteAt(console, 65, 10, " Alt P   Print");
  WriteAt(console, 65, 8, " PgUp    Menu ");
  WriteAt(console, 65, 12, " F1      Help ");
  WriteAt(console, 65, 14, " Alt X   Quit ");
}

}  // namespace

std::string UnnamedSystemLabel(SystemSlot system) {
  return system.builtIn() ? "" : "   " + system.Label();
}

bool SystemUndefined(const GeneralSetup& general) {
  return general.coreName.empty() && general.otherName.empty();
}

bool CoreHasStops(const CityModel& city) {
  return !city.general.coreName.empty() && city.general.lineCount > 0 && SomeCoreLineHasStops(city);
}

void DrawTravelSwitches(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  const CityModel& city = engine.context.city;
  const TravelSettings& travel = engine.context.travel;
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  if (city.routeStopCount > 0) {
    WriteAt(console, 65, 17, travel.dayTravel ? "Daytime" : "Nightime");
    console.SetTextColour(engine.context.ui.palette.panelText);
    if (!travel.weekdayTravel) console.WriteText(" Weekend");
  }
  console.SetTextColour(kWhite);
  if (travel.ignoreCore && CoreHasStops(city)) {
    WriteAt(console, 65, 18, "Ignore");
    WriteAt(console, 65, 19, city.general.coreName);
  }
}

void DrawSidebar(Engine& engine) {
  TextConsole& console = engine.context.ui.console;
  engine.flags.sidebarPending = false;
  engine.it.retryCore = false;
  console.SetWindow(64, 1, 80, 19);
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.ClearWindow();
  console.SetWholeScreen();

  if (SystemUndefined(engine.context.city.general)) {
    DrawUndefinedSidebar(engine);
  } else {
    DrawDefinedSidebar(engine);
  }

  engine.flags.sidebarFresh = false;
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.SetWholeScreen();
  engine.flags.firstStart = false;
}

void ShowStartupPanel(Engine& engine) {
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  DrawBox(ui, 15, 18, 11, 50, 20, true);

  const FixedString<24>& systemName = engine.context.city.general.systemName;
  console.GotoCell(19, 13);
  if (!systemName.empty()) {
    // Centred in the 31 columns of the box's inside.
    for (std::size_t blank = 0; blank < (31 - systemName.size()) / 2; ++blank) {
      console.WriteChar(' ');
    }
    console.WriteText(systemName);
  } else {
    console.WriteText(UnnamedSystemLabel(engine.context.activeSystem));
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
