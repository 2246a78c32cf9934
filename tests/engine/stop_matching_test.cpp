/*
 * Checks how typed stop names are resolved into positions on the core lines and records of the
 * other network. MatchOneEnd resolves one end: it returns the core position, rewrites the name in
 * place and leaves the other-network result in the engine's itinerary, `it`, in the start or the
 * destination fields. MatchQueryEnds does this for both ends and adds aliases and retries with a
 * shortened name. Because results stay in `it`, the tables build a new engine for each case, and
 * the test that looks up twice with one engine resets `it` in between.
 */
#include "engine/stop_matching.h"

#include <gtest/gtest.h>

#include <string>

#include "database/model_access.h"
#include "engine/city_engine.h"

namespace qv {
namespace {

TEST(AreNearStops, HoldsForAPairInEitherOrder) {
  CityModel city = CityBuilder()
                       .Line("red", {"park street", "harvard", "kenmore"})
                       .NearPair("park street", "kenmore")
                       .Build();
  EXPECT_TRUE(AreNearStops(city, "park street", "kenmore"));
  EXPECT_TRUE(AreNearStops(city, "kenmore", "park street"));
  EXPECT_FALSE(AreNearStops(city, "park street", "harvard"));
  EXPECT_FALSE(AreNearStops(city, "kenmore", "kenmore"));
}

// Core lines and a bus network: "harvard" is served by both, "porter", "central square",
// "union station" and "bowdoin" by buses only.
CityBuilder MatchingCity() {
  // The builder is returned, not the built model, so that a test can add aliases before it makes
  // its engine. "park street" is on both core lines, "broad st." is stored abbreviated, and "bow"
  // and "union" begin the names of bus stops; the cases below depend on these overlaps.
  CityBuilder city;
  city.Line("red", {"alewife", "harvard", "park street", "broad st.", "bow"})
      .Line("green", {"lechmere", "park street", "kenmore", "union"})
      .Route("77", {{"arlington", 0}, {"harvard", 3}, {"porter", 9}})
      .Route("1", {{"harvard", 0}, {"central square", 4}, {"bowdoin", 8}})
      .Route("C10", {{"lechmere", 0}, {"union station", 5}, {"porter", 7}});
  return city;
}

// The other-network result of one end: the record must start the run of the stop's name.
void ExpectOtherStop(const CityModel& city, bool inOther, int record, const char* name) {
  // A failed ASSERT leaves only this helper, not the calling test. The checks must still come
  // before the lookups below, because record 0 stands for no stop.
  ASSERT_TRUE(inOther) << name;
  ASSERT_GE(record, 1) << name;
  EXPECT_EQ(RouteStopName(city, record).str(), name);
  EXPECT_EQ(city.StopGroupFirst[record], record) << name;
}

TEST(MatchOneEnd, FindsTheCoreAndTheOtherStopOfOneName) {
  CityEngine e(MatchingCity());
  StopName name("harvard");
  const CoreMatch match = MatchOneEnd(e.engine, name, 0);
  EXPECT_TRUE(match.found);
  EXPECT_EQ(match.line, 1);
  EXPECT_EQ(match.index, 2);
  EXPECT_EQ(name.str(), "harvard");
  ExpectOtherStop(e.city, e.engine.it.startInOther, e.engine.it.startOtherRecord, "harvard");
  EXPECT_FALSE(e.engine.it.destInOther);
}

TEST(MatchOneEnd, FirstCoreStopInLineOrder) {
  CityEngine e(MatchingCity());
  StopName name("Park St.");
  TidyTypedName(name);
  const CoreMatch match = MatchOneEnd(e.engine, name, 1);
  EXPECT_EQ(name.str(), "park street");
  EXPECT_TRUE(match.found);
  EXPECT_EQ(match.line, 1);
  EXPECT_EQ(match.index, 3);
  EXPECT_FALSE(e.engine.it.destInOther);
  EXPECT_EQ(e.engine.it.destOtherRecord, 0);
}

TEST(MatchOneEnd, OtherStopsWithSquareAddedOrABeginningCompleted) {
  struct Case {
    const char* typed;
    const char* becomes;
  };
  const Case cases[] = {
      {"central", "central square"},  // " square" added
      {"porte", "porter"},            // a beginning completed
      {"bowd", "bowdoin"},
  };
  for (const Case& c : cases) {
    CityEngine e(MatchingCity());
    StopName name(c.typed);
    const CoreMatch match = MatchOneEnd(e.engine, name, 1);
    EXPECT_FALSE(match.found) << c.typed;
    EXPECT_EQ(name.str(), c.becomes);
    ExpectOtherStop(e.city, e.engine.it.destInOther, e.engine.it.destOtherRecord, c.becomes);
  }
}

TEST(MatchOneEnd, NoCompletionOfACoreStopName) {
  // "bow" is a core stop no bus serves, and the beginning of the bus stop "bowdoin".
  CityEngine e(MatchingCity());
  StopName name("bow");
  const CoreMatch match = MatchOneEnd(e.engine, name, 0);
  EXPECT_TRUE(match.found);
  EXPECT_EQ(name.str(), "bow");
  EXPECT_FALSE(e.engine.it.startInOther);
  EXPECT_EQ(e.engine.it.startOtherRecord, 0);
}

TEST(MatchOneEnd, UnknownNameClearsTheEndsRecord) {
  CityEngine e(MatchingCity());
  // A leftover record, planted to show that a failed lookup resets it to 0 instead of leaving it
  // alone.
  e.engine.it.startOtherRecord = 5;
  StopName name("nowhere");
  EXPECT_FALSE(MatchOneEnd(e.engine, name, 0).found);
  EXPECT_EQ(name.str(), "nowhere");
  EXPECT_EQ(e.engine.it.startOtherRecord, 0);
  EXPECT_FALSE(e.engine.it.startInOther);
}

TEST(MatchOneEnd, RetriedCorePartTakesStoredNamesAsTheyAre) {
  CityEngine e(MatchingCity());
  // Typed, "broad st." is expanded and no line holds "broad street".
  StopName typed("broad st.");
  EXPECT_FALSE(MatchOneEnd(e.engine, typed, 0).found);

  // The core part of a mixed trip searches the stored name: no expansion, no other lookup.
  e.engine.it = Itinerary{};
  e.engine.it.retryCore = true;
  StopName stored("broad st.");
  const CoreMatch match = MatchOneEnd(e.engine, stored, 0);
  EXPECT_TRUE(match.found);
  EXPECT_EQ(match.index, 4);
  EXPECT_EQ(stored.str(), "broad st.");
  // "porter" is a bus stop that an ordinary lookup would find; with retryCore set the other
  // network is not consulted and the record stays 0.
  StopName busStop("porter");
  EXPECT_FALSE(MatchOneEnd(e.engine, busStop, 1).found);
  EXPECT_FALSE(e.engine.it.destInOther);
  EXPECT_EQ(e.engine.it.destOtherRecord, 0);
}

struct QueryCase {
  const char* start;
  const char* dest;
  const char* matchedStart;
  const char* matchedDest;
  // True only for a core position: "union station" is found among the bus stops and still has
  // false here.
  bool startInCore;
  bool destInCore;
};

std::ostream& operator<<(std::ostream& out, const QueryCase& c) {
  return out << '"' << c.start << "\" to \"" << c.dest << '"';
}

TEST(MatchQueryEnds, AliasesAndStationAndSquareRetries) {
  CityBuilder builder = MatchingCity();
  builder.AliasFor("hahvahd", "harvard")
      .AliasFor("hahvahd", "kenmore")  // a later alias of the same name is never used
      .AliasFor("hub", "park street square")
      .AliasFor("downtown", "hub");  // an alias is applied once, never to its own result
  // The alias comes before the retries: "hub" becomes "park street square", which no line holds,
  // and dropping " square" then gives "park street". "downtown" stops at "hub", which is no stop,
  // so it is not found.
  const QueryCase cases[] = {
      {"hahvahd", "hub", "harvard", "park street", true, true},
      {"downtown", "alewife", "hub", "alewife", false, true},
      {"harvard station", "kenmore square", "harvard", "kenmore", true, true},
      {"lechmere station square", "park street", "lechmere", "park street", true, true},
      // Found among the bus stops as typed: no retry.
      {"union station", "harvard", "union station", "harvard", false, true},
      {"nowhere station", "nowhere square", "nowhere station", "nowhere square", false, false},
  };
  for (const QueryCase& c : cases) {
    CityEngine e(builder);
    StopName start(c.start);
    StopName dest(c.dest);
    const QueryMatch match = MatchQueryEnds(e.engine, start, dest);
    // A retry that finds nothing leaves the text as it was: "nowhere station" does not come back
    // as "nowhere".
    EXPECT_EQ(start.str(), c.matchedStart) << c;
    EXPECT_EQ(dest.str(), c.matchedDest) << c;
    EXPECT_EQ(match.start.found, c.startInCore) << c;
    EXPECT_EQ(match.dest.found, c.destInCore) << c;
  }
}

TEST(MatchQueryEnds, ShortenedNameFoundOnlyAmongOtherStopsKeepsItsOtherStop) {
  CityEngine e(MatchingCity());
  StopName start("porter station");
  StopName dest("kenmore");
  const QueryMatch match = MatchQueryEnds(e.engine, start, dest);
  EXPECT_FALSE(match.start.found);
  // Dropping " station" finds "porter", but only among the bus stops. The record therefore belongs
  // to "porter" while the text keeps what was typed, unlike a shortened name found on a core line.
  EXPECT_EQ(start.str(), "porter station");
  ExpectOtherStop(e.city, e.engine.it.startInOther, e.engine.it.startOtherRecord, "porter");
  EXPECT_TRUE(match.dest.found);
}

TEST(MatchQueryEnds, RetriedCorePartUsesNoAliasesOrRetries) {
  CityBuilder builder = MatchingCity();
  builder.AliasFor("harvard", "kenmore");
  CityEngine e(builder);
  e.engine.it.retryCore = true;
  StopName start("harvard");
  StopName dest("kenmore square");
  const QueryMatch match = MatchQueryEnds(e.engine, start, dest);
  EXPECT_EQ(start.str(), "harvard");
  EXPECT_TRUE(match.start.found);
  EXPECT_EQ(match.start.line, 1);
  EXPECT_EQ(dest.str(), "kenmore square");
  EXPECT_FALSE(match.dest.found);
}

// Stored names the entry's rewrites change are reached by typing them as shown; a stored
// name that matches the typed text itself still wins.
TEST(MatchQueryEnds, StoredNamesTheEntryRewritesAreReachedAsShown) {
  CityBuilder builder;
  builder.Line("red", {"the pines", "o'hare", "broad st.", "mall"})
      .Route("5", {{"elm st", 1}, {"the mall", 2}, {"st. paul's", 3}, {"o'hare", 4}});
  struct Case {
    const char* stored;
    const char* reached;
    bool inCore;
    bool inOther;
  };
  const Case cases[] = {
      {"the pines", "the pines", true, false},   {"o'hare", "o'hare", true, true},
      {"broad st.", "broad st.", true, false},   {"elm st", "elm st", false, true},
      {"st. paul's", "st. paul's", false, true}, {"the mall", "mall", true, false},
  };
  for (const Case& c : cases) {
    CityEngine e(builder);
    const std::string shown = CapitaliseName(StopName(c.stored)).str();
    // The entry field's tidying and rewrites, then the expansion matching applies first.
    StopName start(shown);
    TidyTypedName(start);
    RewriteTypedName(start, false);
    ExpandStreetAbbreviation(start);
    StopName dest("mall");
    const QueryMatch match = MatchQueryEnds(e.engine, start, dest);
    // "the mall" comes out of the rewrites as "mall", which is a red line stop, so it wins over
    // the bus stop "the mall". "the pines" has no such rival and gets back to its stored form.
    EXPECT_EQ(start.str(), c.reached) << c.stored;
    EXPECT_EQ(match.start.found, c.inCore) << c.stored;
    if (c.inCore) {
      EXPECT_EQ(CoreStopName(e.city, match.start.line, match.start.index), c.reached);
    }
    if (c.inOther) {
      ExpectOtherStop(e.city, e.engine.it.startInOther, e.engine.it.startOtherRecord, c.reached);
    } else {
      EXPECT_EQ(e.engine.it.startOtherRecord, 0) << c.stored;
    }
  }
}

}  // namespace
}  // namespace qv
