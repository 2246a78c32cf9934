#include "engine/loaded_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/city_engine.h"
#include "engine/whole_query.h"
#include "support/city_builder.h"

namespace qv {
namespace {

// The one trip a query shows, as its legs.
std::vector<TripLeg> OnlyTrip(HeadlessCityEngine& e, const char* start, const char* dest) {
  const QueryResult result = WholeQuery(e, start, dest);
  if (result.outcome != QueryOutcome::kShown || result.trips.size() != 1) return {};
  return result.trips[0].legs;
}

TEST(LoadedSystemTest, AnEditIsSearchedWithAnIndexOfTheEditedModel) {
  HeadlessCityEngine e(CityBuilder().Line("red", {"a", "b", "c"}));
  ASSERT_EQ(OnlyTrip(e, "a", "c"), (std::vector<TripLeg>{CoreLeg{1, 1, 3}}));
  // The stop c renamed: the index must know the new name and forget the old one.
  e.loaded.Edit([](CityModel& city) { city.coreStopNames[1][3] = "d"; });
  EXPECT_EQ(OnlyTrip(e, "a", "d"), (std::vector<TripLeg>{CoreLeg{1, 1, 3}}));
  EXPECT_EQ(e.loaded.index().core.IdOf("c"), 0);
}

TEST(LoadedSystemTest, SharedTablesOutliveLaterEditsAndReplacements) {
  LoadedSystem system;
  system.Replace(CityBuilder().Line("red", {"a", "b"}).Build());
  const std::shared_ptr<const SystemTables> before = system.Tables();

  system.Edit([](CityModel& city) { city.general.systemName = "Edited"; });
  EXPECT_NE(before->city.general.systemName, "Edited");
  EXPECT_EQ(system.city().general.systemName, "Edited");
  EXPECT_NE(before->index.core.IdOf("a"), 0) << "the held index still describes its model";

  system.Replace(CityBuilder().Line("blue", {"x", "y"}).Build());
  EXPECT_EQ(before->city.coreStopNames[1][1], "a");
  EXPECT_EQ(system.index().core.IdOf("a"), 0);
  EXPECT_NE(system.index().core.IdOf("x"), 0);
}

TEST(LoadedSystemTest, UnsharedTablesStayWhereTheyAre) {
  LoadedSystem system;
  const CityModel* model = &system.city();
  system.Replace(CityBuilder().Line("red", {"a", "b"}).Build());
  system.Edit([](CityModel& city) { city.general.systemName = "Edited"; });
  EXPECT_EQ(&system.city(), model);
}

TEST(LoadedSystemTest, ATravelSwitchAppliesWhereItsNetworksAre) {
  struct Case {
    std::string name;
    CityBuilder city;
    bool night;  // and weekend: both need routes
    bool ignoreCore;
  };
  CityBuilder coreOnly;
  coreOnly.Line("red", {"a", "b"});
  CityBuilder routesOnly;
  routesOnly.general().coreName = "";
  routesOnly.Route("77", {{"x", 0}, {"y", 3}});
  CityBuilder both;
  both.Line("red", {"a", "b"}).Route("77", {{"x", 0}, {"a", 3}});
  CityBuilder bothUnnamedOther = both;
  bothUnnamedOther.general().otherName = "";
  const std::vector<Case> cases = {
      {"core only", coreOnly, false, false},
      {"routes only", routesOnly, true, false},
      {"both networks", both, true, true},
      {"routes without an other network's name", bothUnnamedOther, true, false},
  };
  for (const Case& c : cases) {
    LoadedSystem system;
    system.Replace(c.city.Build());
    EXPECT_EQ(system.Applies(TravelSwitch::kNight), c.night) << c.name;
    EXPECT_EQ(system.Applies(TravelSwitch::kWeekend), c.night) << c.name;
    EXPECT_EQ(system.Applies(TravelSwitch::kIgnoreCore), c.ignoreCore) << c.name;
    EXPECT_EQ(system.CoreUsable(), c.name != "routes only") << c.name;
    EXPECT_EQ(system.StartingTravel().ignoreCore, c.name == "routes only") << c.name;
  }
}

}  // namespace
}  // namespace qv
