// Route texts, line colours and the choice of stops to keep: the small rules of an import.

#include <gtest/gtest.h>

#include "pick_stops.h"
#include "route_texts.h"
#include "shared_cuts.h"
#include "text_colours.h"

namespace qv::gtfs {
namespace {

TEST(RouteTexts, KeepNamesThatFitAndMakeTheRestFromTheirLetters) {
  Feed feed;
  std::vector<CityRoute> routes;
  const std::pair<const char*, Mode> kRoutes[] = {
      {"110", Mode::kOther},     {"110N", Mode::kOther}, {"Ada", Mode::kOther},
      {"r4", Mode::kOther},      {"110", Mode::kOther},  {"Baby Bullet", Mode::kSpecial},
      {"Local", Mode::kSpecial}, {"L", Mode::kSpecial},  {"Harbour", Mode::kSpecial2},
  };
  for (const auto& [name, mode] : kRoutes) {
    Route route;
    route.id = std::string("id-") + name;
    route.shortName = name;
    feed.routes.push_back(route);
    CityRoute cityRoute;
    cityRoute.route = static_cast<int>(routes.size());
    cityRoute.mode = mode;
    routes.push_back(cityRoute);
  }
  const RouteTexts texts = AssignRouteTexts(feed, routes);
  // Bus texts begin with 1, A and R: rail takes B. The second "110" is made anew.
  EXPECT_EQ(texts.texts, (std::vector<std::string>{"110", "11N", "ADA", "R4", "112", "BBA", "BLO",
                                                   "BL", "FHA"}));
  EXPECT_EQ(texts.specialLetter, "B");
  EXPECT_EQ(texts.special2Letter, "F");
  ASSERT_FALSE(texts.renamed.empty());
  EXPECT_EQ(texts.renamed.front().feedName, "110N");
  EXPECT_EQ(texts.renamed.front().text, "11N");
}

TEST(TextColours, AreTheNearestReadableOnBlack) {
  const std::pair<std::uint32_t, int> kColours[] = {
      {0xEE352E, 12},                  // red
      {0x0039A6, 9},                   // a dark blue reads as light blue
      {0xFCCC0A, 14},                  // yellow
      {0x00933C, 2},                   // green
      {0xFFFFFF, 15}, {0xFF6319, 12},  // orange
      {0x996633, 6},                   // brown
  };
  for (const auto& [rgb, colour] : kColours) EXPECT_EQ(NearestTextColour(rgb), colour) << rgb;
  EXPECT_EQ(NearestTextColour(std::nullopt), 15);
}

TEST(PickStops, KeepsTheEndsThenEachTierSpreadAmongEquals) {
  // Ends, then the weighted tier by weight, then the rest spread out.
  EXPECT_EQ(PickStops(10, 5, {{{4, 6}, {1, 2}}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}}),
            (std::vector<int>{0, 2, 4, 6, 9}));
  EXPECT_EQ(PickStops(9, 3, {{{1, 2, 3, 4, 5, 6, 7}, {}}}), (std::vector<int>{0, 4, 8}));
  EXPECT_EQ(PickStops(4, 17, {{{1, 2}, {}}}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(PickStops(9, 2, {{{4}, {9}}}), (std::vector<int>{0, 8}));
}

TEST(SharedCuts, KeepEndsAndMeetingsOnEveryRouteThatPassesThem) {
  // A passes 0..6; B meets it at 3 only; C meets it at 1 and at 5.
  const std::vector<std::vector<int>> routes = {
      {0, 1, 2, 3, 4, 5, 6}, {10, 3, 11, 12}, {20, 1, 5, 21}};
  const std::vector<bool> first(22, false);
  std::vector<std::int64_t> departures(22, 0);
  departures[11] = 5;
  struct Case {
    CutLimits limits;
    std::vector<std::vector<int>> kept;  // positions
  };
  const Case kCases[] = {
      // One meeting each; A is then full, so 1, 2 and 4 are kept nowhere, though C has room
      // for 1: a rider at 1 would not learn that A stops there.
      {{.routeStops = 4, .records = 100}, {{0, 3, 5, 6}, {0, 1, 2, 3}, {0, 2, 3}}},
      // No room for a meeting (two records): the ends, then the busiest stop of one route alone.
      {{.routeStops = 4, .records = 7}, {{0, 6}, {0, 2, 3}, {0, 3}}},
      // Room for all.
      {{.routeStops = 17, .records = 100}, {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SharedCuts(routes, first, departures, c.limits), c.kept)
        << c.limits.routeStops << " " << c.limits.records;
  }
}

}  // namespace
}  // namespace qv::gtfs
