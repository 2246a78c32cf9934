// The traveller picks a core line and sees its stops.

#include <string>
#include <vector>

#include "browser/route_lookup.h"
#include "browser/route_screen_keys.h"
#include "database/name_text.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr std::size_t kItemWidth = 30;
// The row on which ShowCoreLineStops writes the note label for the traveller; the two must agree.
constexpr int kCoreNoteRow = 22;

// Cuts or pads the text to exactly 30 characters, so all the menu's items have one width.
std::string Padded(std::string_view text) {
  std::string item(text.substr(0, kItemWidth));
  item.resize(kItemWidth, ' ');
  return item;
}

// The chosen line, or 0 for Exit.
int ChooseLine(SystemContext& context) {
  Ui& ui = context.ui;
  const GeneralSetup& general = context.city.general;
  const int lines = std::min<int>(general.lineCount, kMaxLines);
  // With a single line there is nothing to choose, so its stops are shown without a menu.
  // ShowCoreRoute has already turned away a count of zero.
  if (lines == 1) return 1;
  std::vector<std::string> items;
  for (int line = 1; line <= lines; ++line) items.push_back(Padded(general.lineTitle[line]));
  items.push_back(Padded("Exit"));

  DrawBox(ui, kWhite, 10, 2, 45, 22, true);
  // The title is written over the top edge of the frame, so the box has to be drawn first.
  ui.console.GotoCell(10, 2);
  ui.console.WriteText("Choose ");
  ui.console.WriteText(CapitaliseName(StopName(general.coreName.view())).view());
  ui.console.WriteText(" Route");
  int chosen = 1;
  ShowMenu(ui, kWhite, 15, 5, items, chosen);
  // Exit stands just after the last line: with three lines it is item 4, which becomes 0.
  return chosen <= lines ? chosen : 0;
}

}  // namespace

void ShowCoreRoute(SystemContext& context, BrowserState& browser) {
  const GeneralSetup& general = context.city.general;
  if (general.lineCount == 0 || general.coreName.empty()) {
    ShowMessage(context.ui, "not available");
    return;
  }
  const int line = ChooseLine(context);
  if (line == 0) return;
  ShowCoreLineStops(context, line);
  // The stops are already on the screen; this call handles the keys and clicks that follow.
  RunRouteScreenKeys(context, browser, kCoreNoteRow);
}

}  // namespace qv
