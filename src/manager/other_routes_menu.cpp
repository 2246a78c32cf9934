#include "manager/other_routes_menu.h"

#include <string>
#include <vector>

#include "manager/number_hiding.h"
#include "manager/route_colour.h"
#include "manager/route_editor.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"

namespace qv {

namespace {

enum OtherItem {
  kEditRoute = 1,
  kOtherColour,
  kSpecialColour,
  kSpecial2Colour,
  kHideNumbers,
  kHideStopCounts,
  kBack,
};

constexpr std::uint8_t kVerticalLine = 179;
constexpr std::uint8_t kRule = 196;

void WriteSystemWithLetter(TextConsole& console, int row, std::string_view name,
                           std::string_view letter) {
  WriteAt(console, 26, row, name);
  console.WriteText(" (");
  console.WriteText(letter);
  console.WriteText(")");
}

void DrawRightPanel(Ui& ui, const CityModel& city) {
  TextConsole& console = ui.console;
  FillArea(ui.cells, 54, 1, kScreenColumns, kScreenRows, MakeAttribute(15, ui.palette.headerBack));
  console.SetTextColour(ui.palette.labelText);
  console.SetBackColour(ui.palette.headerBack);
  console.GotoCell(56, 2);
  console.WriteNumber(city.routeStopCount);
  console.WriteText(" of 1500");
  WriteAt(console, 56, 5, "City: ");
  WriteAt(console, 56, 6, city.general.systemName);
}

}  // namespace

void ShowOtherRoutesMenu(SystemContext& context, int& choice) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  const GeneralSetup& general = context.city.general;
  const std::vector<std::string> items{
      " Edit   Route         ", " Other    Color       ", " Special  Color       ",
      " Special2 Color       ", " Hide Route Numbers   ", " Hide \"number stops\"  ",
      " Back to main menu    ",
  };
  console.SetWholeScreen();
  FillArea(ui.cells, 1, 1, 52, kScreenRows, kWhiteOnBlack);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 5, 9, "III. Other Routes ");
  WriteAt(console, 5, 10, std::string(17, static_cast<char>(kRule)));

  console.SetTextColour(ui.palette.accentText);
  console.SetBackColour(0);
  WriteAt(console, 26, 9, general.otherName);
  if (!general.specialName.empty()) {
    WriteSystemWithLetter(console, 10, general.specialName, general.specialLetter);
  }
  if (!general.special2Name.empty()) {
    WriteSystemWithLetter(console, 11, general.special2Name,
                          std::string(1, static_cast<char>(general.special2Letter)));
  }

  DrawRightPanel(ui, context.city);
  DrawBox(ui, ui.palette.accentText, 55, 10, 78, 18, true);
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 56, 8, "III. Other Routes");
  console.SetTextColour(ui.palette.accentText);
  console.SetBackColour(0);
  WriteAt(console, 57, 10, "[");
  console.WriteText(general.otherName);
  console.WriteText("]");
  for (int row = 1; row <= kScreenRows; ++row) ui.cells.Put(53, row, kVerticalLine, kWhiteOnBlack);

  ShowMenu(ui, 15, 56, 11, items, choice);
  FillArea(ui.cells, 52, 21, kScreenColumns, kScreenRows, kWhiteOnBlack);
  console.SetWindow(55, 1, kScreenColumns, kScreenRows);
}

void RunOtherRoutesLoop(SystemContext& context, ManagerState& state) {
  Ui& ui = context.ui;
  int choice = 1;
  bool done = false;
  while (!done && !ui.input.quitRequested) {
    ui.console.SetWholeScreen();
    FillArea(ui.cells, 1, 1, 53, kScreenRows, kWhiteOnBlack);
    FillArea(ui.cells, 54, 6, kScreenColumns, kScreenRows, kWhiteOnBlack);
    ui.helpTopic = 27;
    ShowOtherRoutesMenu(context, choice);
    FillArea(ui.cells, 1, 1, 52, 5, kWhiteOnBlack);
    ui.console.SetWholeScreen();
    if (choice >= kOtherColour && choice <= kSpecial2Colour) ui.helpTopic = 28;
    switch (choice) {
      case kEditRoute:
        RunRouteEditor(context, state);
        break;
      case kOtherColour:
        ChooseRouteColour(context, RouteKind::kOther);
        break;
      case kSpecialColour:
        ChooseRouteColour(context, RouteKind::kSpecial);
        break;
      case kSpecial2Colour:
        ChooseRouteColour(context, RouteKind::kSpecial2);
        break;
      case kHideNumbers:
        ui.helpTopic = 29;
        SetRouteNumberHiding(context);
        break;
      case kHideStopCounts:
        ui.helpTopic = 26;
        SetStopCountHiding(context);
        break;
      default:
        done = true;
        break;
    }
  }
}

}  // namespace qv
