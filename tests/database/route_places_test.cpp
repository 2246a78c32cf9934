// The route editor's place arithmetic and its route table.

#include "database/route_places.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/route_table.h"

namespace qv {
namespace {

// Records 1..n of one route at the given places; the list is in that order.
struct Route {
  // Records are numbered from 1, so count is raised before it is used: places {1, 2, 0} fill
  // records 1, 2 and 3, all of route 5, and the list becomes {1, 2, 3}.
  explicit Route(const std::vector<int>& places) {
    for (int place : places) {
      const int k = ++count;
      model.routeStops[k].routeText = "5";
      model.routeStops[k].place = static_cast<std::uint8_t>(place);
      list.push_back(k);
    }
    // The count is set once the loop has filled each record, so the model never counts a record
    // that is still blank.
    SetRouteStopCount(model, count);
  }
  // Places come back in list order, not sorted, which lets a test see which stop got which place.
  std::vector<int> Places() const {
    std::vector<int> places;
    for (int k : list) places.push_back(model.routeStops[k].place);
    return places;
  }
  CityModel model;
  std::vector<int> list;
  int count = 0;
};

TEST(RoutePlacesTest, MakeRoomAtPlaceMovesTheStopsAtThePlaceAndAbove) {
  struct Case {
    const char* what;
    std::vector<int> places;  // the last one is the stop being placed
    int place;
    bool made;
    std::vector<int> after;  // the others
  };
  // A stop at or above the wanted place goes up by one: room at 3 turns {1, 2, 3, 4} into {1, 2,
  // 4, 5}. A place is a byte, so a stop at 255 that would have to move makes the call fail with no
  // stop moved. With room at 256 that stop lies below the place and does not matter.
  const Case kCases[] = {
      {"between", {1, 2, 3, 4, 0}, 3, true, {1, 2, 4, 5}},
      {"beyond every stop", {1, 2, 3, 4, 0}, 9, true, {1, 2, 3, 4}},
      {"before all", {1, 2, 0}, 1, true, {2, 3}},
      {"a stop at 255 would move", {1, 255, 0}, 200, false, {1, 255}},
      {"a stop at 255 below the place stays", {1, 255, 0}, 256, true, {1, 255}},
      {"the stop placed is not counted", {1, 2, 255}, 2, true, {1, 3}},
  };
  for (const Case& c : kCases) {
    Route route(c.places);
    const int placing = route.list.back();
    EXPECT_EQ(MakeRoomAtPlace(route.model, route.list, placing, c.place), c.made) << c.what;
    std::vector<int> others = route.Places();
    // The stop being placed is last in the list and is left out of the comparison, because only
    // the others are expected to move.
    others.pop_back();
    EXPECT_EQ(others, c.after) << c.what;
  }
}

TEST(RoutePlacesTest, PlaceRouteStopTakesThePlaceOnlyWhenRoomIsMade) {
  Route placed({1, 2, 3, 0});
  // Room at 2 moves 2 and 3 up to 3 and 4, then the last stop takes the free 2.
  EXPECT_TRUE(PlaceRouteStop(placed.model, placed.list, placed.list.back(), 2));
  EXPECT_EQ(placed.Places(), (std::vector<int>{1, 3, 4, 2}));

  // Room at 100 would push 255 out of range, so the stop being placed also keeps its old 7.
  Route refused({1, 255, 7});
  EXPECT_FALSE(PlaceRouteStop(refused.model, refused.list, refused.list.back(), 100));
  EXPECT_EQ(refused.Places(), (std::vector<int>{1, 255, 7}));
}

TEST(RoutePlacesTest, ShiftPlacesRefusesWhatWouldLeaveTheOrderOrTheRange) {
  struct Case {
    const char* what;
    std::vector<int> places;
    int from;
    int amount;
    PlaceShift result;
    std::vector<int> after;
  };
  // The from value is a position in the list, counted from 1, and the shift covers that stop and
  // those after it. Taking 2 from the 6 in {1, 4, 6} gives 4, equal to the stop before, hence
  // kCannotDecrement. 240 + 20 = 260 and 1 - 1 = 0 leave the range 1 to 255, hence kCannotAdjust.
  // The first stop has none before it, so {5, 9} can go down by 4.
  const Case kCases[] = {
      {"up from 2", {1, 4, 6}, 2, 3, PlaceShift::kDone, {1, 7, 9}},
      {"down from 3", {1, 4, 8}, 3, -2, PlaceShift::kDone, {1, 4, 6}},
      {"down onto the stop before", {1, 4, 6}, 3, -2, PlaceShift::kCannotDecrement, {1, 4, 6}},
      {"up past 255", {1, 100, 240}, 1, 20, PlaceShift::kCannotAdjust, {1, 100, 240}},
      {"down to 0", {1, 4}, 1, -1, PlaceShift::kCannotAdjust, {1, 4}},
      {"down from the first", {5, 9}, 1, -4, PlaceShift::kDone, {1, 5}},
  };
  for (const Case& c : kCases) {
    Route route(c.places);
    EXPECT_EQ(ShiftPlaces(route.model, route.list, c.from, c.amount), c.result) << c.what;
    // For a refused shift the expected places are the starting ones, so a shift stopped halfway
    // would fail here.
    EXPECT_EQ(route.Places(), c.after) << c.what;
  }
}

TEST(RouteTableTest, NewRoutesGoInTextOrderAndTheFirstMatchCounts) {
  CityModel model;
  EXPECT_EQ(InsertOtherRoute(model, "9"), 1);
  EXPECT_EQ(InsertOtherRoute(model, "10"), 1);  // byte order: "10" before "9"
  // Letters follow digits in byte order, so C1 goes last, and the 9 pushed up by the 10 stays at
  // 2.
  EXPECT_EQ(InsertOtherRoute(model, "C1"), 3);
  EXPECT_EQ(model.otherRouteCount, 3);
  EXPECT_EQ(model.otherRoutes[2].routeText, "9");
  EXPECT_EQ(model.otherRoutes[3].dayCode, kDayAndNight);
  EXPECT_EQ(model.otherRoutes[3].weekendCode, kNewRouteWeekendCode);
  // The search ignores case but wants the whole text: "1" does not match "10", and 0 means no such
  // route.
  EXPECT_EQ(FindOtherRoute(model, "c1"), 3);
  EXPECT_EQ(FindOtherRoute(model, "1"), 0);
  model.otherRoutes[4] = model.otherRoutes[3];  // a second record of C1: the first counts
  model.otherRoutes[4].dayCode = kDayOnly;
  model.otherRouteCount = 4;
  EXPECT_EQ(FindOtherRoute(model, "C1"), 3);
  model.otherRouteCount = 3;
  // Removing the 10 closes the gap, so the 9 moves down from record 2 to record 1.
  RemoveOtherRoute(model, 1);
  EXPECT_EQ(model.otherRouteCount, 2);
  EXPECT_EQ(model.otherRoutes[1].routeText, "9");
}

}  // namespace
}  // namespace qv
