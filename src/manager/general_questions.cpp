/*
 * Asks the general setup questions one below the other, in a window that leaves the help panel
 * beside it in view. Questions::Run goes from question to question, each using two rows, and stops
 * with false at the first empty entry or Escape. The answers go straight into the caller's
 * GeneralSetup, and later questions depend on the names stored by earlier ones.
 */
#include "manager/general_questions.h"

#include <cctype>
#include <optional>
#include <string>

#include "manager/operator_keys.h"
#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/help_viewer.h"
#include "ui/input.h"
#include "ui/line_editor.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kNameLimit = 13;
constexpr int kSystemNameLimit = 15;
constexpr std::uint8_t kFieldColours = 0x70;  // black on light grey
constexpr std::uint8_t kVerticalLine = 179;

// The window the questions are asked in.
constexpr int kLeft = 4;
constexpr int kTop = 2;

// Window columns of the answer buttons.
constexpr int kYesColumn = 4;
// The " <Y>es " button is 7 cells wide, 4 to 10, and " <N>o " is 6 wide, 13 to 18. A change to
// either text must change its last column, or clicks miss it.
constexpr int kYesLast = 10;
constexpr int kNoColumn = 13;
constexpr int kNoLast = 18;
constexpr int kEchoColumn = 25;

// kEscape also stands for a quit, so callers have one way of giving up to handle.
enum class Answer { kYes, kNo, kEscape };

// Keeps references only and is used for a single run, since the row counter is never set back.
class Questions {
 public:
  Questions(Ui& ui, GeneralSetup& general) : ui_(ui), console_(ui.console), general_(general) {}

  bool Run() {
    DrawQuestionArea();
    ShowHelpPanel(ui_, 40);
    // The present name is offered for editing, so an operator can simply confirm it.
    if (!Text("System name: ", kSystemNameLimit, general_.systemName)) return false;

    ShowHelpPanel(ui_, 41);
    switch (YesNo("Have a Core system?")) {
      // Returning false undoes nothing: answers given before this one are already stored.
      case Answer::kEscape:
        return false;
      case Answer::kNo:
        general_.coreName = "";
        break;
      case Answer::kYes:
        if (!Text("Core name:       ", kNameLimit, general_.coreName)) return false;
    }

    ShowHelpPanel(ui_, 42);
    switch (YesNo("Have Other system?")) {
      case Answer::kEscape:
        return false;
      case Answer::kNo:
        // The special name and letter go with the other name, because the next question is asked
        // only when there is an other name.
        general_.otherName = "";
        general_.specialName = "";
        general_.specialLetter = "";
        break;
      case Answer::kYes:
        if (!Text("Other Name:           ", kNameLimit, general_.otherName)) return false;
    }

    // Tests the stored name rather than the answer, and so do the second special questions below.
    if (!general_.otherName.empty()) {
      ShowHelpPanel(ui_, 43);
      switch (YesNo("Have a Special system?")) {
        case Answer::kEscape:
          return false;
        case Answer::kNo:
          general_.specialName = "";
          general_.specialLetter = "";
          break;
        case Answer::kYes: {
          if (!Text("Special Name:        ", kNameLimit, general_.specialName)) return false;
          // Nothing is forbidden for the first letter; the second one below may not repeat it.
          const std::optional<char> letter = Letter("Special letter: ", std::nullopt);
          if (!letter) return false;
          general_.specialLetter = std::string(1, *letter);
        }
      }
    }

    if (!general_.specialName.empty()) {
      ShowHelpPanel(ui_, 44);
      switch (YesNo("Have Second Special system?")) {
        case Answer::kEscape:
          return false;
        case Answer::kNo:
          general_.special2Name = "";
          general_.special2Letter = 0;
          break;
        case Answer::kYes: {
          if (!Text("Special2 Name:        ", kNameLimit, general_.special2Name)) return false;
          const std::optional<char> letter = Letter("Special2 letter:  ", SpecialLetter());
          if (!letter) return false;
          general_.special2Letter = static_cast<std::uint8_t>(*letter);
        }
      }
    }
    return true;
  }

 private:
  void DrawQuestionArea() {
    console_.SetWholeScreen();
    FillArea(ui_.cells, 2, 2, 79, 21, kWhiteOnBlack);
    for (int row = 3; row <= 23; ++row) ui_.cells.Put(34, row, kVerticalLine, kWhiteOnBlack);
    WriteCommandLabels(ui_);
    UseWindow();
  }

  // Makes cell positions relative to the question window, so window cell (1, 1) is screen cell (4,
  // 2). It is called again before each drawing step, as the help panel and the line editor may
  // have set another window.
  void UseWindow() { console_.SetWindow(kLeft, kTop, kScreenColumns - 1, kScreenRows); }

  std::optional<char> SpecialLetter() const {
    // An empty field has no first character to read.
    if (general_.specialLetter.empty()) return std::nullopt;
    return general_.specialLetter.view()[0];
  }

