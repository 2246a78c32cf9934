/*
 * Draws the other-routes screen and runs its menu until the last row is picked or a quit is
 * pending. One table, kOtherItems, gives the labels to ShowOtherRoutesMenu and the help topics and
 * tasks to RunMenuItem, so the number picked is a position in that table. RunOtherRoutesLoop
 * clears the screen around each showing and hands the tasks the context and the manager's state
 * through OtherRoutesTasks.
 */
#include "manager/other_routes_menu.h"

#include <iterator>
#include <string>
#include <vector>

#include "manager/number_hiding.h"
#include "manager/route_colour.h"
#include "manager/route_editor.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/menu_table.h"

namespace qv {

namespace {

// What the menu's tasks work on.
struct OtherRoutesTasks {
  // References, so what a task changes is changed for the caller too; the table's functions
  // capture nothing and get everything through this struct.
  SystemContext& context;
  ManagerState& state;
};

constexpr int kOtherTopic = 27;
constexpr int kColourTopic = 28;

// The order of the rows is the numbering of the choices. The way back must stay last, because
// kBack is the table's size, and its null task is not reached: the loop returns before running it.
constexpr MenuItem<OtherRoutesTasks> kOtherItems[] = {
    {" Edit   Route         ", kOtherTopic,
     [](OtherRoutesTasks& tasks) { RunRouteEditor(tasks.context, tasks.state); }},
    {" Other    Color       ", kColourTopic,
     [](OtherRoutesTasks& tasks) { ChooseRouteColour(tasks.context, RouteKind::kOther); }},
    {" Special  Color       ", kColourTopic,
     [](OtherRoutesTasks& tasks) { ChooseRouteColour(tasks.context, RouteKind::kSpecial); }},
    {" Special2 Color       ", kColourTopic,
     [](OtherRoutesTasks& tasks) { ChooseRouteColour(tasks.context, RouteKind::kSpecial2); }},
    {" Hide Route Numbers   ", 29,
     [](OtherRoutesTasks& tasks) { SetRouteNumberHiding(tasks.context); }},
    {" Hide \"number stops\"  ", 26,
     [](OtherRoutesTasks& tasks) { SetStopCountHiding(tasks.context); }},
    {" Back to main menu    ", kOtherTopic, nullptr},
};
constexpr int kBack = static_cast<int>(std::size(kOtherItems));

constexpr std::uint8_t kVerticalLine = 179;
constexpr std::uint8_t kRule = 196;

void WriteSystemWithLetter(TextConsole& console, int row, std::string_view name,
                           std::string_view letter) {
  WriteAt(console, 26, row, name);
  console.WriteText(" (");
  console.WriteText(letter);
  console.WriteText(")");
}

void DrawRightPanel(Ui& ui, const CityModel& city) {
  TextConsole& console = ui.console;
  FillArea(ui.cells, 54, 1, kScreenColumns, kScreenRows, MakeAttribute(15, ui.palette.headerBack));
  console.SetTextColour(ui.palette.labelText);
  console.SetBackColour(ui.palette.headerBack);
  console.GotoCell(56, 2);
  console.WriteNumber(city.routeStopCount);
  console.WriteText(" of 1500");
  WriteAt(console, 56, 5, "City: ");
  WriteAt(console, 56, 6, city.general.systemName);
}

}  // namespace

void ShowOtherRoutesMenu(SystemContext& context, int& choice) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  const GeneralSetup& general = context.city.general;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 52, kScreenRows, kWhiteOnBlack);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 5, 9, "III. Other Routes ");
  // Seventeen characters, the length of the title above without its trailing blank.
  WriteAt(console, 5, 10, std::string(17, static_cast<char>(kRule)));

  console.SetTextColour(ui.palette.accentText);
  console.SetBackColour(0);
  WriteAt(console, 26, 9, general.otherName);
  // The two special systems are optional and have fixed rows: with only the second one set, row 10
  // stays blank and it still appears on row 11.
  if (!general.specialName.empty()) {
    WriteSystemWithLetter(console, 10, general.specialName, general.specialLetter);
  }
  if (!general.special2Name.empty()) {
    // The second letter is kept as a single character code, unlike the first, and has to be made
    // into text.
    WriteSystemWithLetter(console, 11, general.special2Name,
                          std::string(1, static_cast<char>(general.special2Letter)));
  }

  DrawRightPanel(ui, context.city);
  DrawBox(ui, ui.palette.accentText, 55, 10, 78, 18, true);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 56, 8, "III. Other Routes");
  console.SetTextColour(ui.palette.accentText);
  console.SetBackColour(0);
  WriteAt(console, 57, 10, "[");
  console.WriteText(general.otherName);
  console.WriteText("]");
  for (int row = 1; row <= kScreenRows; ++row) ui.cells.Put(53, row, kVerticalLine, kWhiteOnBlack);

  ShowMenu(ui, 15, 56, 11, MenuLabels(kOtherItems), choice);
  FillArea(ui.cells, 52, 21, kScreenColumns, kScreenRows, kWhiteOnBlack);
  // The window is left on the right-hand part, so a caller that writes elsewhere must select the
  // whole screen first, as RunOtherRoutesLoop does.
  console.SetWindow(55, 1, kScreenColumns, kScreenRows);
}

void RunOtherRoutesLoop(SystemContext& context, ManagerState& state) {
  Ui& ui = context.ui;
  OtherRoutesTasks tasks{context, state};
  // Kept between passes, so the menu opens again on the item that was last run.
  int choice = 1;
  // Tested before drawing, so a quit requested inside an item's screen ends the loop without
  // showing the menu again.
  while (!ui.input.quitRequested) {
    ui.console.SetWholeScreen();
    FillArea(ui.cells, 1, 1, 53, kScreenRows, kWhiteOnBlack);
    FillArea(ui.cells, 54, 6, kScreenColumns, kScreenRows, kWhiteOnBlack);
    // Set on every pass, because the items have help topics of their own.
    ui.helpTopic = kOtherTopic;
    ShowOtherRoutesMenu(context, choice);
    FillArea(ui.cells, 1, 1, 52, 5, kWhiteOnBlack);
    ui.console.SetWholeScreen();
    if (choice == kBack) return;
    RunMenuItem(ui, kOtherItems, choice, tasks);
  }
}

}  // namespace qv
