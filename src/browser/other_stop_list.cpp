// The list of the other network's stops in table order (already by name): one line a stop
// with the routes that serve it, and a check mark when it is also a core stop.

#include <string>
#include <vector>

#include "browser/list_pager.h"
#include "browser/stop_lists.h"
#include "database/model_access.h"
#include "ui/draw_box.h"
#include "ui/message_box.h"

namespace qv {

namespace {

constexpr char kCheckMark = static_cast<char>(251);
constexpr int kLabelRow = 2;
constexpr int kPageUpColumn = 14;    // after "Stop Names   "
constexpr int kPageDownColumn = 23;  // after " PgUp " and three blank columns
constexpr int kFirstListRow = 4;

// Widths count characters of the entry's text. A longer stop name is not cut; its routes just
// start further right.
constexpr std::size_t kStopColumnWidth = 33;
constexpr std::size_t kWrapFrom = 75;  // routes from here on start on the next screen row
constexpr std::size_t kWrapTo = 81;
constexpr std::size_t kMostRouteText = 150;

// The first record of each stop's run, then routeStopCount + 1 as the end of the last run.
std::vector<int> StopGroupStarts(const CityModel& city) {
  // Relies on the records of a stop lying next to each other. Stops A, A, B in records 1 to 3 give
  // {1, 3, 4}: group g runs from starts[g - 1] up to, but not including, starts[g].
  std::vector<int> starts;
  for (int k = 1; k <= city.routeStopCount; ++k) {
    // Record 1 opens a group by itself, so the comparison never reads a record before the first.
    if (k == 1 || city.routeStops[k].ref() != city.routeStops[k - 1].ref()) starts.push_back(k);
  }
  starts.push_back(city.routeStopCount + 1);
  return starts;
}

bool IsCoreRecord(const CityModel& city, int k) {
  // A line number of 0 or one beyond the core lines means that the stop is on the other network
  // alone.
  const int line = city.routeStops[k].stopLine;
  return line >= 1 && line <= city.general.lineCount;
}

// Pre: first < end are the records of one stop.
std::string EntryText(const CityModel& city, int first, int end) {
  std::string text = "  " + RouteStopName(city, first).str() + " ";
  for (int k = first; k < end; ++k) {
    // One core record is enough to mark the whole stop. The mark replaces the first of the two
    // leading blanks, so the names stay aligned.
    if (IsCoreRecord(city, k)) text[0] = kCheckMark;
  }
  if (text.size() < kStopColumnWidth) text.resize(kStopColumnWidth, ' ');
  text += ' ';
  for (int k = first; k < end; ++k) {
    // Pads across the edge of an 80-column row so that no route is split there. At 76 characters
    // the text grows to 81, and after the blank the route starts in column 3 of the next row.
    if (text.size() >= kWrapFrom && text.size() < kWrapTo) text.resize(kWrapTo, ' ');
    // Tested before a route is added, so the text may pass the limit by one route: from 148, a
    // three-character route brings it to 152, and "..." then stands for the remaining ones.
    if (text.size() > kMostRouteText) {
      text += "...";
      break;
    }
    text += ' ';
    text += city.routeStops[k].routeText.view();
  }
  return text;
}

// Drawn once per visit. DrawPage clears from row 4 down, so rows 1 to 3 must hold all that stays
// while pages turn.
void DrawFrame(Ui& ui, const GeneralSetup& general) {
  TextConsole& console = ui.console;
  const bool manager = ui.managerActive;
  const std::string checkMark(1, kCheckMark);
  console.SetWholeScreen();
  SetColours(console, ui.palette.panelText, kBlack);
  console.ClearWindow();

  if (manager) WriteAt(console, kInDatabaseColumn, kInDatabaseRow, kInDatabaseTag);
  // Outside the manager the empty text just places the cursor, and the network's name starts in
  // column 1.
  WriteAt(console, 1, 1, manager ? "Other: " : "");
  console.WriteText(general.otherName);
  if (!general.specialName.empty()) {
    WriteAt(console, 20, 1, general.specialLetter);
    console.WriteText(" = ");
    console.WriteText(general.specialName);
  }
  if (!general.special2Name.empty()) {
    WriteAt(console, 45, 1, std::string(1, static_cast<char>(general.special2Letter)));
    console.WriteText(" = ");
    console.WriteText(general.special2Name);
  }

  WriteAt(console, 1, kLabelRow, "Stop Names   ");
  console.SetAttribute(kBlackOnGrey);
  console.WriteText(" PgUp ");
  WriteAt(console, kPageDownColumn, kLabelRow, " PgDn ");
  console.SetAttribute(kWhiteOnBlack);
  // Without core lines IsCoreRecord is false for all records and no mark can appear, so its legend
  // is left out too.
  if (!general.coreName.empty() && general.lineCount > 0) {
    if (manager) {
      console.WriteText(" " + checkMark + " = is also core stop");
    } else {
      console.WriteText(" ( " + checkMark + " =is also ");
      console.WriteText(general.coreName);
      console.WriteText(" stop)");
    }
  }

  // Row 3 holds the network names in the manager, where noting a stop is disabled, and the F2
  // label elsewhere.
  if (manager) {
    console.SetTextColour(ui.palette.panelText);
    WriteAt(console, 1, kOtherNoteRow, "(");
    console.WriteText(general.otherName);
    if (!general.specialName.empty()) {
      console.WriteText("/");
      console.WriteText(general.specialName);
    }
    console.WriteText(")");
  } else {
    console.SetAttribute(kBlackOnGrey);
    WriteAt(console, kOtherNoteColumn, kOtherNoteRow, kNoteStopLabel);
  }

  // Written last so that these labels stay readable when a long name on the same row reaches
  // column 70.
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 70, 1, "Escape=Exit");
  WriteAt(console, 70, 2, "    F1=Help");
  WriteAt(console, 70, 3, "  AltX=Quit");
}

void DrawPage(Ui& ui, const CityModel& city, const std::vector<int>& starts, int top, int marked) {
  TextConsole& console = ui.console;
  // Set again for each page, because the note prompt switches to the whole screen and leaves it
  // so.
  console.SetWindow(1, kFirstListRow, kScreenColumns, kScreenRows);
  console.SetAttribute(ListColours(ui));
  console.ClearWindow();
  // The closing element of starts is an end, not a group. With 23 groups and top 21, the page
  // shows 21 to 23.
  const int groups = static_cast<int>(starts.size()) - 1;
  const int last = std::min(top + kListPageSize - 1, groups);
  for (int group = top; group <= last; ++group) {
    const auto at = static_cast<std::size_t>(group - 1);
    // Longer texts run on over the next row.
    console.SetAttribute(group == marked ? MarkedListColours(ui) : ListColours(ui));
    console.WriteText(EntryText(city, starts[at], starts[at + 1]));
    console.SetAttribute(ListColours(ui));
    console.NewLine();
  }
}

}  // namespace

