/*
 * Runs the general setup as one of two screens chosen by the record's lock state: a read-only one
 * when locked, otherwise one with a panel to set up, lock or leave. Both work directly on
 * context.city.general, and SetUp hands that same record to the questions, which change it as the
 * answers come. WriteGeneralWork comes last, after the questions or a confirmed lock, so that it
 * is given the record in its final state.
 */
#include "manager/general_setup.h"

#include "database/work_files.h"
#include "manager/general_questions.h"
#include "manager/general_screen.h"
#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/help_viewer.h"
#include "ui/input.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kSummaryRow = 8;
constexpr int kSummaryRowAfterQuestions = 7;

// The value chosen depends on whether a core system is named, so the names must be final when this
// is called.
std::uint8_t LockedState(const GeneralSetup& general) {
  return static_cast<std::uint8_t>(general.coreName.empty() ? LockState::kLockedWithoutCore
                                                            : LockState::kLockedWithCore);
}

bool Locked(const GeneralSetup& general) {
  return general.lockState == static_cast<std::uint8_t>(LockState::kLockedWithCore) ||
         general.lockState == static_cast<std::uint8_t>(LockState::kLockedWithoutCore);
}

// The option panel's choice from a key or a click; nothing for the rest. F1 and Alt-X are
// handled here: Alt-X gives Escape.
std::optional<GeneralOption> ReadOption(Ui& ui, bool withSetUp) {
  // Loops until there is a choice, so the optional returned is never empty and ShowOpen may
  // dereference it. A click beside the words, or S on the panel without set-up, is passed over.
  for (;;) {
    const OperatorKey key = ReadOperatorKey(ui);
    if (key.kind == OperatorKey::kHelp) {
      ShowHelp(ui);
      continue;
    }
    if (key.kind == OperatorKey::kQuit) {
      HandleAltX(ui);
      return GeneralOption::kEscape;
    }
    const std::optional<GeneralOption> option = key.kind == OperatorKey::kClick
                                                    ? OptionClicked(withSetUp, key.column, key.row)
                                                    : OptionOfKey(withSetUp, key);
    if (option) return option;
  }
}

// Shows the record without changing it. Help and unlisted keys keep the screen up; Escape leaves,
// and so does Alt-X once HandleAltX has run.
void ShowLocked(SystemContext& context) {
  Ui& ui = context.ui;
  ui.helpTopic = 7;
  DrawGeneralFrame(ui);
  ui.console.SetTextColour(15);
  WriteAt(ui.console, 25, 3, "[ LOCKED ]");
  DrawGeneralSummary(ui, context.city.general, kSummaryRow);
  for (;;) {
    const OperatorKey key = ReadOperatorKey(ui);
    if (key.kind == OperatorKey::kHelp) ShowHelp(ui);
    if (key.kind == OperatorKey::kQuit) HandleAltX(ui);
    if (key.kind == OperatorKey::kEscape || key.kind == OperatorKey::kQuit) return;
  }
}

// The questions, then, when all were answered, the summary and a last chance to lock.
void SetUp(SystemContext& context) {
  Ui& ui = context.ui;
  GeneralSetup& general = context.city.general;
  if (AskGeneralQuestions(ui, general)) {
    FillArea(ui.cells, 2, 2, 79, 23, kWhiteOnBlack);
    DrawGeneralSummary(ui, general, kSummaryRowAfterQuestions);
    WriteCommandLabels(ui);
    DrawOptionPanel(ui, false);
    if (ReadOption(ui, false) == GeneralOption::kLock) {
      bool cancelled = false;
      if (AskYesNo(ui, "Are you sure?", cancelled, QuestionPlace::kLow))
        general.lockState = LockedState(general);
    }
  }
  // Also reached when the questions ended early, because the answers given by then are already in
  // the record.
  WriteGeneralWork(context.city, context.files, context.messages);
}

// A special system must have its letter before the names are locked.
bool LettersComplete(Ui& ui, const GeneralSetup& general) {
  if (!general.specialName.empty() && general.specialLetter.empty()) {
    ShowMessage(ui, "Special letter not filled in");
    return false;
  }
  if (!general.special2Name.empty() && general.special2Letter == 0) {
    ShowMessage(ui, "Special2 letter not done");
    return false;
  }
  return true;
}

void ShowOpen(SystemContext& context) {
  Ui& ui = context.ui;
  GeneralSetup& general = context.city.general;
  // A copy, not a reference: Escape at the panel assigns it back over the whole record.
  const GeneralSetup before = general;
  ui.helpTopic = 8;
  DrawGeneralFrame(ui);
  ui.console.SetTextColour(15);
  WriteAt(ui.console, 55, 3, "[ Open ]");
  DrawGeneralSummary(ui, general, kSummaryRow);
  DrawOptionPanel(ui, true);
  for (;;) {
    switch (*ReadOption(ui, true)) {
      case GeneralOption::kEscape:
        general = before;
        return;
      case GeneralOption::kSetUp:
        SetUp(context);
        return;
      case GeneralOption::kLock: {
        // This break leaves the switch, not the loop: the record stays open and the panel waits
        // for another choice.
        if (!LettersComplete(ui, general)) break;
        bool cancelled = false;
        const bool yes = AskYesNo(ui, "Are you sure?", cancelled, QuestionPlace::kLow);
        if (cancelled) break;
        // No differs from a cancelled question: No goes on to the questions, while cancelling
        // returns to the panel.
        if (!yes) {
          SetUp(context);
          return;
        }
        general.lockState = LockedState(general);
        WriteGeneralWork(context.city, context.files, context.messages);
        return;
      }
    }
  }
}

}  // namespace

void RunGeneralSetup(SystemContext& context) {
  if (Locked(context.city.general)) {
    ShowLocked(context);
  } else {
    ShowOpen(context);
  }
  context.ui.console.SetWholeScreen();
}

}  // namespace qv
