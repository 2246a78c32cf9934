/*
 * Draws the opening screen on the console and holds the user there until a key decides how to go
 * on. The directory check runs before any drawing, and its failure ends the program. Each panel is
 * made by setting a window and clearing it in the current background, after which text is placed
 * relative to whichever window is then set. Box shadows are switched on at entry and off again on
 * return.
 */
#include "shell/title_screen.h"

#include <string>

#include "platform/program_stop.h"
#include "ui/console_helpers.h"
#include "ui/help_viewer.h"
#include "ui/input.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace qv {

namespace {

constexpr std::uint8_t kUpperHalfBlock = 223;
constexpr std::uint8_t kHorizontalLine = 196;

const char* const kDescription[] = {
    "   Use this to easily create a system of",
    "   transportation directions for your city or",
    "   area: Subways, Buses, or Rail. With mouse.",
    "   You enter in route names and stop names,",
    "   and an engine is created that tells people",
    "   how to get from point A to point B with",
    "   up to 600 routes and four kinds of transport.",
};

const char* const kAuthorLines[] = {
    "   Written by the qvdir team for text terminals.",
    "   Boston data: the MBTA's published network.",
};

const char* const kContactLines[] = {
    "   Questions and fixes: see the README and",
    "   the manual page qvdir(1) that come with it.",
};

void WriteRule(TextConsole& console) {
  // The 48 signs fit the 51 columns of the text window, so the rule does not wrap and NewLine ends
  // it exactly once.
  console.WriteText(std::string(48, static_cast<char>(kHorizontalLine)));
  console.NewLine();
}

void CheckProgramDirectory(Ui& ui) {
  if (ui.platform.RunningFromProgramDirectory()) return;
  ShowMessage(ui, "Start from program Directory", MessageStyle::kAlert, MessageWait::kFatal);
  StopProgram(kExitFatal);
}

void DrawTitleScreen(Ui& ui) {
  TextConsole& console = ui.console;
  const Palette& palette = ui.palette;

  console.SetWholeScreen();
  console.SetBackColour(kBlack);
  console.ClearWindow();

  SetColours(console, kWhite, palette.panelBack);
  console.SetWindow(1, 1, 30, 2);
  console.ClearWindow();
  console.SetWholeScreen();
  console.GotoCell(2, 1);
  console.WriteLine("  Kestrava Software        ");
  console.SetTextColour(palette.bannerBar);
  console.GotoCell(11, 2);
  console.WriteText(std::string(18, static_cast<char>(kUpperHalfBlock)));
  console.SetTextColour(kWhite);
  console.GotoCell(42, 2);
  console.WriteText("Transportation Directions for Your City");

  console.SetBackColour(kBlack);
  console.SetTextColour(palette.accentText);
  console.GotoCell(1, 3);
  console.WriteLine("         Qrovex V 1.11a          ");

  console.SetBackColour(palette.panelBack);
  console.SetWindow(10, 6, 60, 22);
  console.ClearWindow();
  // The 13 lines written from here on take rows 6 to 18, inside the part just cleared.
  console.SetWindow(10, 6, 60, 25);
  console.SetTextColour(palette.accentText);
  for (const char* line : kDescription) console.WriteLine(line);
  WriteRule(console);
  for (const char* line : kAuthorLines) console.WriteLine(line);
  WriteRule(console);
  for (const char* line : kContactLines) console.WriteLine(line);

  // The prompts lie partly outside the text window, and GotoCell ignores a position outside the
  // current one, so the whole screen has to be the window again.
  console.SetWholeScreen();
  SetColours(console, kWhite, palette.panelBack);
  console.GotoCell(34, 24);
  console.WriteText(" ENTER ");
  SetColours(console, kBlack, palette.contactBack);
  console.GotoCell(3, 22);
  console.WriteText(" Press F1 for help, Escape to leave ");
}

}  // namespace

void RunTitleScreen(Ui& ui) {
  // Set before the directory check so that it already holds when that check shows its message.
  ui.boxShadows = true;
  CheckProgramDirectory(ui);
  ui.helpTopic = 1;
  DrawTitleScreen(ui);

  for (;;) {
    std::uint8_t key = GetKey(ui);
    if (key == key::kEscape) StopProgram(kExitChosen);
    if (key != 0) break;
    // A first result of 0 announces an extended key, and the next GetKey delivers its scan code.
    // It must be taken here, or the next pass would treat it as an ordinary key. After help, or a
    // scan code not tested below, the loop waits again.
    std::uint8_t scanCode = GetKey(ui);
    if (scanCode == scan::kF1) ShowHelp(ui);
    if (scanCode == scan::kAltX) StopProgram(kExitChosen);
  }
  ui.boxShadows = false;
}

}  // namespace qv
