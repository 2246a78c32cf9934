/*
 * Shows a single page of setup advice and waits for a key. DrawPage fills two colour bands and
 * writes one text table into each, with the command labels on top. ShowSetupHelp then reads keys
 * until one other than the help key arrives, and leaves a quit to HandleAltX before it returns.
 */
#include "manager/setup_help.h"

#include <array>
#include <string>
#include <string_view>

#include "manager/operator_keys.h"
#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

namespace {

// Row 3 ends before the command labels (column 70); the rows below use the whole width.
constexpr std::array<std::string_view, 8> kOverview = {
    "Go to I General first: name the city, its CORE system (subway-like",
    "lines) and its OTHER system (numbered routes), then lock it and go on to CORE",
    "or OTHER. In CORE choose a line, name it and add its stops in travel order; in",
    "OTHER type a route number and add its stops with their places along the route.",
    "The direction finder covers the trips its engine can search at worst:",
    "  at most three legs on CORE lines,",
    "  at most four separate OTHER routes,",
    "  or two OTHER routes to the CORE followed by two OTHER routes.",
};

// One entry is one screen row, and the empty entry is the blank row between paragraphs. The 15
// entries take rows 11 to 25, so another one would need a row 26.
constexpr std::array<std::string_view, 15> kInstructions = {
    "The database holds the routes of a city or an area: enter them here",
    "and edit them whenever they change.",
    "Change cities with Database on the main menu; besides the built-in",
    "city there is room for up to three cities of your own.",
    "",
    "Complete the GENERAL area first: the system name, whether there is a",
    "CORE system (up to 10 lines of up to 33 stops each) and an OTHER",
    "system (routes entered by their route number).",
    "SPECIAL systems are part of the OTHER database: their routes are",
    "numbered with the special letter first, so C1 is a commuter rail",
    "route while 5 stays the No. 5 bus. A second special system has a",
    "letter of its own.",
    "Once the General area is locked, routes can be added and changed;",
    "the names given there stay as they are.",
    "Nothing reaches the city's files until you leave and answer Yes.",
};

// Ties the upper band to its table: the 8 lines of kOverview start on row 3 and end on row 10. A
// ninth line would run into the first row of the instructions unless this grows too.
constexpr int kHeadRows = 10;
constexpr std::uint8_t kUpperHalfBlock = 223;

void DrawPage(Ui& ui) {
  TextConsole& console = ui.console;
  const std::uint8_t head = MakeAttribute(15, ui.palette.panelBack);
  console.SetWholeScreen();
  // Both bands are filled before any text is written, as a later fill would wipe it out.
  FillArea(ui.cells, 1, 1, kScreenColumns, kHeadRows, head);
  FillArea(ui.cells, 1, kHeadRows + 1, kScreenColumns, kScreenRows, kBlackOnGrey);

  console.SetAttribute(head);
  WriteAt(console, 5, 1, "  Kestrava Software        ");
  console.SetTextColour(ui.palette.bannerBar);
  // The bar takes columns 14 to 31, which leaves a gap before the heading at column 35 of the same
  // row.
  WriteAt(console, 14, 2, std::string(18, static_cast<char>(kUpperHalfBlock)));
  // Back to the colour the head attribute was made with; otherwise the heading and the lines below
  // it would take the bar's colour.
  console.SetTextColour(15);
  WriteAt(console, 35, 2, "Setting up your system is simple.");
  for (std::size_t k = 0; k < kOverview.size(); ++k) {
    WriteAt(console, 2, 3 + static_cast<int>(k), kOverview[k]);
  }
  // Matches the fill of the lower band, so the letters do not stand on patches of the head's
  // background.
  console.SetAttribute(kBlackOnGrey);
  for (std::size_t k = 0; k < kInstructions.size(); ++k) {
    // The first line goes to row 10 + 1 + 0 = 11, directly under the upper band.
    WriteAt(console, 8, kHeadRows + 1 + static_cast<int>(k), kInstructions[k]);
  }
  // Last, so that no line of the page can cover a label.
  WriteCommandLabels(ui);
}

}  // namespace

void ShowSetupHelp(Ui& ui) {
  DrawPage(ui);
  SetCursorVisible(ui, false);
  // The page is drawn once, before the loop, and is not redrawn after the help box, so the loop
  // relies on ShowHelp to put back what it covered.
  for (;;) {
    const OperatorKey key = ReadOperatorKey(ui);
    if (key.kind == OperatorKey::kHelp) {
      ShowHelp(ui);
      continue;
    }
    // A quit goes on to the same return as any other key; the caller learns of it from the
    // request, not from a result.
    if (key.kind == OperatorKey::kQuit) HandleAltX(ui);
    return;
  }
}

}  // namespace qv
