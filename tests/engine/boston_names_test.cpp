// Every name of the built-in Boston city can be asked for by typing it as the lists show it.

#include <gtest/gtest.h>

#include <string>

#include "database/model_access.h"
#include "engine/boston_engine.h"
#include "engine/stop_matching.h"
#include "engine/stops.h"

namespace qv {
namespace {

// What the entry field hands on for text typed into the start field.
StopName Entered(const StopName& typed) {
  StopName name = typed;
  TidyTypedName(name);
  RewriteTypedName(name, false);
  return name;
}

struct Reached {
  StopName name;
  CoreMatch core;
  int otherRecord = 0;
  friend bool operator==(const Reached& a, const Reached& b) {
    return a.name == b.name && a.core.found == b.core.found && a.core.line == b.core.line &&
           a.core.index == b.core.index && a.otherRecord == b.otherRecord;
  }
};

Reached Reach(BostonEngine& e, const StopName& typed) {
  ResetQuery(e.engine);
  StopName start = Entered(typed);
  StopName dest("nowhere at all");
  const QueryMatch match = MatchQueryEnds(e.engine, start, dest);
  return {start, match.start, e.engine.it.startOtherRecord};
}

bool IsAliasName(const CityModel& city, const StopName& name) {
  for (int k = 1; k <= city.aliasCount; ++k) {
    if (city.aliases[k].aliasName == name) return true;
  }
  return false;
}

TEST(BostonNames, EveryStoredNameTypedAsShownReachesItsStop) {
  BostonEngine e;
  const std::vector<ListedStop> stops = DistinctStops(e.city);
  ASSERT_GT(stops.size(), 400u);
  for (const ListedStop& stop : stops) {
    if (IsAliasName(e.city, stop.name)) continue;  // the alias stands for its own stop
    // Typed in its stored form, as reached before, and as shown: the same stop of that name.
    const Reached stored = Reach(e, stop.name);
    const Reached shown = Reach(e, CapitaliseName(stop.name));
    EXPECT_EQ(shown, stored) << stop.name.view();
    EXPECT_EQ(shown.name, stop.name) << stop.name.view();
    if (shown.core.found) {
      EXPECT_EQ(CoreStopName(e.city, shown.core.line, shown.core.index), stop.name);
    }
    if (shown.otherRecord != 0) {
      EXPECT_EQ(RouteStopName(e.city, shown.otherRecord), stop.name);
    }
    EXPECT_TRUE(shown.core.found || shown.otherRecord != 0) << stop.name.view();
  }
}

TEST(BostonNames, EveryAliasTypedAsShownReachesItsStop) {
  BostonEngine e;
  ASSERT_GT(e.city.aliasCount, 0);
  for (int k = 1; k <= e.city.aliasCount; ++k) {
    const Alias& alias = e.city.aliases[k];
    const Reached shown = Reach(e, CapitaliseName(alias.aliasName));
    EXPECT_EQ(shown, Reach(e, alias.aliasName)) << alias.aliasName.view();
    EXPECT_TRUE(shown.core.found || shown.otherRecord != 0) << alias.aliasName.view();
  }
}

}  // namespace
}  // namespace qv
