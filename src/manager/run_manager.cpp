/*
 * Runs one visit to the manager: a database is chosen and entered, menu cycles repeat until the
 * exit item or a quit request, and Leave settles the saving and gives up the locks. The flags in
 * parts.state carry what happened in the cycles to Leave, so they are reset before the first
 * cycle.
 */
#include "manager/run_manager.h"

#include "browser/database_panel.h"
#include "database/manager_files.h"
#include "database/work_files.h"
#include "manager/database_choice.h"
#include "manager/enter_manager.h"
#include "manager/manager_menu.h"
#include "manager/save_question.h"
#include "platform/program_stop.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"

namespace qv {

namespace {

constexpr std::uint8_t kVerticalLine = 179;

void DrawMenuScreen(ManagerParts& parts) {
  Ui& ui = parts.context.ui;
  TextConsole& console = ui.console;
  // Starts from the picture RunManager saved before the first cycle, so that nothing the last menu
  // item drew shows through.
  parts.fullScreenSave.Restore(ui.cells);
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  FillArea(ui.cells, 2, 11, kScreenColumns, kScreenRows, kWhiteOnBlack);
  FillArea(ui.cells, 2, 17, 50, 22, kWhiteOnBlack);
  SetCursorVisible(ui, false);
  FillArea(ui.cells, 52, 1, kScreenColumns, 24, kWhiteOnBlack);
  for (int row = 1; row <= kScreenRows; ++row) ui.cells.Put(53, row, kVerticalLine, kWhiteOnBlack);
  ShowDatabasePanel(parts.context);
  DrawBox(ui, 6, 55, 13, 80, 22, false);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 4, 24, " *** See Important info in Menu Help ***");
}

void RunMenuCycle(ManagerParts& parts) {
  SystemContext& context = parts.context;
  Ui& ui = context.ui;
  ManagerState& state = parts.state;
  ui.helpTopic = kManagerMenuTopic;
  ui.boxShadows = true;
  DrawMenuScreen(parts);

  ui.input.quitUnwinds = true;
  // The loop in RunManager reads this after the cycle, so only a request made during this cycle
  // ends the visit.
  ui.input.quitRequested = false;
  WriteAt(ui.console, 65, 11, "MENU");
  ShowMenu(ui, 15, 56, 14, ManagerMenuItems(context.city.general), state.menuChoice);
  // Leaving at once by the exit item does not count as use, and Leave then asks nothing.
  if (state.menuChoice != kExitItem) state.menuUsed = true;
  FillArea(ui.cells, 52, 21, kScreenColumns, kScreenRows, kWhiteOnBlack);
  ui.console.SetWindow(55, 1, kScreenColumns, kScreenRows);

  RunManagerMenuItem(parts, state.menuChoice);
  // Changed routes are written after the item that changed them, unless the save question was
  // already answered with no. With that answer routesChanged stays set and nothing is written.
  if (state.routesChanged && !(state.saveAsked && !state.saveAnswer)) {
    SaveOtherNetwork(context.city, context.files, context.messages);
    state.routesChanged = false;
  }
}

void Leave(ManagerParts& parts) {
  SystemContext& context = parts.context;
  Ui& ui = context.ui;
  ManagerState& state = parts.state;
  // Kept before the request is cleared: the save question below needs to read keys, and the last
  // line still has to know about the quit.
  const bool quit = ui.input.quitRequested;
  ui.input.quitRequested = false;
  ui.input.quitUnwinds = false;

  bool save = state.saveAnswer;
  // An answer already given inside a screen stands and is not asked for again. An unused menu
  // gives false without a question.
  if (!state.saveAsked) save = state.menuUsed && AskSaveChanges(ui, state.databaseRemoved);
  // Runs for a no as well as a yes, and before the locks are released, so the system is still held
  // while its files are settled.
  LeaveManager(save, state.databaseRemoved, context.files, context.activeSystem.Extension(),
               context.messages);
  ui.boxShadows = false;
  ui.managerActive = false;
  state.systemLock.Release();
  state.workFilesLock.Release();
  // Comes last, once the locks and the manager's flags are cleared.
  if (quit || state.saveAsked) StopProgram(kExitChosen);
}

}  // namespace

void RunManager(ManagerParts& parts) {
  SystemContext& context = parts.context;
  Ui& ui = context.ui;
  ManagerState& state = parts.state;
  ui.managerActive = true;
  const bool exitManager = ChooseDatabase(parts);
  FillArea(ui.cells, 1, 24, kScreenColumns, kScreenRows, kWhiteOnBlack);
  // Nothing was entered, so neither the save question nor LeaveManager is run.
  if (exitManager) {
    ui.managerActive = false;
    return;
  }

  EnterManager(parts);
  ui.managerActive = true;
  parts.fullScreenSave.Save(ui.cells);
  // Values from an earlier visit must not carry over: an old saveAsked would make Leave skip the
  // question and end the program.
  state.routesChanged = false;
  state.databaseRemoved = false;
  state.menuUsed = false;
  state.saveAsked = false;
  state.saveAnswer = false;
  state.menuChoice = 1;

  do {
    RunMenuCycle(parts);
  } while (!ui.input.quitRequested && state.menuChoice != kExitItem);
  Leave(parts);
}

}  // namespace qv
