// The list of the core system's stop names: each distinct name once, sorted by character
// codes.

#include <algorithm>
#include <vector>

#include "browser/list_pager.h"
#include "browser/stop_lists.h"
#include "database/model_access.h"
#include "ui/command_labels.h"
#include "ui/draw_box.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr int kLabelRow = 10;
constexpr int kManagerPageUpColumn = 25;
constexpr int kBrowserPageUpColumn = 5;
constexpr int kPageDownOffset = 9;  // " PgUp " and three blank columns
constexpr int kNoteOffset = 19;     // then " PgDn " and four columns more
// Ten rows, 14 to 23, just inside the frame that DrawFrame puts at rows 13 and 24.
constexpr int kFirstNameRow = 14;
constexpr int kLastNameRow = 23;

// The first occurrence of each name, in line and stop order.
std::vector<StopName> DistinctCoreNames(const CityModel& city) {
  // A stop served by several lines occurs once for each of them, so each name is looked up among
  // those already kept. The search is linear, and the cost grows with the square of the number of
  // distinct names.
  std::vector<StopName> names;
  const int lines = std::min<int>(city.general.lineCount, kMaxLines);
  for (int line = 1; line <= lines; ++line) {
    const int stops = std::min<int>(city.lineStopCounts[line], kMaxLineStops);
    for (int index = 1; index <= stops; ++index) {
      const StopName& name = CoreStopName(city, line, index);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

// Draws what stays the same while the list is paged: the headings, the key labels and the frame.
// The names inside the frame are left to DrawPage.
void DrawFrame(Ui& ui, const GeneralSetup& general, int pageUpColumn) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  SetColours(console, ui.palette.panelText, kBlack);
  console.ClearWindow();
  if (ui.managerActive) {
    WriteAt(console, kInDatabaseColumn, kInDatabaseRow, kInDatabaseTag);
    WriteAt(console, 25, 6, "Core Stop Names     ");
    console.WriteText("(");
    console.WriteText(general.coreName);
    console.WriteText(")");
  } else {
    WriteAt(console, 5, 8, general.coreName);
    WriteAt(console, 5, 9, "Stop Names     ");
  }
  console.SetAttribute(kBlackOnGrey);
  WriteAt(console, pageUpColumn, kLabelRow, " PgUp ");
  WriteAt(console, pageUpColumn + kPageDownOffset, kLabelRow, " PgDn ");
  // The manager cannot note a stop from this list, so the label is left out here and its click
  // area in ShowCoreStopNames.
  if (!ui.managerActive)
    WriteAt(console, pageUpColumn + kNoteOffset, kLabelRow, "F2=Note the stop");
  DrawBox(ui, ui.palette.panelText, 24, 13, 56, 24, true);
  WriteCommandLabels(ui);
}

// Redraws the ten rows from entry top onward. Entries count from 1, hence the subtraction when
// names is indexed; a marked entry outside the page highlights nothing.
void DrawPage(Ui& ui, const std::vector<StopName>& names, int top, int marked) {
  TextConsole& console = ui.console;
  const std::uint8_t colours = ListColours(ui);
  // Clearing all ten rows first removes the names of the previous page, which a shorter last page
  // would not cover.
  FillArea(ui.cells, kCoreListWindow.left, kFirstNameRow, kCoreListWindow.right, kLastNameRow,
           colours);
  // FillArea takes screen rows, but GotoCell counts from the window's corner. With top 11, entry
  // 13 is filled at screen row 16 and written at window row 3.
  console.SetWindow(kCoreListWindow.left, kCoreListWindow.top, kCoreListWindow.right,
                    kCoreListWindow.bottom);
  const int last = std::min<int>(top + kListPageSize - 1, static_cast<int>(names.size()));
  for (int entry = top; entry <= last; ++entry) {
    const int row = kFirstNameRow + entry - top;
    if (entry == marked) {
      // The whole row is filled in the marked colours, since writing the name colours only the
      // cells under its letters.
      FillArea(ui.cells, kCoreListWindow.left, row, kCoreListWindow.right, row,
               MarkedListColours(ui));
    }
    console.SetAttribute(entry == marked ? MarkedListColours(ui) : colours);
    console.GotoCell(1, entry - top + 1);
    console.WriteText(names[static_cast<std::size_t>(entry - 1)]);
  }
  console.SetAttribute(colours);
}

}  // namespace

void ShowCoreStopNames(SystemContext& context, BrowserState& browser) {
  Ui& ui = context.ui;
  const GeneralSetup& general = context.city.general;
  // The manager may open the list of a core system that has no name yet; the traveller may not.
  if (!ui.managerActive && general.coreName.empty()) {
    ShowMessage(ui, "Not available");
    return;
  }
  if (general.lineCount == 0) {
    ShowMessage(ui, "No routes");
    return;
  }
  std::vector<StopName> names = DistinctCoreNames(context.city);
  // Lines may exist without any stops, so this is tested apart from the line count. The pager is
  // thus given at least one name.
  if (names.empty()) {
    ShowMessage(ui, "No stops");
    return;
  }
  // The names are distinct, so any sort gives the one order by character codes.
  std::sort(names.begin(), names.end());

  const int pageUpColumn = ui.managerActive ? kManagerPageUpColumn : kBrowserPageUpColumn;
  DrawFrame(ui, general, pageUpColumn);
  const int pageDownColumn = pageUpColumn + kPageDownOffset;
  const int noteColumn = pageUpColumn + kNoteOffset;
  // The click areas are computed from the same columns as the labels in DrawFrame and must move
  // with them. For the traveller, PgUp answers at columns 5 to 10 and PgDn at 14 to 19.
  std::vector<HitArea> areas{
      {kLabelRow, pageDownColumn, pageDownColumn + 5, BrowserCommand::kPageDown},
      {kLabelRow, pageUpColumn, pageUpColumn + 5, BrowserCommand::kPageUp},
  };
  if (!ui.managerActive) {
    areas.push_back({kLabelRow, noteColumn, noteColumn + 12, BrowserCommand::kNoteStop});
  }
  // The pager knows only entry numbers from 1 up; the two callbacks supply the text of an entry
  // and draw a page. Both refer to names, which must stay sorted and unchanged while the list is
  // shown.
  RunPagedList(
      context, browser, static_cast<int>(names.size()), areas, NotePlacement::kCoreList,
      [&](int entry) { return names[static_cast<std::size_t>(entry - 1)].str(); },
      [&](int top, int marked) { DrawPage(ui, names, top, marked); });
  // DrawPage leaves the console's window on the list, so the whole screen is restored for whatever
  // is drawn next.
  ui.console.SetWholeScreen();
}

}  // namespace qv
