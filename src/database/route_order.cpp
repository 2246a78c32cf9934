#include "database/route_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/model_access.h"

namespace qv {

void SortRouteStops(CityModel& model) {
  const int count = model.routeStopCount;
  // Keys are looked up once: a non-core name would otherwise be fetched at every comparison.
  std::vector<StopName> keys(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= count; ++k) keys[static_cast<std::size_t>(k)] = RouteStopName(model, k);

  // A stable sort keeps the records of one stop in table order, exactly as swapping
  // neighbours only when the later name is strictly smaller does, at n log n.
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)].view();
  });
  std::vector<RouteStop> sorted;
  sorted.reserve(order.size());
  for (int k : order) sorted.push_back(model.routeStops[k]);
  for (int k = 1; k <= count; ++k) model.routeStops[k] = sorted[static_cast<std::size_t>(k - 1)];
}

void RebuildRouteRings(CityModel& model) {
  // One pass in table order, with each route's first and latest record at hand: a load
  // repairs the rings of a damaged file this way, so its cost must not grow with the square
  // of the table.
  struct Ends {
    int first;
    int latest;
  };
  std::unordered_map<std::string, Ends> routes;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    RouteStop& stop = model.routeStops[k];
    const auto [route, added] = routes.try_emplace(stop.routeText.str(), Ends{k, k});
    stop.prevSameRoute = static_cast<std::int16_t>(added ? 0 : route->second.latest);
    route->second.latest = k;
  }
  for (const auto& [text, ends] : routes) {
    model.routeStops[ends.first].prevSameRoute = static_cast<std::int16_t>(ends.latest);
  }
}

bool RouteRingsSound(const CityModel& model) {
  // Links that stay on their route and lead to every record exactly once make every record
  // part of a closed ring; a record linked to twice is where a ring fails to close.
  const int count = model.routeStopCount;
  std::vector<bool> linkedTo(static_cast<std::size_t>(count) + 1, false);
  for (int k = 1; k <= count; ++k) {
    const int link = model.routeStops[k].prevSameRoute;
    if (link < 1 || link > count || linkedTo[static_cast<std::size_t>(link)]) return false;
    if (model.routeStops[link].routeText != model.routeStops[k].routeText.view()) return false;
    linkedTo[static_cast<std::size_t>(link)] = true;
  }
  return true;
}

void MarkRouteEnds(CityModel& model, std::span<const int> stopList) {
  for (int k : stopList) model.routeStops[k].terminal = 'm';
  if (stopList.size() < 2) return;
  auto byPlace = [&](int a, int b) {
    return model.routeStops[a].place < model.routeStops[b].place;
  };
  // min_element and max_element both give the first of equal places, as the markers need.
  const int lowest = *std::min_element(stopList.begin(), stopList.end(), byPlace);
  model.routeStops[lowest].terminal = 's';
  const int highest = *std::max_element(stopList.begin(), stopList.end(), byPlace);
  model.routeStops[highest].terminal = 'e';
}

int PurgeDeletedRecords(CityModel& model) {
  int kept = 0;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (model.routeStops[k].routeText == kDeletedRouteText) continue;
    model.routeStops[++kept] = model.routeStops[k];
  }
  const int removed = model.routeStopCount - kept;
  SetRouteStopCount(model, kept);
  return removed;
}

std::vector<int> RouteStopList(const CityModel& model, std::string_view routeText) {
  std::vector<int> list;
  if (routeText == kDeletedRouteText) return list;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (model.routeStops[k].routeText == routeText) list.push_back(k);
  }
  std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
    return model.routeStops[a].place < model.routeStops[b].place;
  });
  return list;
}

std::vector<std::string> RouteTextsOfStops(const CityModel& model) {
  std::vector<std::string> texts;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    std::string text = model.routeStops[k].routeText.str();
    if (text == kDeletedRouteText) continue;
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
  return texts;
}

void MarkAllRouteEnds(CityModel& model) {
  for (const std::string& text : RouteTextsOfStops(model)) {
    MarkRouteEnds(model, RouteStopList(model, text));
  }
}

}  // namespace qv
