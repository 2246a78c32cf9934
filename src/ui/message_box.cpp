/*
 * Each box is drawn over saved cells, waits for its key or click and then puts the cells back.
 * FillWindow leaves the whole screen as window, which is why the texts after it are placed by
 * absolute column and row. ShowMessage leaves the console's state to a guard object, while
 * AskYesNo sets attribute and cursor again by hand and keeps the whole-screen window. Keys and
 * clicks on the question both become an Answer, and kNone keeps it open.
 */
#include "ui/message_box.h"

#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/input.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

// The box, its shadow and the row above: columns 25-56.
constexpr int kBoxLeft = 25;
constexpr int kBoxRight = 55;
constexpr int kSavedRight = 56;
constexpr int kTextColumn = 27;

// Shorter texts pass unchanged. 28 characters from column 27 end at column 54, the last one inside
// the frame at 55.
std::string_view Clip(std::string_view text) {
  return text.substr(0, kBoxTextWidth);
}

void FillWindow(TextConsole& console, int left, int top, int right, int bottom,
                std::uint8_t attribute) {
  console.SetWindow(left, top, right, bottom);
  console.SetAttribute(attribute);
  console.ClearWindow();
  console.SetWholeScreen();
}

// Any key or button; the scan byte of an extended key is taken too.
void WaitToDismiss(Ui& ui, MessageWait wait) {
  // GetKey would give Escape at once while quitting, and the last message would vanish unread.
  if (wait == MessageWait::kFatal) {
    WaitForRealKey(ui);
  } else if (GetKey(ui) == 0) {
    GetKey(ui);
  }
}

enum class Answer { kNone, kYes, kNo, kCancel };

Answer AnswerForKey(std::uint8_t key) {
  switch (key) {
    case 'Y':
    case 'y':
      return Answer::kYes;
    case 'N':
    case 'n':
      return Answer::kNo;
    case 'C':
    case 'c':
    case key::kEscape:
      return Answer::kCancel;
    default:
      return Answer::kNone;
  }
}

// Each range covers exactly one label AskYesNo writes: " <N>o " is 6 characters from column 36, so
// 36-41. Moving or rewording a label means changing its range too. The gaps, such as 33-35, answer
// nothing.
Answer AnswerForClick(int column, int row, int answerRow) {
  if (row != answerRow) return Answer::kNone;
  if (column >= 26 && column <= 32) return Answer::kYes;
  if (column >= 36 && column <= 41) return Answer::kNo;
  if (column >= 45 && column <= 54) return Answer::kCancel;
  return Answer::kNone;
}

Answer ReadAnswer(Ui& ui, int answerRow) {
  for (;;) {
    const std::uint8_t key = GetKey(ui);
    // Without the second read the scan byte would come back as the next key and could pass for a
    // letter.
    if (key == 0) {
      GetKey(ui);  // an extended key means nothing here; Alt-X still sets the quit request
      continue;
    }
    // A click arrives as Enter with keyFromMouse set; a typed Enter matches no answer, so the loop
    // goes on.
    const Answer answer = key == key::kEnter && ui.input.keyFromMouse
                              ? AnswerForClick(ui.input.clickColumn, ui.input.clickRow, answerRow)
                              : AnswerForKey(key);
    if (answer != Answer::kNone) return answer;
  }
}

}  // namespace

void ShowMessage(Ui& ui, std::string_view text, MessageStyle style, MessageWait wait) {
  TextConsole& console = ui.console;
  const ConsoleStateGuard kept(console);
  const SavedCells covered(ui.cells, kBoxLeft, 8, kSavedRight, 16);

  const bool notice = style == MessageStyle::kNotice;
  DrawBox(ui, notice ? ui.palette.noticeFrame : ui.palette.alertFrame, kBoxLeft, 9, kBoxRight, 15,
          true, BoxShadow::kAlways);
  FillWindow(console, 26, 10, 54, 14,
             notice ? MakeAttribute(kWhite, ui.palette.panelBack) : kBlackOnGrey);
  WriteAt(console, kTextColumn, 11, Clip(text));
  console.NewLine();
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 37, 13, "  OK  ");
  console.NewLine();
  console.GotoCell(1, 1);
  WaitToDismiss(ui, wait);

  covered.Restore(ui.cells);
}

bool AskYesNo(Ui& ui, std::string_view question, bool& cancelled, QuestionPlace place) {
  TextConsole& console = ui.console;
  cancelled = false;
  const int top = place == QuestionPlace::kLow ? 14 : 9;
  // Read before the box changes them, and as a screen position, because the caller's window is not
  // set again.
  const std::uint8_t attribute = console.attribute();
  const int column = console.AbsoluteColumn();
  const int row = console.AbsoluteRow();
  SetCursorVisible(ui, false);
  const SavedCells covered(ui.cells, kBoxLeft, top, kSavedRight, top + 7);

  DrawBox(ui, ui.palette.noticeFrame, kBoxLeft, top, kBoxRight, top + 6, false, BoxShadow::kAlways);
  FillWindow(console, 26, top + 1, 54, top + 5, kBlackOnGrey);
  WriteAt(console, kTextColumn, top + 2, Clip(question));
  console.NewLine();
  console.SetAttribute(MakeAttribute(kWhite, ui.palette.panelBack));
  WriteAt(console, 26, top + 4, " <Y>es ");
  WriteAt(console, 36, top + 4, " <N>o ");
  WriteAt(console, 45, top + 4, " <C>ancel ");

  const Answer answer = ReadAnswer(ui, top + 4);
  // No returns false as well, so only this flag tells it from Cancel.
  cancelled = answer == Answer::kCancel;

  covered.Restore(ui.cells);
  console.SetAttribute(attribute);
  SetCursorVisible(ui, true);
  // The window is the whole screen now, so the cursor goes back to its screen cell.
  console.GotoCell(column, row);
  return answer == Answer::kYes;
}

}  // namespace qv
