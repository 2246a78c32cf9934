/*
 * Runs a loop that redraws one core line's stop list and menu, hands the chosen item to StopTasks
 * and comes round again until Exit. The tasks change the city in memory at once and note in the
 * caller's CoreEdits what they touched, so the caller can decide later which work files to write.
 * A task that asks for a stop or a name takes an empty answer as giving up, and tests a new name
 * against the line before changing anything.
 */
#include "manager/core_line_editor.h"

#include <iterator>
#include <string>
#include <vector>

#include "browser/route_lookup.h"
#include "database/core_line_edits.h"
#include "manager/core_line_prompts.h"
#include "manager/line_options.h"
#include "ui/console_helpers.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// The values are the 1-based positions of the rows of kEditorItems, because the menu's selection
// is compared with them; reorder both together.
enum EditorItem { kAddStop = 1, kEditStop, kInsert, kDelete, kOptions, kExit };

constexpr int kMenuColumn = 72;
constexpr int kMenuTop = 13;

void DrawRightArea(Ui& ui) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  FillArea(ui.cells, 71, 1, kScreenColumns, kScreenRows, kWhiteOnBlack);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 72, 1, "Esc=Exit");
  WriteAt(console, 72, 2, "F1=Help ");
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 71, 9, "Core");
  WriteAt(console, 71, 11, "Edit Route");
}

void DrawMenuFrame(Ui& ui) {
  if (!ui.monoAdapter) {
    // On a mono adapter the half-block frame is left out, but the fill below still runs and blanks
    // whatever a task left in the menu area.
    const std::uint8_t frame = MakeAttribute(ui.palette.panelText, kBlack);
    for (int column = 71; column <= kScreenColumns; ++column) {
      ui.cells.Put(column, 12, 220, frame);
      ui.cells.Put(column, 25, 223, frame);
    }
    for (int row = 13; row <= 24; ++row) ui.cells.Put(71, row, 219, frame);
  }
  FillArea(ui.cells, 72, 13, kScreenColumns, 24, kWhiteOnBlack);
}

// Only the chosen item stays in view while its task asks.
void KeepChosenItem(Ui& ui, int item) {
  // Insert is item 3, so row 13 + 3 - 1 = 15 is kept and the other rows down to 22 are blanked.
  for (int row = kMenuTop; row <= 22; ++row) {
    if (row != kMenuTop + item - 1)
      FillArea(ui.cells, kMenuColumn, row, kScreenColumns, row, kWhiteOnBlack);
  }
  ui.console.SetAttribute(kWhiteOnBlack);
  // Row 18 is the place of Exit (13 + 6 - 1), which never gets this far, so the hint cannot cover
  // the chosen item.
  WriteAt(ui.console, kMenuColumn, 18, "[Escape]");
}

// The menu's tasks for one line. It holds references to the caller's context and edits, so it must
// not outlive the EditCoreLine call that makes it.
class StopTasks {
 public:
  StopTasks(SystemContext& context, CoreEdits& edits, int line)
      : context_(context), ui_(context.ui), city_(context.city), edits_(edits), line_(line) {}

  // Stop after stop, each shown in the list at once, until an empty name or Escape.
  void Add() {
    for (;;) {
      // Tested again on each round, so the limit also stops a long run of additions and not just
      // the first one.
      if (Count() >= kMaxLineStops) {
        ShowMessage(ui_, "33 stops Max already");
        return;
      }
      ClearPrompts(ui_);
      WritePrompt(ui_, 23, "Add stop name:              ");
      const std::string name = AskStopNameField(ui_);
      if (name.empty()) return;
      // A duplicate asks again here, whereas Edit and Insert end after the message.
      if (Duplicate(name, 0)) continue;
      Done(AddLineStop(city_, line_, name));
      ShowCoreLineStops(context_, line_);
    }
  }

  void Edit() {
    if (city_.routeStopCount > 0) {
      // A renamed stop would take every route stop of its old name along unseen.
      ShowMessage(ui_, "Must use insert/add/delete");
      return;
    }
    if (NoStops()) return;
    const int index = AskCoreStopNumber(context_, line_, 23, "Index of stop to EDIT: ");
    // Zero is the empty answer, not a stop; stops count from 1.
    if (index == 0) return;
    MarkCoreStop(ui_, index, true);
    ClearPrompts(ui_);
    WritePrompt(ui_, 23, "Edit stop:                 ");
    const std::string name = AskStopNameField(ui_, city_.coreStopNames[line_][index].str());
    // The mark goes before the answer is judged, so giving up or a duplicate also leaves the list
    // in its normal colours.
    MarkCoreStop(ui_, index, false);
    // Passing the stop's own index lets its present name through; only a match with another stop
    // is refused.
    if (name.empty() || Duplicate(name, index)) return;
    RenameLineStop(city_, line_, index, name);
    // The test at the top ensures that there are no route stops here, so the rename has none to
    // change.
    Done(false);
  }

