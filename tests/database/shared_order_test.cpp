// The orders the manager keeps and the city compiler writes alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/alias_order.h"
#include "database/express_flags.h"
#include "database/range_order.h"
#include "database/route_order.h"
#include "support/city_builder.h"

namespace qv {
namespace {

TEST(SharedOrderTest, AliasesSortByNameInByteOrderAndEqualNamesKeepTheirPlace) {
  CityModel model;
  const std::vector<std::pair<std::string, std::string>> entered{
      {"m", "first"}, {"Zed", "x"}, {"a", "y"}, {"m", "second"}, {"mm", "z"}};
  int count = 0;
  for (const auto& [alias, stop] : entered) model.aliases[++count] = {alias, stop};
  // An empty name would sort to the front, so finding this entry still last shows that the sort
  // stops at count.
  model.aliases[count + 1] = {"", "untouched"};
  SortAliases(model, count);
  std::vector<std::string> sorted;
  for (int k = 1; k <= count + 1; ++k) {
    sorted.push_back(model.aliases[k].aliasName.str() + "=" + model.aliases[k].stopName.str());
  }
  EXPECT_EQ(sorted, (std::vector<std::string>{"Zed=x", "a=y", "m=first", "m=second", "mm=z",
                                              "=untouched"}));
}

TEST(SharedOrderTest, RangesGoShortestFirstAndEqualLengthsKeepTheirOrder) {
  // The length is the distance between the two ends whichever comes first: 8, 2, 2 and 0 for the
  // first four entries. "up" stays before "down" because they tie. Entry 5 is left empty, so the
  // ordering ends there and entry 6 keeps its slot.
  OneBased<RangeTitle, kRangesPerLine> ranges;
  ranges[1] = {1, 9, "long"};
  ranges[2] = {5, 3, "up"};  // read upwards: its length is 2
  ranges[3] = {2, 4, "down"};
  ranges[4] = {7, 7, "one"};
  ranges[6] = {1, 2, "after a gap"};  // past the first empty entry: not a filled one
  OrderStopRanges(ranges.all());
  std::vector<std::string> titles;
  for (const RangeTitle& range : ranges) titles.push_back(range.title.str());
  EXPECT_EQ(titles, (std::vector<std::string>{"one", "up", "down", "long", "", "after a gap", ""}));
}

TEST(SharedOrderTest, ARoutesStopListFollowsItsPlacesAndSkipsDeletedStops) {
  CityModel model = CityBuilder()
                        .Route("7", {{"c", 9}, {"a", 2}, {"b", 2}, {"d", 0}})
                        .Route("8", {{"e", 1}})
                        .Build();
  std::vector<std::string> names;
  // The list holds record numbers, not names. The city has no core lines, so each stopIndex is a
  // one-based position in otherStopNames.
  for (int k : RouteStopList(model, "7")) {
    names.push_back(
        model.otherStopNames.names[static_cast<std::size_t>(model.routeStops[k].stopIndex - 1)]
            .str());
  }
  // Equal places keep table order (the table is in stop-name order).
  EXPECT_EQ(names, (std::vector<std::string>{"d", "a", "b", "c"}));
  // The front of the list is "d" at place 0. Overwriting its route text marks the record deleted
  // without moving it, so the list has to skip it: three stops remain, and "XXX" counts as no
  // route.
  model.routeStops[RouteStopList(model, "7").front()].routeText = "XXX";
  EXPECT_EQ(RouteStopList(model, "7").size(), 3u);
  EXPECT_TRUE(RouteStopList(model, "XXX").empty());
  EXPECT_EQ(RouteTextsOfStops(model), (std::vector<std::string>{"7", "8"}));
}

TEST(SharedOrderTest, ALineHasExpressWhenTwoOfItsStopsAre) {
  CityModel model;
  model.lineOptions[1].expressStop[4] = true;
  model.lineOptions[2].expressStop[1] = true;
  model.lineOptions[2].expressStop[33] = true;
  model.lineOptions[3].hasExpress = true;
  RecomputeExpressFlags(model);
  EXPECT_FALSE(model.lineOptions[1].hasExpress);
  EXPECT_TRUE(model.lineOptions[2].hasExpress);
  EXPECT_FALSE(model.lineOptions[3].hasExpress);
}

}  // namespace
}  // namespace qv
