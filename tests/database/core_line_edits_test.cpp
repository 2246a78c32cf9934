// Editing the core lines keeps every route stop on the stop of its name.

#include "database/core_line_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/core_stop_upkeep.h"
#include "database/model_access.h"
#include "database/stop_names.h"
#include "database_fixture.h"

namespace qv {
namespace {

class CoreLineEditsTest : public DatabaseFixture {
 protected:
  void Use(const CityBuilder& builder) {
    model = builder.Build(".tr2");
    WriteCityFiles(model, files, ".tr2");
    ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());  // as entering the manager does
    before = NamesByRecord();
  }

  // Each route stop's name, by its route and place (the record order does not change here).
  std::vector<std::string> NamesByRecord() const {
    std::vector<std::string> names;
    for (int k = 1; k <= model.routeStopCount; ++k) names.push_back(RouteStopName(model, k).str());
    return names;
  }

  // Every route stop still shows the name it showed, points where that name lives now (the
  // first core line holding it, else its name record), and its core mark agrees.
  void ExpectReferencesSound() {
    EXPECT_EQ(NamesByRecord(), before);
    for (int k = 1; k <= model.routeStopCount; ++k) {
      const RouteStop& stop = model.routeStops[k];
      const StopName name = RouteStopName(model, k);
      EXPECT_EQ(stop.ref(), ResolveStopRef(model, files, name, 0)) << name.view();
      EXPECT_EQ(stop.isCore, stop.stopLine <= model.general.lineCount) << name.view();
    }
  }

  std::vector<std::string> LineStops(int line) const {
    std::vector<std::string> names;
    for (int k = 1; k <= model.general.lineStopCount[line]; ++k) {
      names.push_back(model.coreStopNames[line][k].str());
    }
    return names;
  }

