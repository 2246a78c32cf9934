/*
 * Handles the prompts below the stop list: it draws the question, reads a number or name, and
 * recolours the chosen stop in the list. A number entry also publishes the line on the Ui while it
 * is open, so that a click on the list can answer it.
 */
#include "manager/core_line_prompts.h"

#include "manager/entry_fields.h"
#include "ui/console_helpers.h"

namespace qv {

namespace {

constexpr int kNumberFieldWidth = 5;
constexpr int kNumberLimit = 2;
constexpr int kLeftColumnStops = 17;

}  // namespace

void ClearPrompts(Ui& ui) {
  FillArea(ui.cells, 1, 22, 70, kScreenRows, kWhiteOnBlack);
}

void WritePrompt(Ui& ui, int row, std::string_view text) {
  ui.console.SetWholeScreen();
  ui.console.SetAttribute(kWhiteOnBlack);
  WriteAt(ui.console, kPromptColumn, row, text);
}

int AskCoreStopNumber(SystemContext& context, int line, int row, std::string_view question) {
  Ui& ui = context.ui;
  const int count = context.city.general.lineStopCount[line];
  for (;;) {
    WritePrompt(ui, row, question);
    // Set just for the time of the entry and zeroed straight after, so a click during other input
    // is not taken as a stop number.
    ui.coreStopPickLine = line;
    ui.coreStopPickCount = count;
    const std::string text = AskEntry(ui, kPromptColumn + static_cast<int>(question.size()), row,
                                      kNumberFieldWidth, kBlackOnGrey, kNumberLimit);
    ui.coreStopPickLine = 0;
    ui.coreStopPickCount = 0;
    if (text.empty()) return 0;
    const std::optional<int> number = NumberOf(text);
    // Anything else asks again: with 12 stops, "0", "13" and "x" all repeat the question.
    if (number && *number >= 1 && *number <= count) return *number;
  }
}

std::string AskStopNameField(Ui& ui, std::string text) {
  return AskEntry(ui, kPromptColumn, 24, kNameFieldWidth, kBlackOnGrey, kNameFieldWidth,
                  std::move(text));
}

void MarkCoreStop(Ui& ui, int index, bool marked) {
  const bool left = index <= kLeftColumnStops;
  const int column = left ? 5 : 38;
  // The list has two columns of 17: stop 17 is at column 5, row 19, and stop 18 starts the right
  // column at column 38, row 3.
  const int row = 2 + (left ? index : index - kLeftColumnStops);
  const std::uint8_t list = ui.monoAdapter ? kWhiteOnBlack : kBlackOnGrey;
  const std::uint8_t reverse = ui.monoAdapter ? kBlackOnGrey : kWhiteOnBlack;
  for (int c = column; c < column + kNameFieldWidth; ++c) {
    // The character already on screen is put back and only its colour changes, so the list must
    // have been drawn first.
    ui.cells.Put(c, row, ui.cells.Char(c, row), marked ? reverse : list);
  }
}

}  // namespace qv
