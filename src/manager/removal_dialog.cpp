/*
 * Empties the user system being edited, after a warning and two yes answers, and then sets the
 * flags that tell the rest of the manager visit about it. The built-in city is turned away before
 * anything is drawn. A no to either question leaves the model and the flags as they were.
 */
#include "manager/removal_dialog.h"

#include "database/system_removal.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// White, 15, plus 16; DrawWarning goes back to plain 15 after the first word.
constexpr int kBlinkingWhite = 31;

void DrawWarning(Ui& ui) {
  TextConsole& console = ui.console;
  console.SetAttribute(kWhiteOnBlack);
  DrawBox(ui, 15, 1, 1, 80, 22, true);
  FillArea(ui.cells, 20, 20, 75, 25, MakeAttribute(15, ui.palette.panelBack));
  console.SetBackColour(ui.palette.panelBack);
  console.SetTextColour(kBlinkingWhite);
  WriteAt(console, 30, 21, "WARNING! ");
  console.SetTextColour(15);
  console.WriteText("If You Remove Database");
  WriteAt(console, 22, 22, "You will remove the ENTIRE city directions!");
  WriteAt(console, 22, 23, "The last chance to undo is by selecting NO when");
  WriteAt(console, 22, 24, "you exit the Database");
  console.SetBackColour(0);
  console.GotoCell(35, 25);
}

}  // namespace

void RunRemovalDialog(ManagerParts& parts) {
  SystemContext& context = parts.context;
  Ui& ui = context.ui;
  if (context.activeSystem.builtIn()) {
    ShowMessage(ui, "Remove: Not available MBTA");
    return;
  }
  DrawWarning(ui);
  bool cancelled = false;
  if (AskYesNo(ui, "Remove This Base ? Y/N", cancelled)) {
    ui.platform.Pause(500);
    // A No here keeps an earlier confirmed removal of this visit: it is undone only by
    // answering No when leaving.
    if (AskYesNo(ui, "Are You Sure? Y/N", cancelled)) {
      SetCursorVisible(ui, false);
      RemoveSystem(context.city, context.files, context.activeSystem.Extension());
      context.travel.ignoreCore = true;
      // Set only after both answers and not cleared here.
      parts.state.databaseRemoved = true;
    }
  }
  // Reached on every path that asked a question, whatever the answers were.
  SetCursorVisible(ui, false);
}

}  // namespace qv
