/*
 * Runs the core menu in a loop that redraws the screen, dims it and passes the chosen task one
 * shared CoreTasks. The tasks change the city in memory and collect in its edits what was touched;
 * once the loop ends, those notes decide which work files RunCoreMenu writes. Editing and deleting
 * lines both go through ChooseCoreLine, which is repeated until it returns 0.
 */
#include "manager/core_menu.h"

#include <iterator>
#include <string>
#include <vector>

#include "database/core_line_edits.h"
#include "database/work_files.h"
#include "manager/core_edits.h"
#include "manager/core_line_editor.h"
#include "manager/entry_fields.h"
#include "manager/list_items.h"
#include "manager/near_stops.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/message_box.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

constexpr std::uint8_t kVerticalLine = 179;
constexpr std::uint8_t kRule = 196;
constexpr std::uint8_t kCheckMark = 251;
constexpr int kPanelLeft = 54;
constexpr int kMenuTop = 11;
constexpr std::size_t kLineItemWidth = 30;

// Paints the left area, the divider in column 53 and the right panel from column 54 anew, because
// the tasks draw over them.
void DrawScreen(SystemContext& context) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  const GeneralSetup& general = context.city.general;
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 52, kScreenRows, kWhiteOnBlack);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 6, 9, "II. The Core");
  WriteAt(console, 6, 10, std::string(12, static_cast<char>(kRule)));
  if (!general.coreName.empty()) {
    SetColours(console, ui.palette.labelText, kBlack);
    WriteAt(console, 26, 9, " ");
    console.WriteText(general.coreName);
  }
  FillArea(ui.cells, 2, 17, 46, 23, kWhiteOnBlack);

  FillArea(ui.cells, kPanelLeft, 1, kScreenColumns, kScreenRows,
           MakeAttribute(kWhite, ui.palette.panelBack));
  for (int row = 1; row <= kScreenRows; ++row) ui.cells.Put(53, row, kVerticalLine, kWhiteOnBlack);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, kPanelLeft + 3, 6, "II. Core: ");
  SetColours(console, kWhite, ui.palette.panelBack);
  WriteAt(console, kPanelLeft + 3, 3, "City:");
  WriteAt(console, kPanelLeft + 3, 4, general.systemName);

  DrawBox(ui, ui.palette.panelText, 55, 10, 78, 18, true);
  SetColours(console, kWhite, ui.palette.panelBack);
  WriteAt(console, 57, 10, "[");
  console.WriteText(general.coreName);
  console.WriteText("]");

  const std::uint8_t markAttribute = MakeAttribute(kWhite, ui.palette.panelBack);
  // The check marks stand left of their menu items: Near Stops is item 4, on row 11 + 4 - 1 = 14,
  // and the hide choice is item 6, on row 16. Moving either item means moving its mark. For near
  // stops, entry 1 alone decides.
  ui.cells.Put(kPanelLeft, 14, general.nearStops[1].empty() ? ' ' : kCheckMark, markAttribute);
  ui.cells.Put(kPanelLeft, 16, general.hideCoreStopCount ? kCheckMark : ' ', markAttribute);
}

// The menu stays in view, dimmed, while the chosen task runs.
void DimMenu(Ui& ui, int chosen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    // The same row arithmetic as the menu's: item 1 is on row 11. On a mono adapter no row stands
    // out.
    const bool chosenRow = row == chosen + kMenuTop - 1 && !ui.monoAdapter;
    const std::uint8_t attribute =
        chosenRow ? MakeAttribute(ui.palette.panelText, kBlack) : MakeAttribute(kLightGrey, kBlack);
    for (int column = 52; column <= kScreenColumns; ++column) {
      // Only the attribute is replaced, so the menu text stays readable beneath the task.
      ui.cells.Put(column, row, ui.cells.Char(column, row), attribute);
    }
  }
}

