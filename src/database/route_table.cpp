/*
 * Finds, inserts and removes records of the route table by scanning and shifting in place, calling
 * ComputeDayOnlyRoutes after each change.
 */
#include "database/route_table.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {

bool SameRouteText(std::string_view a, std::string_view b) {
  a = a.substr(0, 3);
  b = b.substr(0, 3);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

int FindOtherRoute(const CityModel& model, std::string_view routeText) {
  // A linear scan, because the table is in byte order, where "a" comes after "B", while the match
  // ignores letter case.
  for (int k = 1; k <= model.otherRouteCount; ++k) {
    if (SameRouteText(model.otherRoutes[k].routeText.view(), routeText)) return k;
  }
  return 0;
}

int InsertOtherRoute(CityModel& model, std::string_view routeText) {
  const FixedString<3> text(routeText);
  int at = 1;
  while (at <= model.otherRouteCount && model.otherRoutes[at].routeText <= text.view()) ++at;
  // Shifts from the end down so that no record is overwritten before it is copied: with 3 records
  // and at 2, record 3 goes to 4, then 2 to 3.
  for (int k = ++model.otherRouteCount; k > at; --k)
    model.otherRoutes[k] = model.otherRoutes[k - 1];
  model.otherRoutes[at] = OtherRoute{text, kDayAndNight, kNewRouteWeekendCode, {}};
  ComputeDayOnlyRoutes(model);
  return at;
}

void RemoveOtherRoute(CityModel& model, int k) {
  for (; k < model.otherRouteCount; ++k) model.otherRoutes[k] = model.otherRoutes[k + 1];
  model.otherRoutes[model.otherRouteCount--] = OtherRoute{};
  ComputeDayOnlyRoutes(model);
}

}  // namespace qv
