#include "database/model_access.h"

#include <gtest/gtest.h>

#include "support/city_builder.h"

namespace qv {
namespace {

// Route "77": arlington@0, harvard@3 (a core stop), porter@9.
CityModel SmallCity() {
  return CityBuilder()
      .Line("red", {"alewife", "harvard"})
      .Route("77", {{"porter", 9}, {"harvard", 3}, {"arlington", 0}})
      .Build();
}

int RecordOf(const CityModel& model, std::string_view name) {
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (RouteStopName(model, k) == name) return k;
  }
  return 0;
}

TEST(ModelAccessTest, BuilderGivesSortedTablesWithReferencesRingsAndMarkers) {
  const CityModel model = SmallCity();
  ASSERT_EQ(model.routeStopCount, 3);
  // Stop-name order; the core stop points at its line, the others at name records.
  const RouteStop& arlington = model.routeStops[1];
  const RouteStop& harvard = model.routeStops[2];
  const RouteStop& porter = model.routeStops[3];
  EXPECT_EQ(RouteStopName(model, 1), "arlington");
  EXPECT_EQ(harvard.ref(), (StopRef{1, 2}));
  EXPECT_TRUE(harvard.isCore);
  EXPECT_EQ(porter.ref(), (StopRef{2, 2}));
  EXPECT_FALSE(porter.isCore);
  // Names get their records in the order of the route's list, which is by place.
  EXPECT_EQ(model.otherStopNames.names, (std::vector<StopName>{"arlington", "porter"}));
  EXPECT_EQ(std::string({arlington.terminal, harvard.terminal, porter.terminal}), "sme");
  EXPECT_EQ(arlington.prevSameRoute, 3);
  EXPECT_EQ(model.routeStops[4].stopLine, kSentinelStopLine);
}

TEST(ModelAccessTest, ANameThatPointsNowhereReadsAsABlank) {
  CityModel model = SmallCity();
  model.routeStops[3].stopIndex = 5;  // past the name records
  EXPECT_EQ(RouteStopName(model, 3), " ");
  model.routeStops[3].stopIndex = 0;
  EXPECT_EQ(RouteStopName(model, 3), " ");
  model.routeStops[2].stopIndex = 40;  // past a core line
  EXPECT_EQ(RouteStopName(model, 2), " ");
  model.routeStops[2].stopLine = -1;
  EXPECT_EQ(RouteStopName(model, 2), " ");
  EXPECT_EQ(CoreStopName(model, 11, 1), " ");
  EXPECT_EQ(CoreStopName(model, 1, 2), "harvard");
}

TEST(ModelAccessTest, TerminalNameIsTheEndTheRiderTravelsTowards) {
  CityModel model = SmallCity();
  const int harvard = RecordOf(model, "harvard");
  EXPECT_EQ(TerminalName(model, harvard, RecordOf(model, "porter")), "porter");
  EXPECT_EQ(TerminalName(model, harvard, RecordOf(model, "arlington")), "arlington");
  EXPECT_EQ(TerminalName(model, harvard, harvard), "porter");  // equal places count as 'e'

  // With no record marked as the wanted end the name is empty, not the caller's old text.
  for (int k = 1; k <= model.routeStopCount; ++k) model.routeStops[k].terminal = 'm';
  EXPECT_EQ(TerminalName(model, harvard, RecordOf(model, "porter")), "");
}

TEST(ModelAccessTest, CoreStopNamesAreThoseOfLinesInUse) {
  CityModel model = CityBuilder().Line("red", {"alewife", std::string(30, 'h')}).Build();
  EXPECT_TRUE(IsCoreStopName(model, "alewife"));
  EXPECT_TRUE(IsCoreStopName(model, std::string(30, 'h') + "ignored"));
  EXPECT_FALSE(IsCoreStopName(model, "alewif"));
  model.coreStopNames[2][1] = "ghost";   // a line not in use
  model.coreStopNames[1][3] = "beyond";  // past the line's stops
  EXPECT_FALSE(IsCoreStopName(model, "ghost"));
  EXPECT_FALSE(IsCoreStopName(model, "beyond"));
}

TEST(ModelAccessTest, CountsTheStopsRiddenAndStopsOnABrokenRing) {
  CityModel model = CityBuilder()
                        .Route("5", {{"a", 0}, {"b", 2}, {"c", 4}, {"d", 7}, {"e", 9}})
                        .Route("6", {{"f", 1}})
                        .Build();
  EXPECT_EQ(CountStopsBetween(model, RecordOf(model, "a"), RecordOf(model, "e")), 4);
  EXPECT_EQ(CountStopsBetween(model, RecordOf(model, "d"), RecordOf(model, "b")), 2);
  EXPECT_EQ(CountStopsBetween(model, RecordOf(model, "f"), RecordOf(model, "f")), 1);

  // A ring that never comes back to the start is walked routeStopCount steps at most.
  model.routeStops[RecordOf(model, "b")].prevSameRoute =
      static_cast<std::int16_t>(RecordOf(model, "c"));
  model.routeStops[RecordOf(model, "c")].prevSameRoute =
      static_cast<std::int16_t>(RecordOf(model, "b"));
  EXPECT_GE(CountStopsBetween(model, RecordOf(model, "a"), RecordOf(model, "e")), 1);
}

TEST(ModelAccessTest, DerivedValuesFollowTheGeneralRecord) {
  CityBuilder city;
  city.Line("A very long short title indeed", {"x", "y"}).Line("blue", {"z"});
  city.general().nearStops[1] = "x";
  city.general().nearStops[2] = "z";
  city.general().nearStops[3] = "y";  // an unfinished pair
  city.general().nearStops[21] = "ignored";
  city.general().lineStopCount[3] = 5;  // a line not in use
  const CityModel model = city.Build();
  EXPECT_EQ(model.nearPairCount, 1);
  EXPECT_EQ(model.shortLineTitles[1], "A very long short ");
  EXPECT_EQ(model.lineStopCounts[1], 2);
  EXPECT_EQ(model.lineStopCounts[2], 1);
  EXPECT_EQ(model.lineStopCounts[3], 0);
}

TEST(ModelAccessTest, TheSentinelFollowsEveryCount) {
  CityModel model = SmallCity();
  SetRouteStopCount(model, 1);
  EXPECT_EQ(model.routeStops[2].stopLine, kSentinelStopLine);
  SetRouteStopCount(model, kMaxRouteStops);
  EXPECT_EQ(model.routeStops[kMaxRouteStops + 1].stopLine, kSentinelStopLine);
}

}  // namespace
}  // namespace qv