// Both titles of a new line: empty answers end without a change.
void AddLine(SystemContext& context, CoreEdits& edits) {
  Ui& ui = context.ui;
  CityModel& city = context.city;
  // Tested before any question, so that nobody types two titles for a line that has no room.
  if (city.general.lineCount >= kMaxLines) {
    ShowMessage(ui, "10 lines full");
    return;
  }
  TextConsole& console = ui.console;
  // Each call clears the question area first, so the second question replaces the first one and
  // its field.
  auto ask = [&](std::string_view question, int width) {
    FillArea(ui.cells, 5, 5, 50, 8, kWhiteOnBlack);
    SetColours(console, ui.palette.panelText, kBlack);
    WriteAt(console, 21, 5, "New Line");
    WriteAt(console, 5, 7, question);
    // Titles are stored as typed, only trimmed.
    return TrimmedTitle(EditField(ui, 5, 8, width, kBlackOnGrey, width, {}));
  };
  // Both titles are collected before the city is touched, so giving up at the second one leaves no
  // half-made line.
  const std::string longTitle = ask("New line title [long title]:", 40);
  if (longTitle.empty()) return;
  const std::string shortTitle = ask("New line display title [short title]:", 30);
  if (shortTitle.empty()) return;
  if (AppendCoreLine(city, longTitle, shortTitle)) edits.routeStopsChanged = true;
}

void DeleteLine(SystemContext& context, CoreEdits& edits, int line) {
  Ui& ui = context.ui;
  bool cancelled = false;
  const bool yes = AskYesNo(ui, "Delete this Line?   Y/N", cancelled);
  SetCursorVisible(ui, false);
  // Everything but a yes ends here, with the line and the edits as they were.
  if (!yes) return;
  if (DeleteCoreLine(context.city, context.files, line)) edits.routeStopsChanged = true;
  // Raised after every deletion, while the route stops are flagged only when DeleteCoreLine
  // reports that they changed.
  edits.coreLinesChanged = true;
}

// Edit Line and Delete Line: the line list again after each line, until Exit.
template <typename Task>
void ForEachChosenLine(SystemContext& context, int& selected, Task task) {
  Ui& ui = context.ui;
  for (;;) {
    ScreenImage saved;
    // Saved before the line list is drawn, so each round starts from the dimmed menu, whatever the
    // list and the task drew on top.
    saved.Save(ui.cells);
    const int line = ChooseCoreLine(context, selected);
    if (line != 0) task(line);
    // Restored before the test for 0, so leaving the list brings the menu screen back as well.
    saved.Restore(ui.cells);
    if (line == 0) return;
  }
}

void AskHideCount(SystemContext& context) {
  bool cancelled = false;
  const bool yes = AskYesNo(context.ui, "Hide Stop # Display?", cancelled);
  // A cancelled question keeps the present setting; yes and no both store an answer.
  if (!cancelled) context.city.general.hideCoreStopCount = yes;
}

// What the core menu's tasks share while the menu runs.
struct CoreTasks {
  // Must stay the first member: RunCoreMenu initialises the struct with the context alone, and the
  // others take their defaults.
  SystemContext& context;
  CoreEdits edits{};
  // Shared by Edit Line and Delete Line, so one opens on the line last chosen in the other.
  int lineChoice = 1;
  int noTurnChoice = 1;
};

constexpr int kCoreTopic = 9;

// The row order fixes the item numbers that DrawScreen's check marks and DimMenu's row arithmetic
// rely on.
constexpr MenuItem<CoreTasks> kCoreItems[] = {
    {" Edit   Line          ", 14,
     [](CoreTasks& tasks) {
       ForEachChosenLine(tasks.context, tasks.lineChoice,
                         [&](int line) { EditCoreLine(tasks.context, tasks.edits, line); });
     }},
    {" Add    Line          ", 38, [](CoreTasks& tasks) { AddLine(tasks.context, tasks.edits); }},
    {" Delete Line          ", 39,
     [](CoreTasks& tasks) {
       ForEachChosenLine(tasks.context, tasks.lineChoice, [&](int line) {
         DeleteLine(tasks.context, tasks.edits, line);
         tasks.lineChoice = 1;
       });
     }},
    {" Near   Stops         ", 11, [](CoreTasks& tasks) { EditNearStops(tasks.context); }},
    {" No     Turn          ", 12,
     [](CoreTasks& tasks) { EditNoTurnStops(tasks.context, tasks.noTurnChoice); }},
    {" Hide \"number stops\"  ", kCoreTopic, [](CoreTasks& tasks) { AskHideCount(tasks.context); }},
    {" Exit to Main Menu    ", kCoreTopic, nullptr},
};
// Taken from the table's size, which is right only while Exit is the last row.
constexpr int kExit = static_cast<int>(std::size(kCoreItems));

