/*
 * Holds the program's state and carries it from start-up through queries, menu and manager to the
 * exit. Start-up, a change of system and the return from the manager all pass through LoadSystem,
 * whose argument decides whether cfg.trn is read again or the configuration in memory stands.
 * Browser and manager screens work on the loaded city through RunScreens. Several overrides call a
 * free function of the same name, with qv:: because the method hides it.
 */
#include "shell/app.h"

#include <string>

#include "browser/route_lookup.h"
#include "database/name_text.h"
#include "engine/main_screen.h"
#include "engine/query_driver.h"
#include "manager/run_manager.h"
#include "platform/program_stop.h"
#include "shell/command_line.h"
#include "shell/loading_banner.h"
#include "shell/main_menu.h"
#include "shell/print_directions.h"
#include "shell/title_screen.h"
#include "ui/console_helpers.h"
#include "ui/input.h"
#include "ui/message_box.h"

namespace qv {

App::App(Platform& p, std::vector<std::string> parameters)
    : platform(p), ui(p), parameters_(std::move(parameters)) {}

void App::Run() {
  ui.console.SetCursorVisible(false);
  ui.console.SetWholeScreen();
  ui.input.mousePresent = platform.MouseReset();
  ui.monoAdapter = platform.Monochrome();

  // Set before LoadSystem, which then shows the title screen and leaves out ForgetShownDirections.
  engine.flags.firstStart = true;
  LoadSystem(true);

  SetColours(ui.console, kWhite, kBlack);
  EmptyStopNames();
  ui.managerActive = false;

  ShowStartupPanel(engine);

  SetColours(ui.console, kWhite, kBlack);
  EmptyStopNames();
  SaveDirectionsScreen(engine);
  engine.flags.sidebarFresh = true;
  engine.it.retryCore = false;
  engine.it.startInOther = false;
  engine.it.destInOther = false;

  RunQueries(engine, *this);
}

void App::EmptyStopNames() {
  engine.it.queryStart = {};
  engine.it.queryDest = {};
  engine.directions.typedStart = {};
  engine.directions.typedDest = {};
  engine.directions.startFieldRoute = {};
  engine.directions.destFieldRoute = {};
  engine.directions.savedFieldText = {};
}

void App::LoadSystem(bool readConfig) {
  // A reload (another system, or the same one after the manager): the screen keeps nothing
  // of the city loaded before, and the loading banner is drawn on a clear screen.
  if (!engine.flags.firstStart) ForgetShownDirections(engine);
  ui.boxShadows = false;
  if (readConfig) {
    // Only a fresh read of cfg.trn sets these: a reload keeps what was last read or
    // written, so a later rewrite of cfg.trn cannot store defaults over the user's choice.
    config = Config{};
    // A missing file changes nothing in config, hence the reset to defaults first. The command
    // line comes afterwards so that its colour choice overrides the file's.
    ReadConfig(platform.Files(), config);
    HandleCommandLine();
  }

  LoadForQueries(loaded, engine, config.system, [this] {
    ui.monoAdapter = platform.Monochrome();
    ChoosePalette();
    if (engine.flags.firstStart) RunTitleScreen(ui);
    DrawLoadingBanner(ui);
  });
  engine.flags.sidebarPending = true;
  ui.helpTopic = 2;
  ui.input.pendingScan.reset();
}

void App::HandleCommandLine() {
  if (parameters_.empty()) return;
  // Letter case does not matter: "Color" is stored as the colour choice, while "/m" leaves cfg.trn
  // alone. config changes only when the write succeeds, so memory and file agree.
  const std::string lowered = LowerCaseName(parameters_[0]);
  if (lowered != "mono" && lowered != "color") return;

  Config wanted = config;
  wanted.wantColour = lowered == "color";
  if (WriteConfig(platform.Files(), wanted).ok()) {
    config.wantColour = wanted.wantColour;
  } else {
    ShowMessage("can't update color");
  }
}

void App::ChoosePalette() {
  const bool mono = ui.monoAdapter || ParametersAskMonochrome(parameters_, config.wantColour);
  // A copy taken before the palette is replaced. In a city with three lines, entries 1 to 3 take
  // the city's colours and the later ones keep their earlier values. The monochrome branch returns
  // without using the copy.
  auto lineColours = ui.palette.lineTextColour;
  if (mono) {
    ui.palette = MonochromePalette();
    return;
  }
  ui.palette = ColourPalette();
  const CityModel& city = loaded.city();
  for (int line = 1; line <= city.general.lineCount; ++line) {
    lineColours[line] = city.general.lineColour[line];
  }
  ui.palette.lineTextColour = lineColours;
  ui.palette.otherRouteColour = city.routeColours.other;
  ui.palette.specialRouteColour = city.routeColours.special;
  ui.palette.special2RouteColour = city.routeColours.special2;
}

void App::RunExitProcedure() {
  if (ui.input.mousePresent > 0) platform.MouseShow(false);
  ui.console.SetWholeScreen();
  ui.console.SetAttribute(kStartAttribute);
  ui.console.ClearWindow();
  ui.console.SetCursorVisible(true);
  Present(ui);
}

MainMenuResult App::RunMainMenu() {
  MainMenuParts parts{engine, browser, fullScreenSave,
                      [this](const std::function<void(SystemContext&)>& run) { RunScreens(run); },
                      [this] { LoadSystem(false); }};
  const MainMenuResult result = qv::RunMainMenu(parts);
  // The manager runs only after the menu has returned, and the system is loaded again before the
  // caller gets the result.
  if (result.choice == MainMenuChoice::kManager) RunManagerAndReload();
  return result;
}

// The manager edits work files and saves them on leaving; the traveller then gets the
// system as it is on disk.
void App::RunManagerAndReload() {
  ui.helpTopic = 4;
  RunScreens([this](SystemContext& context) {
    ManagerParts parts{context, manager, *this, fullScreenSave};
    RunManager(parts);
  });
  ui.helpTopic = 2;
  ui.managerActive = false;
  // Reading cfg.trn again also handles the command line again, so a mono or color parameter is
  // stored once more.
  LoadSystem(true);
  ResetQuery(engine);
}

// The context is built anew for each call from the current configuration and lives only that long,
// so run must not keep a reference to it.
void App::RunScreens(const std::function<void(SystemContext&)>& run) {
  loaded.Edit([&](CityModel& city) {
    SystemContext context{ui, city, travel, platform.Files(), *this, config.system};
    run(context);
  });
}

void App::ReloadSystem() {
  LoadSystem(false);
}

void App::RunStopNames() {
  bool leave = false;
  RunScreens([this, &leave](SystemContext& context) { RunStopBrowser(context, browser, leave); });
}

bool App::HideUserCityChoice() const {
  return config.hideUserCityChoice;
}

WriteResult App::StoreConfig(SystemSlot system, bool hideUserCityChoice) {
  // The change is made on a copy that also carries the colour choice, since WriteConfig writes all
  // three lines. If the write fails, config keeps its old values and the caller gets the failed
  // result.
  Config wanted = config;
  wanted.system = system;
  wanted.hideUserCityChoice = hideUserCityChoice;
  const WriteResult result = WriteConfig(platform.Files(), wanted);
  if (result.ok()) config = wanted;
  return result;
}

void App::PrintDirections() {
  qv::PrintDirections(engine);
}

void App::ShowMessage(std::string_view text) {
  qv::ShowMessage(ui, text);
}

void App::ShowNotice(std::string_view text) {
  qv::ShowMessage(ui, text, MessageStyle::kNotice);
}

void App::ShowFatalMessage(std::string_view text) {
  qv::ShowMessage(ui, text, MessageStyle::kAlert, MessageWait::kFatal);
}

void App::ShowStatus(std::string_view text) {
  ShowStatusWithBlink(text, {});
}

void App::ShowStatusWithBlink(std::string_view text, std::string_view blinkingTail) {
  // 128 for blinking plus 15 for white, as in a text-mode attribute.
  constexpr std::uint8_t kBlinkingWhite = 143;
  TextConsole& console = ui.console;
  {
    // The guard's block closes before Present, so the console's earlier state is back before the
    // screen is shown.
    const ConsoleStateGuard kept(console);
    SetColours(console, kWhite, kBlack);
    console.SetWindow(1, 21, kScreenColumns, kScreenRows);
    console.ClearWindow();
    console.WriteText(text);
    console.SetTextColour(kBlinkingWhite);
    console.WriteText(blinkingTail);
  }
  Present(ui);
}

// Writes straight to the console instead of using a message box, waits for a key and then ends the
// program, so the caller does not get control back.
void App::ReportNameFileError(int code) {
  TextConsole& console = ui.console;
  SetColours(console, kWhite, kBlack);
  console.WriteLine("Error reading data file cramdon");
  console.WriteText("Error: ");
  console.WriteNumber(code);
  console.NewLine();
  WaitForRealKey(ui);
  StopProgram(kExitFatal);
}

}  // namespace qv
