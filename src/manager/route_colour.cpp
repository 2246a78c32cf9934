/*
 * Lets the operator pick the colour of one kind of route and keeps it in a spare byte of line
 * record 1, 2 or 3. The kind selects the title, the name shown and the record. The menu leaves out
 * two colours, so ItemOfColour turns the stored colour into the row to start on and ColourOfItem
 * turns the picked row back.
 */
#include "manager/route_colour.h"

#include <string>
#include <vector>

#include "database/work_files.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kCancelItem = 15;
constexpr int kDarkGrey = 8;

// Item i is colour i for 1-7 and i + 1 for 8-14: black and dark grey are not offered.
int ColourOfItem(int item) {
  return item > 7 ? item + 1 : item;
}

// The reverse of ColourOfItem: colour 12 is on row 11. Dark grey, 8, has no row and lands on 7.
int ItemOfColour(int colour) {
  return colour >= kDarkGrey ? colour - 1 : colour;
}

// The line record whose spare byte keeps the kind's colour.
int RecordOf(RouteKind kind) {
  switch (kind) {
    case RouteKind::kOther:
      return 1;
    case RouteKind::kSpecial:
      return 2;
    // Only kSpecial2 is left to come here.
    default:
      return 3;
  }
}

void DrawScreen(Ui& ui, const GeneralSetup& general, RouteKind kind) {
  TextConsole& console = ui.console;
  DrawBox(ui, ui.palette.panelText, 1, 1, 53, 24, true);
  console.SetAttribute(kWhiteOnBlack);
  DrawBox(ui, 15, 30, 5, 45, 22, true);
  console.SetAttribute(kWhiteOnBlack);
  const char* title = kind == RouteKind::kOther     ? "[Choose  Color For Other Routes]"
                      : kind == RouteKind::kSpecial ? "[Choose  Color For Special Routes]"
                                                    : "[Choose  Color For Special2 Routes]";
  WriteAt(console, 12, 4, title);

  console.SetTextColour(ui.palette.panelText);
  console.SetBackColour(0);
  if (kind == RouteKind::kOther) {
    WriteAt(console, 1, 24, "  Other= ");
    console.WriteText(general.otherName);
    console.WriteText("  ");
    // The other system has no letter to show, so its line ends with the name.
    return;
  }
  const bool first = kind == RouteKind::kSpecial;
  WriteAt(console, 1, 24, "  Special= ");
  console.WriteText(first ? general.specialName.view() : general.special2Name.view());
  console.WriteText(" (");
  // One letter is text and the other a character code; both are made strings so that the choice
  // has a single type.
  console.WriteText(first ? general.specialLetter.str()
                          : std::string(1, static_cast<char>(general.special2Letter)));
  console.WriteText(")  ");
}

}  // namespace

void ChooseRouteColour(SystemContext& context, RouteKind kind) {
  Ui& ui = context.ui;
  const GeneralSetup& general = context.city.general;
  if ((kind == RouteKind::kSpecial && general.specialName.empty()) ||
      (kind == RouteKind::kSpecial2 && general.special2Name.empty())) {
    ShowMessage(ui, "Does not apply");
    return;
  }
  DrawScreen(ui, general, kind);
  const std::vector<std::string> items{
      " Blue         ", " Green        ", " Cyan         ", " Red          ", " Magenta      ",
      " Brown        ", " Light Gray   ", " Light Blue   ", " Light Green  ", " Light Cyan   ",
      " Light Red    ", " Light Magenta", " Yellow       ", " White        ", " Cancel       ",
  };
  // A reference into the model: the assignment below changes the very record that is then written.
  std::uint8_t& colour = context.city.lineOptions[RecordOf(kind)].spareColour;
  int item = ItemOfColour(colour);
  ShowMenu(ui, 15, 31, 6, items, item);
  // Returns before the assignment, so the stored colour stays untouched.
  if (item == kCancelItem) return;
  colour = static_cast<std::uint8_t>(ColourOfItem(item));
  WriteLineOptionsWork(context.city, context.files, context.messages);
}

}  // namespace qv
