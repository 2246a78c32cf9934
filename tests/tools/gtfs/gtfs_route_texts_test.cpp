// Route texts, line colours and the choice of stops to keep: the small rules of an import.

#include <gtest/gtest.h>

#include "pick_stops.h"
#include "route_texts.h"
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

}  // namespace
}  // namespace qv::gtfs
