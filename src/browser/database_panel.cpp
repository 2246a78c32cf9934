/*
 * Paints straight to the console from top to bottom and reads no key; the system's name goes out
 * before the "Database:" label, which then covers the first three columns of the name's field.
 */
#include "browser/database_panel.h"

#include "database/system_slot.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"

namespace qv {

namespace {

constexpr std::size_t kNameColumns = 31;

}  // namespace

void ShowDatabasePanel(SystemContext& context) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  DrawBox(ui, ui.palette.panelText, 3, 17, 50, 22, true);
  console.SetBackColour(kBlack);

  const FixedString<24>& systemName = context.city.general.systemName;
  console.SetTextColour(ui.palette.panelText);
  console.GotoCell(21, 11);
  if (!systemName.empty()) {
    // Centres the name in the 31 columns from column 21: 11 characters get (31 - 11) / 2 = 10
    // blanks. A name of 24 gets 3, so it starts at column 24, just right of the label.
    console.WriteText(std::string((kNameColumns - systemName.size()) / 2, ' '));
    console.WriteText(systemName);
  } else {
    console.WriteText(UnnamedSystemLabel(context.activeSystem));
  }
  console.SetTextColour(kWhite);
  WriteAt(console, 10, 11, "   Database:  ");

  const bool mouse = ui.input.mousePresent > 0;
  WriteAt(console, 11, 18, "Enter");
  if (mouse) console.WriteText(" or  Left  Button");
  WriteAt(console, 12, 19, "       to choose items");
  WriteAt(console, 11, 20, "Escape");
  if (mouse) console.WriteText(" or Right Button");
  WriteAt(console, 14, 21, "     to go back.");
}

}  // namespace qv
