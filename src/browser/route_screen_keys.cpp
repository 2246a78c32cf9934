/*
 * Keeps a route screen up by reading commands until one of them ends it. It does not draw the
 * screen, so the caller must do that first and put the F2 label on noteRow, where clicks are
 * looked for.
 */
#include "browser/route_screen_keys.h"

#include "browser/browser_commands.h"
#include "browser/stop_lists.h"
#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

void RunRouteScreenKeys(SystemContext& context, BrowserState& browser, int noteRow) {
  Ui& ui = context.ui;
  const HitArea areas[] = {{noteRow, 5, 20, BrowserCommand::kNoteStop}};
  for (;;) {
    switch (ReadBrowserCommand(ui, areas)) {
      case BrowserCommand::kNone:  // a click that hit nothing
        break;
      case BrowserCommand::kHelp:
        ShowHelp(ui);
        break;
      case BrowserCommand::kNoteStop:
        PromptNoteStop(context, browser, NotePlacement::kBottomRow);
        break;
      case BrowserCommand::kQuit:
        HandleAltX(ui);
        return;
      // Escape, the page keys and keys without a meaning here all end up in this case.
      default:
        return;
    }
  }
}

}  // namespace qv
