/*
 * Asks whether the edits are kept and waits until a letter or a click gives a clear answer. The
 * button constants serve both the drawing and the click test, so the two agree. AskSaveOnQuit
 * stores the answer in the manager's state, where the code that ends the visit finds it.
 */
#include "manager/save_question.h"

#include "manager/operator_keys.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr int kButtonTop = 17;
constexpr int kButtonBottom = 19;
// The button texts must be as wide as these bounds: 7 characters fill columns 31 to 37, and 6 fill
// columns 42 to 47.
constexpr int kYesLeft = 31;
constexpr int kYesRight = 37;
constexpr int kNoLeft = 42;
constexpr int kNoRight = 47;
constexpr int kBlinkingWhite = 31;

void DrawQuestion(Ui& ui, bool removalLines) {
  TextConsole& console = ui.console;
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  DrawBox(ui, 15, 20, 9, 60, 22, false);
  // Stays one cell inside the box on each side, which leaves the frame intact.
  FillArea(ui.cells, 21, 10, 59, 21, ui.monoAdapter ? kWhiteOnBlack : kBlackOnGrey);

  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 31, 13, " Leaving Database ");
  WriteAt(console, 26, 15, " Save changes to database? ");
  WriteAt(console, kYesLeft, kButtonTop, "       ");
  WriteAt(console, kYesLeft, 18, " <Y>es ");
  WriteAt(console, kYesLeft, kButtonBottom, "       ");
  WriteAt(console, kNoLeft, kButtonTop, "      ");
  WriteAt(console, kNoLeft, 18, " <N>o ");
  WriteAt(console, kNoLeft, kButtonBottom, "      ");
  // Written after the buttons, because "Warning: " takes columns 26 to 34 of row 19, which the Yes
  // button's bottom row would otherwise overwrite.
  if (removalLines) {
    WriteAt(console, 26, 20, "System ");
    console.WriteText("was removed");
    WriteAt(console, 22, 21, "choose yes, and application is gone.");
    console.SetTextColour(kBlinkingWhite);
    WriteAt(console, 26, 19, "Warning: ");
    console.SetAttribute(kWhiteOnBlack);
  }
}

// Both edges count: column 37 is still Yes, while columns 38 to 41 belong to neither button.
bool Within(const OperatorKey& key, int left, int right) {
  return key.row >= kButtonTop && key.row <= kButtonBottom && key.column >= left &&
         key.column <= right;
}

}  // namespace

bool AskSaveChanges(Ui& ui, bool removalLines) {
  DrawQuestion(ui, removalLines);
  for (;;) {
    const OperatorKey key = ReadOperatorKey(ui);
    if (key.kind == OperatorKey::kLetter) {
      if (key.code == 'Y' || key.code == 'y') return true;
      if (key.code == 'N' || key.code == 'n') return false;
    }
    if (key.kind == OperatorKey::kClick) {
      if (Within(key, kYesLeft, kYesRight)) return true;
      if (Within(key, kNoLeft, kNoRight)) return false;
    }
  }
}

// Without a pending request no question is asked: the answer is false, saveAsked keeps its value,
// and the quit request is raised all the same.
void AskSaveOnQuit(Ui& ui, ManagerState& state) {
  state.saveAnswer = false;
  if (ui.input.quitRequested) {
    state.saveAsked = true;
    ui.input.quitRequested = false;  // so that the answer can be read
    state.saveAnswer = AskSaveChanges(ui, false);
  }
  // Raised again because it was cleared for the question; the menu loop ends on it.
  ui.input.quitRequested = true;
}

}  // namespace qv
