/*
 * Translates one key press or mouse click into a command, so that screens need not know scan codes
 * or label positions. Clicks are resolved first against the shared command labels, then against
 * the areas the screen passed in.
 */
#include "browser/browser_commands.h"

#include "ui/command_labels.h"
#include "ui/input.h"

namespace qv {

namespace {

BrowserCommand CommandForScan(std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::kF1:
      return BrowserCommand::kHelp;
    case scan::kF2:
      return BrowserCommand::kNoteStop;
    case scan::kAltX:
      return BrowserCommand::kQuit;
    case scan::kPgUp:
      return BrowserCommand::kPageUp;
    case scan::kPgDn:
      return BrowserCommand::kPageDown;
    default:
      return BrowserCommand::kOtherExtendedKey;
  }
}

BrowserCommand CommandForClick(Ui& ui, std::span<const HitArea> areas) {
  const int column = ui.input.clickColumn;
  const int row = ui.input.clickRow;
  if (const std::optional<KeyEvent> label = CommandLabelKey(column, row)) {
    return label->extended() ? CommandForScan(label->scan) : BrowserCommand::kLeave;
  }
  for (const HitArea& area : areas) {
    // Both ends of an area count as hits, and the first matching area in the list wins.
    if (row == area.row && column >= area.first && column <= area.last) return area.command;
  }
  return BrowserCommand::kNone;
}

}  // namespace

BrowserCommand ReadBrowserCommand(Ui& ui, std::span<const HitArea> areas, std::uint8_t* typedKey) {
  const std::uint8_t key = GetKey(ui);
  // A click arrives as Enter with keyFromMouse set, so this test must come before Enter is taken
  // as an ordinary key.
  if (key == key::kEnter && ui.input.keyFromMouse) return CommandForClick(ui, areas);
  if (key == key::kEscape) return BrowserCommand::kLeave;
  if (key != 0) {
    if (typedKey) *typedKey = key;
    return BrowserCommand::kOtherKey;
  }
  // A zero byte announces an extended key, whose scan code is the next byte to read.
  return CommandForScan(GetKey(ui));
}

}  // namespace qv
