/*
 * Draws the corner labels and turns a click on them back into a key, both from one table, so a
 * label's row and its key stay in step.
 */
#include "ui/command_labels.h"

#include <string_view>

#include "ui/console_helpers.h"

namespace qv {

namespace {

constexpr int kLabelColumn = 70;
constexpr std::uint8_t kLabelAttribute = kBlackOnGrey;

struct CommandLabel {
  std::string_view text;
  KeyEvent key;
};

constexpr CommandLabel kLabels[] = {
    {"Escape=Exit", Ordinary(key::kEscape)},
    {"    F1=Help", Extended(scan::kF1)},
    {"  AltX=Quit", Extended(scan::kAltX)},
};

}  // namespace

void WriteCommandLabels(Ui& ui) {
  int row = 1;
  for (const CommandLabel& label : kLabels) {
    int column = kLabelColumn;
    for (char c : label.text)
      ui.cells.Put(column++, row, static_cast<std::uint8_t>(c), kLabelAttribute);
    ++row;
  }
}

std::optional<KeyEvent> CommandLabelKey(int column, int row) {
  // Each text is 11 characters long, filling columns 70 to 80, so the screen's edge is also the
  // labels' right edge.
  if (column < kLabelColumn || column > kScreenColumns) return std::nullopt;
  if (row < 1 || row > static_cast<int>(std::size(kLabels))) return std::nullopt;
  return kLabels[row - 1].key;
}

}  // namespace qv
