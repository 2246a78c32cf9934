/*
 * Passes cursor changes to the console, whose position and visibility Present reads when it shows
 * the cells.
 */
#include "ui/ui.h"

namespace qv {

void Present(Ui& ui) {
  const TextConsole& console = ui.console;
  ui.platform.Present(ui.cells, CursorState{console.AbsoluteColumn(), console.AbsoluteRow(),
                                            console.cursorVisible()});
}

void SetCursorVisible(Ui& ui, bool on) {
  ui.console.SetCursorVisible(on);
}

}  // namespace qv