void WriteWorkFiles(SystemContext& context, const CoreEdits& edits) {
  // Written without a flag, since tasks such as the hide question change the general setup and
  // record nothing in the edits.
  WriteGeneralWork(context.city, context.files, context.messages);
  if (edits.routeStopsChanged) {
    // The runs of one stop now carry its new reference.
    ComputeStopGroupFirst(context.city);
    WriteRouteStopsWork(context.city, context.files, context.messages);
  }
  if (edits.coreLinesChanged) WriteCoreLinesWork(context.city, context.files, context.messages);
}

}  // namespace

int ChooseCoreLine(SystemContext& context, int& selected) {
  Ui& ui = context.ui;
  const GeneralSetup& general = context.city.general;
  // Without lines there is nothing to list, and the 0 also ends the loop of ForEachChosenLine, for
  // instance after the last line is deleted.
  if (general.lineCount == 0) {
    ShowMessage(ui, "No lines yet");
    return 0;
  }
  std::vector<std::string> items;
  // Starting at 1 makes item numbers equal line numbers, so the selection needs no conversion.
  for (int line = 1; line <= general.lineCount; ++line) {
    // Cut to 30 characters as well as padded, so long and short titles fill the same width inside
    // the box.
    items.push_back(PaddedItem(
        std::string(general.lineTitle[line].view().substr(0, kLineItemWidth)), kLineItemWidth));
  }
  items.push_back(PaddedItem("Exit         ", kLineItemWidth));
  SetCursorVisible(ui, false);

  TextConsole& console = ui.console;
  console.SetWholeScreen();
  const std::uint8_t area = ui.monoAdapter ? kWhiteOnBlack : kBlackOnGrey;
  FillArea(ui.cells, 1, 1, 52, kScreenRows, area);
  console.SetAttribute(area);
  WriteAt(console, 21, 5, "Choose Core Line");
  WriteAt(console, 21, 6, general.coreName);
  DrawBox(ui, ui.palette.panelText, 5, 8, 46, 24, true);
  SetColours(console, ui.monoAdapter ? kWhite : kBlack, ui.monoAdapter ? kBlack : kLightGrey);
  WriteAt(console, 15, 21, "[Escape]");
  ShowMenu(ui, 15, 6, 9, items, selected);
  // Exit comes right after the lines: with 4 lines it is item 5, which becomes 0. The caller's
  // selection itself keeps the 5.
  return selected > general.lineCount ? 0 : selected;
}

void RunCoreMenu(SystemContext& context) {
  Ui& ui = context.ui;
  // One object serves the whole run, so changes made in different tasks and lines add up until the
  // files are written.
  CoreTasks tasks{context};
  int selected = 1;
  const std::vector<std::string> labels = MenuLabels(kCoreItems);
  // A stop deleted for good takes the aliases standing for it along.
  const int aliasesAtOpen = context.city.aliasCount;
  for (;;) {
    ui.helpTopic = kCoreTopic;
    // Shadows are for this screen's boxes only; they are switched off before a task runs and again
    // after the loop.
    ui.boxShadows = true;
    DrawScreen(context);
    ShowMenu(ui, 15, 56, kMenuTop, labels, selected);
    if (selected == kExit) break;
    DimMenu(ui, selected);
    ui.boxShadows = false;
    RunMenuItem(ui, kCoreItems, selected, tasks);
    SetCursorVisible(ui, false);
  }
  ui.boxShadows = false;
  WriteWorkFiles(context, tasks.edits);
  // Only the number of aliases is compared, so the alias file is left alone when the count is the
  // same as at the start.
  if (context.city.aliasCount != aliasesAtOpen) {
    WriteAliasesWork(context.city, context.files, context.city.aliasCount, context.messages);
  }
}

}  // namespace qv
