#include "model_queries.h"

#include <algorithm>
#include <string>

#include "database/model_access.h"

namespace qv::city {

std::vector<int> RouteStopList(const CityModel& model, std::string_view routeText) {
  std::vector<int> list;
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
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
  return texts;
}

bool IsStopOfCity(const CityModel& model, std::string_view name) {
  if (IsCoreStopName(model, name)) return true;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (RouteStopName(model, k) == name) return true;
  }
  return false;
}

}  // namespace qv::city