  // The prompt, the field below it and the edited text; false for an empty answer.
  bool Edit(std::string_view prompt, int limit, std::string& text) {
    UseWindow();
    console_.SetAttribute(kWhiteOnBlack);
    console_.GotoCell(1, row_);
    console_.WriteText(prompt);
    console_.SetAttribute(kFieldColours);
    console_.GotoCell(1, row_ + 1);
    console_.WriteText(std::string(static_cast<std::size_t>(limit), ' '));
    console_.GotoCell(1, row_ + 1);
    // The cursor starts behind the existing text.
    EditLine(ui_, text, static_cast<int>(text.size()), limit, ui_.insertMode);
    // Done before the test for emptiness, so an entry that normalises to nothing counts as no
    // answer.
    NormaliseEntry(text);
    UseWindow();
    return !text.empty();
  }

  template <std::size_t N>
  bool Text(std::string_view prompt, int limit, FixedString<N>& field) {
    std::string text = field.str();
    const bool answered = Edit(prompt, limit, text);
    row_ += 2;
    // Without an answer the stored value is kept, but the row still moves on.
    if (answered) field = text;
    return answered;
  }

  // Asked again on the same rows until its first character, in capitals, is A-Z and not
  // `forbidden`. Nothing for an empty answer or a quit.
  std::optional<char> Letter(std::string_view prompt, std::optional<char> forbidden) {
    for (;;) {
      std::string text;
      // The quit flag is tested as well, because a quit may leave a typed letter behind that must
      // not be taken as the answer.
      if (!Edit(prompt, 1, text) || ui_.input.quitRequested) {
        row_ += 2;
        return std::nullopt;
      }
      // The cast matters: std::toupper is undefined for negative values, which a plain char above
      // 127 may have.
      const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      if (letter < 'A' || letter > 'Z') continue;
      // An empty `forbidden` never equals a letter, so the first special letter passes this test.
      if (letter == forbidden) {
        ShowMessage(ui_, "Cannot be same as Special");
        continue;
      }
      // Edit leaves the row alone, which is why a rejected letter is asked for in the same place;
      // only leaving the loop moves on.
      row_ += 2;
      return letter;
    }
  }

  Answer YesNo(std::string_view question) {
    UseWindow();
    console_.SetTextColour(ui_.palette.panelText);
    console_.SetBackColour(0);
    console_.GotoCell(1, row_);
    console_.WriteText(question);
    console_.SetAttribute(kFieldColours);
    console_.GotoCell(kYesColumn, row_ + 1);
    console_.WriteText(" <Y>es ");
    console_.GotoCell(kNoColumn, row_ + 1);
    console_.WriteText(" <N>o ");
    SetCursorVisible(ui_, false);

    const Answer answer = ReadAnswer();
    // The chosen letter is echoed beside the question, so earlier answers stay readable; Escape
    // leaves no echo.
    if (answer != Answer::kEscape) {
      UseWindow();
      console_.SetTextColour(ui_.palette.labelText);
      console_.SetBackColour(0);
      console_.GotoCell(kEchoColumn, row_);
      console_.WriteChar(answer == Answer::kYes ? 'Y' : 'N');
    }
    row_ += 2;
    return answer;
  }

  Answer ReadAnswer() {
    // The buttons are on window row row_ + 1, which is screen row kTop + row_: for the core
    // question row_ is 3, so they are on row 5.
    const int answerRow = kTop + row_;  // absolute row of the buttons
    for (;;) {
      const OperatorKey key = ReadOperatorKey(ui_);
      switch (key.kind) {
        case OperatorKey::kLetter:
          if (key.code == 'Y' || key.code == 'y') return Answer::kYes;
          if (key.code == 'N' || key.code == 'n') return Answer::kNo;
          break;
        case OperatorKey::kClick: {
          // Turns a screen column into a window column: a click in column 7 gives 7 - 4 + 1 = 4,
          // the first cell of Yes.
          const int column = key.column - kLeft + 1;
          if (key.row == answerRow && column >= kYesColumn && column <= kYesLast) {
            return Answer::kYes;
          }
          if (key.row == answerRow && column >= kNoColumn && column <= kNoLast) {
            return Answer::kNo;
          }
          break;
        }
        case OperatorKey::kEscape:
          return Answer::kEscape;
        case OperatorKey::kQuit:
          // The quit is handled first; the questions then end as they do for Escape.
          HandleAltX(ui_);
          return Answer::kEscape;
        case OperatorKey::kHelp:
          // Help does not answer the question, so the loop goes on waiting.
          ShowHelp(ui_);
          break;
        case OperatorKey::kOtherExtended:
          break;
      }
    }
  }

  Ui& ui_;
  TextConsole& console_;
  GeneralSetup& general_;
  // Each question takes a prompt row and a field or button row, so it runs 1, 3, 5 and so on.
  int row_ = 1;  // the window row of the next question
};

}  // namespace

bool AskGeneralQuestions(Ui& ui, GeneralSetup& general) {
  const bool answered = Questions(ui, general).Run();
  // Run leaves the question window set, so it is undone here for both results before the caller
  // draws.
  ui.console.SetWholeScreen();
  return answered;
}

}  // namespace qv
