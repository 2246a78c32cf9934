// The route editor's edits of the route-stop table leave it sound after every step.

#include "database/route_stop_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/model_access.h"
#include "database/route_order.h"
#include "database/stop_names.h"
#include "database_fixture.h"

namespace qv {
namespace {

class RouteStopEditsTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    CityBuilder city;
    // The hub is on both lines, while elm and oak are on neither, so the table has records that
    // point to a core line and records that point to a name record.
    city.Line("one", {"a1", "hub"})
        .Line("two", {"b1", "hub"})
        .Route("5", {{"a1", 1}, {"b1", 2}, {"elm", 3}})
        .Route("6", {{"hub", 1}, {"oak", 2}});
    model = city.Build(".tr2");
    WriteCityFiles(model, files, ".tr2");
    ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());  // as entering the manager does
    ASSERT_TRUE(RouteRingsSound(model));
  }

  // Record k is at index k - 1 of the result, since records count from 1.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int k = 1; k <= model.routeStopCount; ++k) names.push_back(RouteStopName(model, k).str());
    return names;
  }

  // The sentinel after the last record, rings on their routes, and every record pointing
  // where its name lives (the first core line holding it, else its name record).
  void ExpectTableSound() {
    EXPECT_EQ(model.routeStops[model.routeStopCount + 1].stopLine, kSentinelStopLine);
    EXPECT_TRUE(RouteRingsSound(model));
    for (int k = 1; k <= model.routeStopCount; ++k) {
      const RouteStop& stop = model.routeStops[k];
      const StopName name = RouteStopName(model, k);
      // The reference is worked out afresh from the name, so a stale one left by an edit shows up.
      EXPECT_EQ(stop.ref(), ResolveStopRef(model, files, name, 0)) << name.view();
      EXPECT_EQ(stop.isCore, stop.stopLine <= model.general.lineCount) << name.view();
    }
  }

  CityModel model;
};

TEST_F(RouteStopEditsTest, AnAppendedStopIsWholeAndTakingItBackRestoresTheTable) {
  // A copy of the whole model, so that the records can be compared one by one after the appended
  // stops are taken back.
  const CityModel before = model;
  const std::vector<std::string> names = Names();

  const int onCore = AppendRouteStop(model, files, "5", "hub");
  EXPECT_EQ(onCore, before.routeStopCount + 1);
  EXPECT_EQ(model.routeStops[onCore].ref(), (StopRef{1, 2}));  // the first line holding it
  EXPECT_EQ(model.routeStops[onCore].terminal, 'm');
  // An appended stop has no place yet; 0 lies outside the range 1 to 255 that places use.
  EXPECT_EQ(model.routeStops[onCore].place, 0);
  EXPECT_FALSE(model.routeStops[onCore].inRange);
  ExpectTableSound();

  // A new route at a new name: the name file gets the name.
  const int offCore = AppendRouteStop(model, files, "7", "pine");
  EXPECT_EQ(RouteStopName(model, offCore), "pine");
  EXPECT_FALSE(model.routeStops[offCore].isCore);
  // The only record of a route closes its ring on itself.
  EXPECT_EQ(model.routeStops[offCore].prevSameRoute, offCore);
  ExpectTableSound();
  std::vector<std::string> grown = names;
  grown.insert(grown.end(), {"hub", "pine"});
  EXPECT_EQ(Names(), grown);

  // Two drops undo the two appends, the last one first.
  DropLastRouteStop(model);
  DropLastRouteStop(model);
  EXPECT_EQ(model.routeStopCount, before.routeStopCount);
  // The loop runs one past the count so that the sentinel is compared too.
  for (int k = 1; k <= model.routeStopCount + 1; ++k) {
    EXPECT_EQ(model.routeStops[k], before.routeStops[k]) << k;
  }
  ExpectTableSound();
}

TEST_F(RouteStopEditsTest, ADeletedStopLeavesItsRouteAndThePurgeKeepsTheRest) {
  const std::vector<int> route5 = RouteStopList(model, "5");
  ASSERT_EQ(route5.size(), 3U);
  // The list follows the places 1, 2, 3 given in SetUp, so index 2 is elm.
  const int elm = route5[2];
  // Marking takes the stop out of its route's list at once, but the record stays in the table
  // until the purge. That is why Names() below still holds elm and one name has to be erased by
  // hand.
  MarkRouteStopDeleted(model, elm);
  EXPECT_EQ(RouteStopList(model, "5"), (std::vector<int>{route5[0], route5[1]}));

  std::vector<std::string> kept = Names();
  kept.erase(kept.begin() + (elm - 1));
  EXPECT_EQ(PurgeDeletedRecords(model), 1);
  // The ring links are record numbers, and a purge renumbers the records behind the dropped one,
  // so the rings are rebuilt after it and before the soundness check.
  RebuildRouteRings(model);
  EXPECT_EQ(Names(), kept);
  ExpectTableSound();
}

TEST_F(RouteStopEditsTest, TheLimitedRangeFollowsTheStopListsOrder) {
  const std::vector<int> route5 = RouteStopList(model, "5");
  const std::vector<int> route6 = RouteStopList(model, "6");
  // Gives the flags in stop list order, which may differ from the order of the records in the
  // table.
  auto inRange = [&](const std::vector<int>& list) {
    std::vector<bool> flags;
    for (int k : list) flags.push_back(model.routeStops[k].inRange);
    return flags;
  };
  // The two numbers are positions in the list, counted from 1 with both ends included: 2 to 3
  // marks the second and third stops and leaves the first unmarked.
  SetLimitedRange(model, route5, 2, 3);
  EXPECT_EQ(inRange(route5), (std::vector<bool>{false, true, true}));
  SetLimitedRange(model, route6, 1, 1);
  EXPECT_EQ(inRange(route6), (std::vector<bool>{true, false}));
  EXPECT_EQ(inRange(route5), (std::vector<bool>{false, true, true}));  // another route's kept
  // The range 0 to 0 covers no position, so it clears the whole route.
  SetLimitedRange(model, route5, 0, 0);
  EXPECT_EQ(inRange(route5), (std::vector<bool>{false, false, false}));
  ExpectTableSound();
}

}  // namespace
}  // namespace qv
