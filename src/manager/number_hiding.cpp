/*
 * Runs two toggle screens through one loop: each public function fills a HidingScreen with its
 * item texts, switches, frame height and drawing functions, and RunHidingScreen does the rest.
 * Enter flips a switch in the city's general record at once, and the values beside the menu are
 * drawn again on each pass. Nothing is kept for a cancel: leaving writes the general work file
 * whether or not a switch changed.
 */
#include "manager/number_hiding.h"

#include <functional>
#include <string>
#include <vector>

#include "database/work_files.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

// Takes the special item's row when the city has no special system, so Exit stays item 3. Like the
// other items it has 26 characters, which fill the frame between columns 1 and 28.
constexpr std::string_view kNotApplicable = "--------------------------";
constexpr std::string_view kExit = "Exit                      ";
// Also the row of the first menu item, so that each value stands beside its switch.
constexpr int kFirstValueRow = 15;

struct HidingScreen {
  std::string_view otherItem;
  std::string_view specialItem;
  // Pointers to members, so that one loop can flip either screen's pair of switches without
  // knowing which they are.
  bool GeneralSetup::*otherSwitch;
  bool GeneralSetup::*specialSwitch;
  int boxBottom;
  // The rows that explain the screen, written once.
  std::function<void(Ui&)> drawHeading;
  // The values on rows 15 and 16, written after each toggle.
  std::function<void(Ui&, const GeneralSetup&)> drawValues;
};

void WriteSystems(Ui& ui, const GeneralSetup& general) {
  TextConsole& console = ui.console;
  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  WriteAt(console, 10, 10, "Other= ");
  console.WriteText(general.otherName);
  if (!general.specialName.empty()) {
    console.WriteText("  Special= ");
    console.WriteText(general.specialName);
  }
}

void RunHidingScreen(SystemContext& context, const HidingScreen& screen) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  GeneralSetup& general = context.city.general;
  // Read once for the visit, since nothing on this screen changes the special name.
  const bool special = !general.specialName.empty();
  const std::vector<std::string> items{std::string(screen.otherItem),
                                       std::string(special ? screen.specialItem : kNotApplicable),
                                       std::string(kExit)};
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  console.ClearWindow();
  DrawBox(ui, 15, 1, 14, 28, screen.boxBottom, false);
  // The heading has to stay above row 9: rows 9 and 10 are written right after it, and the loop
  // does not draw any of them again.
  screen.drawHeading(ui);
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, 10, 9, "Enter = toggle");
  WriteSystems(ui, general);

  // Kept outside the loop, so the highlight stays on the item just toggled and a second Enter
  // flips it back.
  int choice = 1;
  for (;;) {
    // The TRUE sentence is shorter than the FALSE one and would leave its tail on the row.
    // Clearing starts at column 29, just right of the frame.
    FillArea(ui.cells, 29, kFirstValueRow, kScreenColumns, kScreenRows, kWhiteOnBlack);
    console.SetAttribute(kWhiteOnBlack);
    screen.drawValues(ui, general);
    ShowMenu(ui, 15, 2, 15, items, choice);
    if (choice == 1) {
      general.*screen.otherSwitch = !(general.*screen.otherSwitch);
    } else if (choice == 2 && special) {
      general.*screen.specialSwitch = !(general.*screen.specialSwitch);
    } else if (choice == 2) {
      ShowMessage(ui, "Does not apply");
    } else {
      break;
    }
  }
  WriteGeneralWork(context.city, context.files, context.messages);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Shows the effect on a sample sentence. With the other name "Bus", TRUE gives "Take the Bayview
// Bus" and FALSE gives "Take the No. 35 Bayview Bus".
void DrawRouteNumberValues(Ui& ui, const GeneralSetup& general) {
  const std::string other = general.otherName.str();
  WriteAt(ui.console, 29, kFirstValueRow,
          general.hideOtherRouteNumbers ? "TRUE    " + Quoted("Take the Bayview " + other)
                                        : "FALSE   " + Quoted("Take the No. 35 Bayview " + other));
  // No special system means no second value, to match the row of dashes in the menu.
  if (general.specialName.empty()) return;
  const std::string special = general.specialName.str();
  // The sample number is the special letter followed by 1, so the letter "F" reads "No. F1".
  WriteAt(ui.console, 29, kFirstValueRow + 1,
          general.hideSpecialRouteNumbers
              ? "TRUE    " + Quoted("Take the Tooncity " + special)
              : "FALSE   " + Quoted("Take the No. " + general.specialLetter.str() + "1 Tooncity " +
                                    special));
}

void DrawStopCountValues(Ui& ui, const GeneralSetup& general) {
  WriteAt(ui.console, 29, kFirstValueRow, general.hideOtherStopCount ? "TRUE" : "FALSE");
  if (general.specialName.empty()) return;
  WriteAt(ui.console, 29, kFirstValueRow + 1, general.hideSpecialStopCount ? "TRUE" : "FALSE");
}

}  // namespace

void SetRouteNumberHiding(SystemContext& context) {
  // The three items fill rows 15 to 17, so 18 closes the frame directly below Exit.
  const HidingScreen screen{
      "Hide Other   Route Numbers",
      "Hide Special Route Numbers",
      &GeneralSetup::hideOtherRouteNumbers,
      &GeneralSetup::hideSpecialRouteNumbers,
      18,
      [](Ui& ui) {
        WriteAt(ui.console, 5, 6, "II. Other area");
        WriteAt(ui.console, 5, 7, "Choose whether route numbers will be hidden in displays");
      },
      DrawRouteNumberValues,
  };
  RunHidingScreen(context, screen);
}

void SetStopCountHiding(SystemContext& context) {
  // Frame bottom 19 leaves one blank row under Exit.
  const HidingScreen screen{
      "Hide Other   Number Stops ",
      "Hide Special Number Stops ",
      &GeneralSetup::hideOtherStopCount,
      &GeneralSetup::hideSpecialStopCount,
      19,
      [](Ui& ui) {
        TextConsole& console = ui.console;
        console.SetTextColour(ui.palette.panelText);
        console.SetBackColour(0);
        WriteAt(console, 5, 4, "II. Other area");
        WriteAt(console, 5, 5, "Choose whether Number of stops will be hidden in displays");
        console.SetAttribute(kWhiteOnBlack);
        WriteAt(console, 5, 6, "For example: \"Take the No. 10 River Bus to Boston\" (hidden)");
      },
      DrawStopCountValues,
  };
  RunHidingScreen(context, screen);
}

}  // namespace qv
