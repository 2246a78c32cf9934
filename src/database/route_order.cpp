#include "database/route_order.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/model_access.h"

namespace qv {

namespace {

constexpr std::string_view kDeletedRouteText = "XXX";

}  // namespace

void SortRouteStops(CityModel& model) {
  const int count = model.routeStopCount;
  // Keys are looked up once: a non-core name would otherwise be fetched at every comparison.
  std::vector<StopName> keys(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= count; ++k) keys[static_cast<std::size_t>(k)] = RouteStopName(model, k);

  bool swapped = true;
  for (int j = 1; j < count && swapped; ++j) {
    swapped = false;
    for (int k = count; k >= j + 1; --k) {
      auto later = static_cast<std::size_t>(k);
      if (keys[later] < keys[later - 1].view()) {
        std::swap(keys[later], keys[later - 1]);
        std::swap(model.routeStops[k], model.routeStops[k - 1]);
        swapped = true;
      }
    }
  }
}

void RebuildRouteRings(CityModel& model) {
  const int count = model.routeStopCount;
  // Every link is cleared, also in a table of one record, whose stale link would otherwise
  // survive the walk below.
  for (int k = 1; k <= count; ++k) model.routeStops[k].prevSameRoute = 0;

  std::vector<FixedString<4>> handled;
  for (int j = 1; j <= count; ++j) {
    const FixedString<4> text = model.routeStops[j].routeText;
    if (std::find(handled.begin(), handled.end(), text.view()) != handled.end()) continue;
    handled.push_back(text);
    // Walk the table cyclically from record 1; passing the route's first record a second
    // time gives it the index of the last one and closes the ring.
    int last = 0;
    for (int k = 1;; k = k % count + 1) {
      RouteStop& stop = model.routeStops[k];
      if (stop.routeText != text.view()) continue;
      if (stop.prevSameRoute != 0) break;
      stop.prevSameRoute = static_cast<std::int16_t>(last);
      if (last == k) break;
      last = k;
    }
  }
}

bool RouteRingsSound(const CityModel& model) {
  const int count = model.routeStopCount;
  for (int start = 1; start <= count; ++start) {
    const FixedString<4>& text = model.routeStops[start].routeText;
    int k = start;
    bool closed = false;
    for (int step = 0; step < count && !closed; ++step) {
      k = model.routeStops[k].prevSameRoute;
      if (k < 1 || k > count || model.routeStops[k].routeText != text.view()) return false;
      closed = k == start;
    }
    if (!closed) return false;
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
