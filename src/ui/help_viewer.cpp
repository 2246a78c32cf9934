/*
 * Shows help topics in two ways, both cutting lines with Fit and marking the title row with
 * Highlight. ShowHelp saves the cells, draws its box, waits for a key and puts the cells back;
 * ShowHelpPanel leaves its panel on the screen and restores only the console state.
 */
#include "ui/help_viewer.h"

#include <string_view>

#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/help_file.h"
#include "ui/input.h"
#include "ui/message_box.h"
#include "ui/screen_image.h"

namespace qv {

namespace {

constexpr int kPanelLines = 10;

// A line never runs past the right edge of the box or panel it is written in.
std::string_view Fit(const std::string& line, int room) {
  return std::string_view(line).substr(0, static_cast<std::size_t>(room));
}

void Highlight(ScreenCells& cells, int left, int right, int row) {
  for (int column = left; column <= right; ++column) cells.SetAttr(column, row, kWhiteOnBlack);
}

void DrawHelpBox(Ui& ui) {
  TextConsole& console = ui.console;
  if (ui.monoAdapter) {
    DrawBox(ui, kWhite, 15, 3, 65, 19, false, BoxShadow::kAlways);
    console.SetAttribute(kWhiteOnBlack);
  } else {
    // As a box code, kBlack means black on light grey; DrawBox leaves that attribute for
    // ClearWindow below.
    DrawBox(ui, kBlack, 15, 3, 65, 19, false, BoxShadow::kAlways);
  }
  console.SetWindow(16, 4, 64, 18);
  console.ClearWindow();
}

// Pre: the window is the help box's inside (columns 16-64, rows 4-18).
void WriteHelpText(Ui& ui) {
  TextConsole& console = ui.console;
  const HelpLookup lookup = ReadHelpTopic(ui.platform.Files(), ui.helpTopic);
  switch (lookup.status) {
    case HelpStatus::kNotFound:
      ShowMessage(ui, "Help file not found");
      return;
    case HelpStatus::kNotAccessed:
      ShowMessage(ui, "help file not accessed");
      return;
    case HelpStatus::kOk:
      break;
  }
  // The window is 49 wide and text starts in column 3, so 47 characters fit. A full line wraps the
  // cursor, but GotoCell places each line afresh.
  const int room = console.window().width() - 2;
  for (int j = 1; j <= kHelpLines; ++j) {
    console.GotoCell(3, j);
    console.WriteText(Fit(lookup.topic.lines[j - 1], room));
  }
}

// An extended key goes whole: after its 0, KeyWaiting stays true until the scan byte is read.
void DiscardTypeAhead(Ui& ui) {
  while (KeyWaiting(ui)) ReadRawKey(ui);
}

}  // namespace

void ShowHelp(Ui& ui) {
  TextConsole& console = ui.console;
  const ConsoleStateGuard kept(console);
  SetCursorVisible(ui, false);
  // One column and one row more than the box, to cover its shadow.
  const SavedCells covered(ui.cells, 15, 3, 66, 20);

  DrawHelpBox(ui);
  WriteHelpText(ui);
  Highlight(ui.cells, 16, 64, 4);
  console.SetWindow(16, 4, 64, 18);
  console.SetAttribute(kWhiteOnBlack);
  console.WriteText("Help");
  console.SetWholeScreen();
  console.GotoCell(35, 17);
  console.WriteText("  OK  ");

  // An extended key gives 0 first; the second read takes its scan code.
  if (GetKey(ui) == 0) GetKey(ui);
  DiscardTypeAhead(ui);

  covered.Restore(ui.cells);
}

void ShowHelpPanel(Ui& ui, std::uint8_t topic) {
  TextConsole& console = ui.console;
  const ConsoleStateGuard kept(console);

  const HelpLookup lookup = ReadHelpTopic(ui.platform.Files(), topic);
  if (lookup.status != HelpStatus::kOk) return;

  DrawBox(ui, kLightGrey, 38, 4, 79, 15, true);
  // The window is larger than the panel on purpose: in one of columns 39-78, a full 40-character
  // line would wrap by itself and WriteLine would then skip a row, and one of only ten rows would
  // scroll after the last line.
  console.SetWindow(39, 5, 80, 25);
  constexpr int kRoom = 78 - 39 + 1;  // the panel's inside ends before its frame in column 79
  for (int j = 1; j <= kPanelLines; ++j) console.WriteLine(Fit(lookup.topic.lines[j - 1], kRoom));
  Highlight(ui.cells, 39, 78, 5);
}

}  // namespace qv
