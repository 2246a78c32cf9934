#pragma once
// The route editor's screen: the route's stops in travel order with their places, its
// day and weekday status and its limited range, and the highlights its prompts use.

#include <string_view>
#include <vector>

#include "context/system_context.h"

namespace qv {

inline constexpr int kRouteStopsPerPage = 18;

struct RouteView {
  std::string_view routeText;
  const std::vector<int>& stopList;
  bool dayOnly = false;
  bool everyDay = true;
};

// Draws the frame, the header and the stops, 18 a page with "Press any key...." between
// pages; the last page stays in view.
void DrawRouteScreen(SystemContext& context, const RouteView& view);

// The stop count a click on a stop row may pick: the stops are all on one page.
int PickableRouteStops(int stopCount);

// Highlights written into the cells: the index column, the place column, one stop's row.
void ShowIndexMode(Ui& ui);
void ShowPlaceMode(Ui& ui);
void ShowRowMode(Ui& ui, int stop);

}  // namespace qv
