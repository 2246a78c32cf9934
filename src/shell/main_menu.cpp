/*
 * Draws the main menu over the directions screen, lets one item be chosen and either carries it
 * out or hands it back. The travel switches, the stop browser, About and the choice of system are
 * handled here; Database and Reverse are only reported to the caller. Two saved images keep the
 * screen right: the directions screen is saved before the menu is drawn, and fullScreenSave covers
 * the screens run from the menu.
 */
#include "shell/main_menu.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "browser/route_lookup.h"
#include "browser/system_choice.h"
#include "engine/main_screen.h"
#include "shell/about_screen.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// The numbers are the positions in the items list of RunMainMenu, counted from 1, so a new item
// must go into both at the same place.
enum MenuItem {
  kDatabase = 1,
  kStops,
  kReverse,
  kTime,
  kWeekend,
  kIgnore,
  kAbout,
  kSystem,
  kDirections,
};

// Copies back only the first kDirectionsRows rows, at two bytes a cell; the rows below keep what
// they show.
void RestoreDirectionsScreen(Engine& engine) {
  const auto& saved = engine.screenSave.cells().bytes;
  std::copy_n(saved.begin(), kDirectionsRows * kScreenColumns * 2,
              engine.context.ui.cells.bytes.begin());
}

// A travel switch from a yes/no question; Cancel leaves it as it is.
void AskTravelSwitch(Ui& ui, bool applies, std::string_view question, bool& setting,
                     bool valueForYes) {
  if (!applies) {
    ShowMessage(ui, "Does not apply");
    return;
  }
  bool cancelled = false;
  const bool yes = AskYesNo(ui, question, cancelled);
  // For the night question valueForYes is false: yes gives dayTravel = (true == false), so false,
  // and no gives true. For Ignore it is true, so the answer is stored as it is.
  if (!cancelled) setting = yes == valueForYes;
}

void BrowseStops(MainMenuParts& parts) {
  Engine& engine = parts.engine;
  Ui& ui = engine.context.ui;
  parts.browser.browserMenuChoice = 1;
  parts.fullScreenSave.Save(ui.cells);
  ui.helpTopic = 5;
  bool leave = false;
  parts.runBrowser([&](SystemContext& context) { RunStopBrowser(context, parts.browser, leave); });
  ui.helpTopic = 3;
  // This brings back the menu as well; RunMainMenu then removes it by restoring the directions
  // screen.
  parts.fullScreenSave.Restore(ui.cells);
}

void SwitchSystem(MainMenuParts& parts) {
  Engine& engine = parts.engine;
  Ui& ui = engine.context.ui;
  parts.fullScreenSave.Save(ui.cells);
  ui.helpTopic = 37;
  bool changed = false;
  parts.runBrowser(
      [&](SystemContext& context) { ChooseSystem(context, parts.reloadSystem, changed); });
  // After a change the reload has cleared the screen of the city before and drawn its banner.
  if (!changed) parts.fullScreenSave.Restore(ui.cells);
  ui.console.SetWholeScreen();
  ShowStartupPanel(engine);
}

}  // namespace

MainMenuResult RunMainMenu(MainMenuParts& parts) {
  Engine& engine = parts.engine;
  Ui& ui = engine.context.ui;
  TextConsole& console = ui.console;
  const CityModel& city = engine.city();
  TravelSettings& travel = engine.context.travel;

  MainMenuChoice result = MainMenuChoice::kBack;
  parts.browser.notedStopName = StopName();  // only a stop noted in this visit is offered
  const ConsoleStateGuard kept(console);
  SetCursorVisible(ui, false);
  // Set when the chosen item leaves a screen that must stay, such as the About text; otherwise the
  // saved directions are put back over the menu.
  bool redrawn = false;
  // Must come before the first drawing, or the menu itself would be saved.
  SaveDirectionsScreen(engine);

  console.SetWindow(64, 6, 80, 19);
  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  console.ClearWindow();
  console.SetWholeScreen();
  DrawTravelSwitches(engine);
  DrawBox(ui, ui.palette.panelText, 66, 6, 79, 16, false);

  const std::vector<std::string> items = {
      " Database  ", " Stops     ", " Reverse   ", " Time      ", " Weekend   ",
      " Ignore    ", " About     ", " System    ", " Directions",
  };
  int choice = kDatabase;
  ShowMenu(ui, kWhite, 67, 7, items, choice);

  const LoadedSystem& system = engine.system;
  switch (choice) {
    case kDatabase:
      result = MainMenuChoice::kManager;
      redrawn = true;
      break;
    case kStops:
      BrowseStops(parts);
      break;
    case kReverse:
      result = MainMenuChoice::kReverse;
      break;
    case kTime:
      AskTravelSwitch(ui, system.Applies(TravelSwitch::kNight), "Traveling at night? Y/N",
                      travel.dayTravel, false);
      break;
    case kWeekend:
      AskTravelSwitch(ui, system.Applies(TravelSwitch::kWeekend), "Set for Weekend travel? Y/N",
                      travel.weekdayTravel, false);
      break;
    case kIgnore:
      AskTravelSwitch(ui, system.Applies(TravelSwitch::kIgnoreCore),
                      "Ignore " + city.general.coreName.str() + "? Y/N", travel.ignoreCore, true);
      break;
    case kAbout:
      ShowAbout(ui);
      redrawn = true;
      break;
    case kSystem:
      SwitchSystem(parts);
      redrawn = true;
      break;
    case kDirections:  // Escape too
      break;
  }

  console.SetTextColour(kWhite);
  console.SetBackColour(kBlack);
  if (!redrawn) RestoreDirectionsScreen(engine);
  if (result != MainMenuChoice::kManager) DrawSidebar(engine);
  SetCursorVisible(ui, true);
  // The name is empty unless the browser noted a stop, since it was cleared on entry.
  return {result, parts.browser.notedStopName};
}

}  // namespace qv