void ShowOtherStopNames(SystemContext& context, BrowserState& browser) {
  Ui& ui = context.ui;
  const CityModel& city = context.city;
  const GeneralSetup& general = city.general;
  // An unnamed network is refused in both modes, but with different words: the manager falls
  // through to "no stops" below.
  if (!ui.managerActive && general.otherName.empty()) {
    ShowMessage(ui, "Not available");
    return;
  }
  if (general.otherName.empty() || city.routeStopCount == 0) {
    ShowMessage(ui, "no stops");
    return;
  }
  // Both callbacks below hold this by reference, so it must live until RunPagedList returns.
  const std::vector<int> starts = StopGroupStarts(city);

  DrawFrame(ui, general);
  // Row, first column, last column and command of each clickable label; " PgUp " fills columns 14
  // to 19, hence the + 5.
  std::vector<HitArea> areas{
      {kLabelRow, kPageDownColumn, kPageDownColumn + 5, BrowserCommand::kPageDown},
      {kLabelRow, kPageUpColumn, kPageUpColumn + 5, BrowserCommand::kPageUp},
  };
  if (!ui.managerActive) {
    areas.push_back(
        {kOtherNoteRow, kOtherNoteColumn, kOtherNoteColumn + 13, BrowserCommand::kNoteStop});
  }
  RunPagedList(
      context, browser, static_cast<int>(starts.size()) - 1, areas, NotePlacement::kOtherList,
      [&](int entry) {
        // Entries count from 1 and starts from 0. The first record of a group supplies the name
        // for the whole group, as in EntryText.
        return RouteStopName(city, starts[static_cast<std::size_t>(entry - 1)]).str();
      },
      [&](int top, int marked) { DrawPage(ui, city, starts, top, marked); });
  // DrawPage leaves the window on the list rows; later screens would otherwise be placed relative
  // to it.
  ui.console.SetWholeScreen();
}

}  // namespace qv
