// Which typed names match no stop, and what is offered instead.

#include "engine/stop_suggestions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/city_engine.h"
#include "engine/name_closeness.h"

namespace qv {
namespace {

TEST(EditDistanceTest, CountsEditsAndASwapOfNeighboursAsOne) {
  struct Case {
    const char* a;
    const char* b;
    bool prefix;
    int distance;
  };
  const Case cases[] = {
      {"harvard", "harvard", false, 0},
      {"harvrd", "harvard", false, 1},
      {"havrard", "harvard", false, 1},
      {"kenmore", "kenmre", false, 1},
      {"", "abc", false, 3},
      {"abc", "", false, 3},
      {"harv", "harvard", false, 3},
      {"harv", "harvard", true, 0},
      {"hrav", "harvard avenue", true, 1},
      {"xyz", "harvard", true, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b, c.prefix), c.distance) << c.a << " " << c.b << " " << c.prefix;
  }
}

CityBuilder SmallCity() {
  return CityBuilder()
      .Line("green", {"elm street", "elm park", "central"})
      .Route("5", {{"mill a", 0}, {"mill b", 2}, {"mill c", 4}, {"mill d", 6}, {"oak square", 8}})
      .AliasFor("town hall", "central")
      .AliasFor("downtown", "nowhere")  // stands for no stop: never offered
      .AliasFor("mill d", "gone");      // and hides the stop of its name when typed
}

TEST(SuggestStopNamesTest, OffersTheClosestStoredNamesAndAliases) {
  struct Case {
    const char* typed;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"elm stret", {"elm street"}},
      {"elm st", {"elm street"}},  // the abbreviation is expanded first
      {"twn hall", {"town hall"}},
      {"centrl", {"central"}},
      {"el", {"elm park", "elm street"}},       // beginnings, the shorter rest first
      {"mil", {"mill a", "mill b", "mill c"}},  // three at most
      {"oak sq", {"oak square"}},
      {"zzzz", {}},
      {"grand central terminal", {}},
      {"downtown", {}},
      {"downtwn", {}},
      {"mill dx", {"mill a", "mill b", "mill c"}},
  };
  const CityModel city = SmallCity().Build();
  for (const Case& c : cases) {
    std::vector<std::string> offered;
    for (const StopName& name : SuggestStopNames(city, StopName(c.typed))) {
      offered.push_back(name.str());
    }
    EXPECT_EQ(offered, c.offered) << c.typed;
  }
}

TEST(UnmatchedNamesTest, NamesExactlyWhatTheSearchFindsNoStopFor) {
  struct Case {
    const char* start;
    const char* dest;
    std::vector<std::string> unmatched;  // "start" or "dest" and the name
  };
  const Case cases[] = {
      {"elm street", "mill a", {}},
      {"town hall", "elm park", {}},      // an alias
      {"elm st", "central", {}},          // the abbreviation
      {"central station", "mill b", {}},  // " station" dropped
      {"elm park square", "mill b", {}},  // " square" dropped
      {"oak", "central", {}},             // " square" added to another stop
      {"mill", "central", {}},            // another stop's beginning completes it
      {"elm", "central", {"start elm"}},  // a core stop's beginning does not
      {"central", "nowhere", {"dest nowhere"}},
      {"nowhere", "elsewhere", {"start nowhere", "dest elsewhere"}},
      {"nowhere", "nowhere", {}},  // one place: the entry fields say so
  };
  CityEngine city(SmallCity());
  for (const Case& c : cases) {
    std::vector<std::string> unmatched;
    for (const UnmatchedName& name : UnmatchedNames(city.engine, city.city, c.start, c.dest)) {
      unmatched.push_back((name.isDestination ? "dest " : "start ") + name.name.str());
    }
    EXPECT_EQ(unmatched, c.unmatched) << c.start << " - " << c.dest;
    EXPECT_FALSE(city.engine.it.startInOther || city.engine.it.destInOther);
  }
}

}  // namespace
}  // namespace qv
