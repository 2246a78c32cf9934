/*
 * Sorts each key or click that GetKey returns into an OperatorKey kind, reading the second byte of
 * extended keys itself.
 */
#include "manager/operator_keys.h"

#include "ui/command_labels.h"
#include "ui/input.h"

namespace qv {

namespace {

OperatorKey FromExtended(std::uint8_t scanCode) {
  if (scanCode == scan::kF1) return {OperatorKey::kHelp};
  if (scanCode == scan::kAltX) return {OperatorKey::kQuit};
  return {OperatorKey::kOtherExtended};
}

}  // namespace

OperatorKey ReadOperatorKey(Ui& ui) {
  const std::uint8_t code = GetKey(ui);
  // A click arrives as Enter with keyFromMouse set, so it is sorted out before the plain keys.
  if (code == key::kEnter && ui.input.keyFromMouse) {
    const int column = ui.input.clickColumn;
    const int row = ui.input.clickRow;
    if (const std::optional<KeyEvent> label = CommandLabelKey(column, row)) {
      if (!label->extended()) return {OperatorKey::kEscape};
      return FromExtended(label->scan);
    }
    return {OperatorKey::kClick, 0, column, row};
  }
  if (code == key::kEscape) return {OperatorKey::kEscape};
  // Zero announces an extended key; unread, its scan code would pass for the next key.
  if (code == 0) return FromExtended(GetKey(ui));
  return {OperatorKey::kLetter, code};
}

}  // namespace qv