  void Insert() {
    if (NoStops()) return;
    if (Count() >= kMaxLineStops) {
      ShowMessage(ui_, "33 stops Max already");
      return;
    }
    const int index = AskCoreStopNumber(context_, line_, 23, "Index of stop to INSERT before: ");
    if (index == 0) return;
    MarkCoreStop(ui_, index, true);
    ClearPrompts(ui_);
    WritePrompt(ui_, 23, "Insert stop name:                  ");
    const std::string name = AskStopNameField(ui_);
    MarkCoreStop(ui_, index, false);
    // No stop is exempt, as the new one has no index yet; with 0, any match counts as a duplicate.
    if (name.empty() || Duplicate(name, 0)) return;
    Done(InsertLineStop(city_, line_, index, name));
  }

  void Options() { EditLineOptions(context_, edits_, line_); }

  void Delete() {
    if (NoStops()) return;
    const int index = AskCoreStopNumber(context_, line_, 23, "Index to DELETE: ");
    if (index == 0) return;
    MarkCoreStop(ui_, index, true);
    ui_.console.SetAttribute(kWhiteOnBlack);
    WriteAt(ui_.console, 10, 25, "Delete: ");
    ui_.console.WriteText(city_.coreStopNames[line_][index]);
    bool cancelled = false;
    const bool yes = AskYesNo(ui_, "Delete this stop?", cancelled);
    SetCursorVisible(ui_, false);
    MarkCoreStop(ui_, index, false);
    if (!yes) return;
    // The result tells whether route stops were affected too, as it does for adding and inserting.
    Done(DeleteLineStop(city_, context_.files, line_, index));
  }

 private:
  int Count() const { return city_.general.lineStopCount[line_]; }

  // Must come before a stop number is asked for: with a count of 0, AskCoreStopNumber accepts no
  // number and repeats until the answer is empty.
  bool NoStops() {
    if (Count() > 0) return false;
    ShowMessage(ui_, "No stops");
    return true;
  }

  // Names within a line are unique; `except` is the stop being renamed.
  bool Duplicate(const std::string& name, int except) {
    const int found = FindLineStop(city_, line_, name);
    if (found == 0 || found == except) return false;
    ShowMessage(ui_, "Duplicate");
    return true;
  }

  // Flags are only raised, never lowered, so a later task without route changes cannot hide an
  // earlier one that had them.
  void Done(bool routeStopsChanged) {
    edits_.coreLinesChanged = true;
    if (routeStopsChanged) edits_.routeStopsChanged = true;
  }

  SystemContext& context_;
  Ui& ui_;
  CityModel& city_;
  CoreEdits& edits_;
  int line_;
};

constexpr int kEditorTopic = 14;

// The lambdas capture nothing, and the StopTasks object reaches them as an argument. Exit has no
// action because the loop returns before running it.
constexpr MenuItem<StopTasks> kEditorItems[] = {
    {"Add stop ", 15, [](StopTasks& tasks) { tasks.Add(); }},
    {"Edit stop", 16, [](StopTasks& tasks) { tasks.Edit(); }},
    {"Insert   ", 17, [](StopTasks& tasks) { tasks.Insert(); }},
    {"Delete   ", 18, [](StopTasks& tasks) { tasks.Delete(); }},
    {"Options  ", kEditorTopic, [](StopTasks& tasks) { tasks.Options(); }},
    {"Exit     ", kEditorTopic, nullptr},
};
// Catches a row added or removed without its enum value, but not two rows that changed places.
static_assert(std::size(kEditorItems) == kExit);

}  // namespace

void EditCoreLine(SystemContext& context, CoreEdits& edits, int line) {
  Ui& ui = context.ui;
  const std::vector<std::string> labels = MenuLabels(kEditorItems);
  StopTasks tasks(context, edits, line);
  // Kept outside the loop, so the menu opens again on the task used last.
  int selected = kAddStop;
  DrawRightArea(ui);
  for (;;) {
    ui.helpTopic = kEditorTopic;
    // Drawn afresh on each round because the last task may have changed the names or their number.
    ShowCoreLineStops(context, line);
    DrawMenuFrame(ui);
    ShowMenu(ui, 15, kMenuColumn, kMenuTop, labels, selected);
    if (selected == kExit) return;
    // Options keeps the full menu in view; the tasks that prompt under the list show just their
    // own item and the Escape hint.
    if (selected != kOptions) KeepChosenItem(ui, selected);
    ClearPrompts(ui);
    RunMenuItem(ui, kEditorItems, selected, tasks);
    ClearPrompts(ui);
  }
}

}  // namespace qv
