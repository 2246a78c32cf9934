/*
 * Draws the panel at the top of a cleared screen and leaves the whole screen as the window. The
 * palette must be chosen first, since the bar takes its colour from it.
 */
#include "shell/loading_banner.h"

#include <string>

#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/product_lines.h"
#include "ui/ui.h"

namespace qv {

void DrawLoadingBanner(Ui& ui) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();

  SetColours(console, kBlack, kWhite);
  console.SetWindow(4, 1, 34, 6);
  if (ui.managerActive) {
    SetColours(console, kWhite, kBlack);
  }
  console.ClearWindow();
  if (!ui.managerActive) DrawBox(ui, kBlack, 7, 3, 31, 5, false);

  console.SetWindow(4, 1, 34, 7);
  console.GotoCell(2, 1);
  console.WriteLine("  Kestrava Software        ");
  console.SetTextColour(ui.palette.bannerBar);
  console.GotoCell(11, 2);
  console.WriteText(std::string(18, static_cast<char>(223)));

  SetColours(console, kBlack, kWhite);
  if (!ui.managerActive) {
    // Counted from the window's corner at column 4: column 7 here is screen column 10, inside the
    // frame.
    console.GotoCell(7, 4);
    console.WriteLine("Qrovex");
    console.GotoCell(3, 6);
    console.WriteText(kAuthorLine);
  }
  console.GotoCell(1, 1);
  console.SetWholeScreen();
}

}  // namespace qv
