/*
 * Runs a stop list from its first page until the user leaves: the caller's drawPage puts a page on
 * the screen, the inner loop reads commands, and only a page turn leads back to drawPage. Help and
 * the note prompt go on with the same page without drawing it again.
 */
#include "browser/list_pager.h"

#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

void RunPagedList(SystemContext& context, BrowserState& browser, int entryCount,
                  std::span<const HitArea> areas, NotePlacement notePlacement,
                  const std::function<void(int top)>& drawPage) {
  Ui& ui = context.ui;
  int top = 1;
  for (;;) {
    drawPage(top);
    bool turned = false;
    while (!turned) {
      switch (ReadBrowserCommand(ui, areas)) {
        case BrowserCommand::kLeave:
          return;
        case BrowserCommand::kQuit:
          HandleAltX(ui);  // ends the program outside the manager
          // If HandleAltX comes back, the list closes just as it does for kLeave.
          return;
        case BrowserCommand::kHelp:
          ShowHelp(ui);
          break;
        case BrowserCommand::kNoteStop:
          // Inside the manager the lists only help to check names.
          if (!ui.managerActive) PromptNoteStop(context, browser, notePlacement);
          break;
        case BrowserCommand::kPageUp:
          if (top - kListPageSize >= 1) {
            top -= kListPageSize;
            turned = true;
          }
          break;
        case BrowserCommand::kPageDown:
          // With 23 entries top goes 1, 11, 21 and stays there, since 31 is past the end; no turn
          // leads to an empty page.
          if (top + kListPageSize <= entryCount) {
            top += kListPageSize;
            turned = true;
          }
          break;
        case BrowserCommand::kNone:
        case BrowserCommand::kOtherKey:
        case BrowserCommand::kOtherExtendedKey:
          break;
      }
    }
  }
}

}  // namespace qv
