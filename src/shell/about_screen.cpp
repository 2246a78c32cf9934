/*
 * Clears the directions area and writes fixed lines into it, with the shared author line between
 * two static blocks. Nothing here saves the old picture or waits for a key; the main menu leaves
 * the text standing when it returns.
 */
#include "shell/about_screen.h"

#include <string>

#include "ui/console_helpers.h"
#include "ui/product_lines.h"
#include "ui/ui.h"

namespace qv {

void ShowAbout(Ui& ui) {
  static const char* const kLines[] = {
      "",
      "",
      "                  Qrovex",
      "",
      "        This is an off the shelf program where someone",
      "        names stops for transportation and a network",
      "        of routes is created",
      "",
  };
  static const char* const kCreditLines[] = {
      "        Questions and fixes: see the README and the",
      "        manual page qvdir(1) that come with the program.",
      "",
      "        The Boston data follows the MBTA's published network.",
  };

  TextConsole& console = ui.console;
  console.SetWindow(1, 1, 63, 23);
  SetColours(console, kWhite, kBlack);
  console.ClearWindow();
  // The 13 lines fit the window's 23 rows, so none scrolls away.
  for (const char* line : kLines) console.WriteLine(line);
  console.WriteLine(std::string(6, ' ') + kAuthorLine);
  for (const char* line : kCreditLines) console.WriteLine(line);
  console.SetWholeScreen();
}

}  // namespace qv
