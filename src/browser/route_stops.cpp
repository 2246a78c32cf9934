// The stops of one numbered route of the other network, in travel order.

#include <algorithm>
#include <string>
#include <vector>

#include "browser/route_lookup.h"
#include "browser/route_screen_keys.h"
#include "browser/screen_area.h"
#include "database/model_access.h"
#include "ui/console_helpers.h"
#include "ui/draw_box.h"
#include "ui/line_editor.h"

namespace qv {

namespace {

constexpr int kMostFound = 29;
constexpr int kRouteTextLength = 4;
constexpr int kRouteNoteRow = 23;

// Empty when nothing (or only blanks) was typed.
std::string ReadRouteNumber(Ui& ui, int menuWidth) {
  TextConsole& console = ui.console;
  const int left = 40 - menuWidth / 2;
  const int right = left + menuWidth + 1;
  DrawBox(ui, ui.palette.labelText, left, 10, right, 16, true);
  console.SetWindow(left, 10, right, 15);
  console.GotoCell(2, 2);
  console.WriteText("Enter Route Number:");
  console.GotoCell(2, 3);
  std::string text;
  EditLine(ui, text, 0, kRouteTextLength, ui.insertMode);
  NormaliseEntry(text);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The first 29 records of the route in table order, then by place; equal places keep
// table order.
std::vector<int> RouteRecords(const CityModel& city, std::string_view routeText) {
  std::vector<int> found;
  for (int k = 1; k <= city.routeStopCount && static_cast<int>(found.size()) < kMostFound; ++k) {
    if (city.routeStops[k].routeText == routeText) found.push_back(k);
  }
  std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
    return city.routeStops[a].place < city.routeStops[b].place;
  });
  return found;
}

void DrawRouteStops(SystemContext& context, const std::string& routeText,
                    const std::vector<int>& found) {
  Ui& ui = context.ui;
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetAttribute(kWhiteOnBlack);
  WriteAt(console, 5, 23, kNoteStopLabel);
  DrawBox(ui, kWhite, 10, 2, 55, 22, true);
  console.SetWindow(11, 3, 54, 21);
  console.GotoCell(1, 1);
  console.WriteText("Stops for Route: " + routeText);
  console.GotoCell(30, 1);
  console.WriteText("Escape=Exit");
  if (found.empty()) {
    console.GotoCell(1, 4);
    console.WriteText("no stops found");
  } else {
    console.GotoCell(1, 3);
    // A line break before every name but the first: the window scrolls only when the
    // names need more than its 19 rows.
    for (std::size_t n = 0; n < found.size(); ++n) {
      if (n > 0) console.NewLine();
      console.WriteText(RouteStopName(context.city, found[n]));
    }
  }
  console.SetWholeScreen();
}

}  // namespace

void ShowRouteStops(SystemContext& context, BrowserState& browser, int menuWidth) {
  const std::string routeText = ReadRouteNumber(context.ui, menuWidth);
  if (routeText.empty()) {
    context.ui.console.SetWholeScreen();
    return;
  }
  DrawRouteStops(context, routeText, RouteRecords(context.city, routeText));
  RunRouteScreenKeys(context, browser, kRouteNoteRow);
}

}  // namespace qv
