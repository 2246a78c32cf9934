// The prompt that notes a stop name for the directions screen to offer.

#include <string>

#include "browser/list_pager.h"
#include "browser/stop_lists.h"
#include "ui/line_editor.h"

namespace qv {

namespace {

constexpr int kFieldColumn = 21;
constexpr int kFieldWidth = 30;
constexpr int kCoreListPromptRow = 12;
constexpr int kBottomPromptRow = 24;
constexpr int kOtherPromptRow = kOtherNoteRow;
constexpr int kOtherEditColumn = 41;

int PromptRow(NotePlacement placement) {
  switch (placement) {
    case NotePlacement::kCoreList:
      return kCoreListPromptRow;
    case NotePlacement::kOtherList:
      return kOtherPromptRow;
    case NotePlacement::kBottomRow:
      return kBottomPromptRow;
  }
  return kBottomPromptRow;
}

// Leaves the cursor where the name is edited, in the colours it is edited in.
void DrawPrompt(TextConsole& console, NotePlacement placement) {
  const int row = PromptRow(placement);
  console.SetAttribute(kWhiteOnBlack);
  if (placement == NotePlacement::kOtherList) {
    WriteAt(console, 25, row, "Type stop name:              ");
    console.GotoCell(kOtherEditColumn, row);
    return;
  }
  WriteAt(console, 5, row, "Type stop name: ");
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, kFieldColumn, row, std::string(kFieldWidth, ' '));
  console.GotoCell(kFieldColumn, row);
}

void TidyPrompt(Ui& ui, NotePlacement placement) {
  TextConsole& console = ui.console;
  const int row = PromptRow(placement);
  console.SetAttribute(kWhiteOnBlack);
  if (placement == NotePlacement::kOtherList) {
    FillArea(ui.cells, 25, row, 70, row, kWhiteOnBlack);
    WriteAt(console, kOtherNoteColumn, kOtherNoteRow, kNoteStopLabel);
    return;
  }
  console.GotoCell(1, row);
  console.ClearToLineEnd();
  if (placement == NotePlacement::kCoreList) {
    console.SetWindow(kCoreListWindow.left, kCoreListWindow.top, kCoreListWindow.right,
                      kCoreListWindow.bottom);
    console.SetAttribute(ListColours(ui));
  }
}

}  // namespace

void PromptNoteStop(SystemContext& context, BrowserState& browser, NotePlacement placement) {
  Ui& ui = context.ui;
  StopName& noted = browser.notedStopName;
  ui.console.SetWholeScreen();  // the prompt's positions are absolute
  DrawPrompt(ui.console, placement);

  std::string text = noted.str();
  EditLine(ui, text, static_cast<int>(text.size()), StopName::kCapacity, ui.insertMode);
  std::string tidied = text;
  NormaliseEntry(tidied);
  // Blanks only clear the note; anything else is kept exactly as typed.
  noted = tidied.empty() ? StopName{} : StopName(text);

  TidyPrompt(ui, placement);
}

}  // namespace qv