  std::vector<std::string> before;
};

CityBuilder FourLines() {
  CityBuilder city;
  city.Line("one", {"a1", "a2", "shared"})
      .Line("two", {"b1", "b2", "b3", "shared"})
      .Line("three", {"c1", "b2", "c3"})
      .Line("four", {"d1", "d2"})
      .Route("5", {{"b1", 1}, {"b2", 2}, {"b3", 3}, {"c3", 4}, {"d2", 5}, {"elm", 6}})
      .Route("6", {{"b3", 1}, {"shared", 2}, {"oak", 3}});
  return city;
}

TEST_F(CoreLineEditsTest, DeletingLineTwoOfFourMovesTheLaterLinesAndTheirRouteStops) {
  CityBuilder city = FourLines();
  city.Express(3, {1, 3});
  Use(city);
  model.general.lineColour[3] = 4;
  model.lineOptions[1].spareColour = 9;  // the other routes' colour
  model.lineOptions[2].spareColour = 10;
  model.lineOptions[3].spareColour = 11;
  model.lineOptions[3].carSigns[1] = {1, 3, "Up"};
  const LineOptions third = model.lineOptions[3];

  EXPECT_TRUE(DeleteCoreLine(model, files, 2));
  EXPECT_EQ(model.general.lineCount, 3);
  EXPECT_EQ(model.general.lineTitle[2], "three");
  EXPECT_EQ(model.general.lineColour[2], 4);
  EXPECT_EQ(LineStops(2), (std::vector<std::string>{"c1", "b2", "c3"}));
  EXPECT_EQ(LineStops(3), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_EQ(model.lineOptions[2].expressStop, third.expressStop);
  EXPECT_EQ(model.lineOptions[2].carSigns, third.carSigns);
  EXPECT_EQ(model.general.lineStopCount[4], 0);
  EXPECT_EQ(model.general.lineTitle[4], "");
  EXPECT_EQ(model.general.lineColour[4], kMaxColour);
  EXPECT_EQ(model.coreStopNames[4][1], "");
  EXPECT_EQ(model.lineOptions[4].carSigns[1].startIndex, 0);
  EXPECT_EQ(model.lineOptions[1].spareColour, 9);
  EXPECT_EQ(model.lineOptions[2].spareColour, 10);
  EXPECT_EQ(model.lineOptions[3].spareColour, 11);
  EXPECT_EQ(model.lineStopCounts[3], 2);

  // Every stop of the line went: "b2" to line three (now 2), "shared" to line one, the
  // others off the core; none is left on the deleted line's number unless it is line three's.
  ExpectReferencesSound();
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const RouteStop& stop = model.routeStops[k];
    if (stop.stopLine == 2) {
      EXPECT_EQ(RouteStopName(model, k), CoreStopName(model, 2, stop.stopIndex));
    }
    EXPECT_LE(stop.stopLine, model.general.lineCount + 1);
  }
  EXPECT_EQ(model.otherStopNames.names,
            (std::vector<StopName>{"elm", "oak", "b1", "b3"}));  // in the line's order; b3 once
}

TEST_F(CoreLineEditsTest, DeletingTheOnlyLineTakesEveryRouteStopOffTheCore) {
  Use(CityBuilder().Line("one", {"a", "b", "c"}).Route("7", {{"a", 1}, {"b", 2}, {"c", 3}}));
  EXPECT_TRUE(DeleteCoreLine(model, files, 1));
  ExpectReferencesSound();
  for (int k = 1; k <= model.routeStopCount; ++k) {
    EXPECT_EQ(model.routeStops[k].stopLine, 1);
    EXPECT_FALSE(model.routeStops[k].isCore);
  }
}

TEST_F(CoreLineEditsTest, AddingALineKeepsTheStopsOffTheCoreAboveIt) {
  Use(CityBuilder().Line("one", {"a"}).Route("7", {{"a", 1}, {"x", 2}}));
  model.lineOptions[2].expressStop[1] = true;  // left over: a new line starts clear
  model.coreStopNames[2][1] = "stale";
  EXPECT_TRUE(AppendCoreLine(model, "Second Line", "Second"));
  EXPECT_EQ(model.general.lineCount, 2);
  EXPECT_EQ(model.general.lineTitle[2], "Second Line");
  EXPECT_EQ(model.general.lineShortTitle[2], "Second");
  EXPECT_FALSE(model.lineOptions[2].expressStop[1]);
  EXPECT_EQ(model.coreStopNames[2][1], "");
  ExpectReferencesSound();
  EXPECT_EQ(model.routeStops[2].stopLine, 3);  // "x"
}

TEST_F(CoreLineEditsTest, InsertingBeforeStopOneShiftsNamesExpressFlagsAndRouteStops) {
  CityBuilder city;
  city.Line("one", {"a", "b", "c"}).Express(1, {1, 3}).Route("7", {{"a", 1}, {"c", 2}, {"new", 3}});
  Use(city);
  model.lineOptions[1].carDirections[1] = {1, 3, "North"};
  EXPECT_TRUE(InsertLineStop(model, 1, 1, "new"));
  EXPECT_EQ(LineStops(1), (std::vector<std::string>{"new", "a", "b", "c"}));
  const auto& express = model.lineOptions[1].expressStop;
  EXPECT_EQ((std::vector<bool>{express[1], express[2], express[3], express[4]}),
            (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(model.lineOptions[1].carDirections[1].startIndex, 0);
  ExpectReferencesSound();  // "new" became core stop 1, "a" and "c" moved up
}

TEST_F(CoreLineEditsTest, DeletingStopFiveOfTenMovesTheLaterStopsDown) {
  CityBuilder city;
  city.Line("one", {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"})
      .Express(1, {5, 6, 10})
      .Route("7", {{"s4", 1}, {"s5", 2}, {"s6", 3}, {"s10", 4}});
  Use(city);
  EXPECT_TRUE(DeleteLineStop(model, files, 1, 5));
  EXPECT_EQ(LineStops(1),
            (std::vector<std::string>{"s1", "s2", "s3", "s4", "s6", "s7", "s8", "s9", "s10"}));
  const auto& express = model.lineOptions[1].expressStop;
  EXPECT_TRUE(express[5]);    // s6
  EXPECT_TRUE(express[9]);    // s10
  EXPECT_FALSE(express[10]);  // the last flag is cleared
  EXPECT_EQ(model.lineStopCounts[1], 9);
  ExpectReferencesSound();  // "s5" off the core
}

TEST_F(CoreLineEditsTest, ShiftsRunWhenNoRouteServesTheStopEdited) {
  Use(CityBuilder().Line("one", {"a", "b", "c"}).Route("7", {{"c", 1}, {"x", 2}}));
  EXPECT_TRUE(InsertLineStop(model, 1, 2, "unused"));
  ExpectReferencesSound();
  EXPECT_TRUE(DeleteLineStop(model, files, 1, 1));
  ExpectReferencesSound();
  EXPECT_EQ(model.otherStopNames.names, std::vector<StopName>{"x"});  // nothing appended
}

TEST_F(CoreLineEditsTest, AStopNameOnTwoLinesPointsAtTheFirst) {
  Use(CityBuilder()
          .Line("one", {"a"})
          .Line("two", {"hub"})
          .Line("three", {"c"})
          .Line("four", {"d"})
          .Line("five", {"e", "hub"})
          .Route("7", {{"a", 1}, {"e", 2}}));
  AssignStop(model, files, 1, "hub");
  EXPECT_EQ(model.routeStops[1].ref(), (StopRef{2, 1}));
  EXPECT_TRUE(model.routeStops[1].isCore);

  // Added on an earlier line, the name takes its route stops along; on a later line it
  // leaves them.
  before = NamesByRecord();
  EXPECT_TRUE(AddLineStop(model, 1, "hub"));
  ExpectReferencesSound();
  EXPECT_EQ(model.routeStops[1].ref(), (StopRef{1, 2}));
  EXPECT_FALSE(AddLineStop(model, 4, "hub"));
  EXPECT_EQ(model.routeStops[1].ref(), (StopRef{1, 2}));
}

TEST_F(CoreLineEditsTest, AddingACoreStopNamedLikeAStopOffTheCoreMakesItACoreStop) {
  Use(CityBuilder().Line("one", {"a"}).Route("7", {{"a", 1}, {"elm", 2}}).Route("8", {{"elm", 1}}));
  EXPECT_TRUE(AddLineStop(model, 1, "elm"));
  ExpectReferencesSound();
  for (int k = 1; k <= model.routeStopCount; ++k) EXPECT_TRUE(model.routeStops[k].isCore);
}

TEST_F(CoreLineEditsTest, AStopEditEmptiesTheLinesRanges) {
  Use(CityBuilder().Line("one", {"a", "b"}).Line("two", {"c", "d"}));
  model.lineOptions[1].carSigns[1] = {1, 2, "Sign"};
  model.lineOptions[1].carDirections[2] = {2, 1, "Dir"};
  model.lineOptions[2].carSigns[1] = {1, 2, "Kept"};
  model.general.reserved2024[3] = 7;
  RenameLineStop(model, 1, 2, "bee");
  EXPECT_EQ(model.lineOptions[1].carSigns[1].startIndex, 0);
  EXPECT_EQ(model.lineOptions[1].carDirections[2].startIndex, 0);
  EXPECT_EQ(model.lineOptions[2].carSigns[1].startIndex, 1);
  EXPECT_EQ(model.general.reserved2024[3], 0);
}

// The near pairs and no-turn stops name core stops: they go with the last core stop of their
// name and follow it when renamed; while another line still holds the name they stay.
TEST_F(CoreLineEditsTest, NearPairsAndNoTurnStopsFollowTheCoreStopsNames) {
  struct Case {
    const char* what;
    std::function<void(CityModel&, FileSystem&)> edit;
    std::vector<std::string> nearStops;  // the filled slots, pair by pair
    std::vector<std::string> noTurn;
  };
  const std::vector<Case> cases = {
      {"nothing",
       [](CityModel&, FileSystem&) {},
       {"a1", "b1", "shared", "a2", "b2", "d1"},
       {"b1", "shared", "d2"}},
      {"b1 deleted",
       [](CityModel& m, FileSystem& f) { DeleteLineStop(m, f, 2, 1); },
       {"shared", "a2", "b2", "d1"},
       {"shared", "d2"}},
      {"shared deleted on one line",
       [](CityModel& m, FileSystem& f) { DeleteLineStop(m, f, 1, 3); },
       {"a1", "b1", "shared", "a2", "b2", "d1"},
       {"b1", "shared", "d2"}},
      {"line one deleted",
       [](CityModel& m, FileSystem& f) { DeleteCoreLine(m, f, 1); },
       {"b2", "d1"},
       {"b1", "shared", "d2"}},
      {"line four deleted",
       [](CityModel& m, FileSystem& f) { DeleteCoreLine(m, f, 4); },
       {"a1", "b1", "shared", "a2"},
       {"b1", "shared"}},
      {"b1 renamed",
       [](CityModel& m, FileSystem&) { RenameLineStop(m, 2, 1, "bee"); },
       {"a1", "bee", "shared", "a2", "b2", "d1"},
       {"bee", "shared", "d2"}},
      {"shared renamed on one line",
       [](CityModel& m, FileSystem&) { RenameLineStop(m, 2, 4, "s"); },
       {"a1", "b1", "shared", "a2", "b2", "d1"},
       {"b1", "shared", "d2"}},
  };
  for (const Case& c : cases) {
    CityBuilder city = FourLines();
    city.NearPair("a1", "b1").NearPair("shared", "a2").NearPair("b2", "d1");
    city.NoTurn("b1").NoTurn("shared").NoTurn("d2");
    Use(city);
    c.edit(model, files);
    std::vector<std::string> nearStops;
    for (const StopName& name : model.general.nearStops) {
      if (!name.empty()) nearStops.push_back(name.str());
    }
    std::vector<std::string> noTurn;
    for (const StopName& name : model.general.noTurnStops) {
      if (!name.empty()) noTurn.push_back(name.str());
    }
    EXPECT_EQ(nearStops, c.nearStops) << c.what;
    EXPECT_EQ(model.nearPairCount * 2, static_cast<int>(c.nearStops.size())) << c.what;
    EXPECT_EQ(noTurn, c.noTurn) << c.what;
  }
}

// An alias goes with the last stop of its name; a stop a route still serves keeps it.
TEST_F(CoreLineEditsTest, AliasesGoWithTheLastStopOfTheirName) {
  CityBuilder city = FourLines();
  city.AliasFor("dee one", "d1").AliasFor("dee two", "d2").AliasFor("bee", "b2");
  Use(city);
  DeleteCoreLine(model, files, 4);     // d1 is gone; route 5 still serves d2
  DeleteLineStop(model, files, 2, 2);  // line three still holds b2
  ASSERT_EQ(model.aliasCount, 2);
  EXPECT_EQ(model.aliases[1].aliasName, "bee");  // in name order, as stored
  EXPECT_EQ(model.aliases[2].aliasName, "dee two");
  EXPECT_EQ(model.aliases[3].aliasName, "");
}

}  // namespace
}  // namespace qv
