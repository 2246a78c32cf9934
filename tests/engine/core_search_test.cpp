/*
 * Runs the core search on small cities built in code and compares the trip it leaves in the
 * itinerary, leg by leg, with an exact answer. The table-driven tests go through ExpectCases,
 * which gives each row an engine of its own, so a trip remembered in one row cannot answer the
 * next. The cache tests do the opposite: they seed or reuse the transfer cache of one engine and
 * then look at the trip, the entry count and the file written.
 */
#include "engine/core_search.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/city_engine.h"
#include "engine/core_lines.h"
#include "engine/query_driver.h"

namespace qv {
namespace {

// A core search's result: the kind and the legs in memory order (first, last, middle).
struct Found {
  // A default Found, with kind 0 and zero legs, is the expected value wherever no trip may be
  // found.
  int kind = 0;
  std::array<int, 3> first{};
  std::array<int, 3> last{};
  std::array<int, 3> middle{};
  friend bool operator==(const Found&, const Found&) = default;
};

// Lets gtest print a mismatch readably. The legs come out in stored order, so the middle line of a
// three-line trip is printed last.
std::ostream& operator<<(std::ostream& out, const Found& f) {
  auto leg = [&](const std::array<int, 3>& l) {
    out << " (" << l[0] << "," << l[1] << "," << l[2] << ")";
  };
  out << "kind " << f.kind;
  leg(f.first);
  leg(f.last);
  leg(f.middle);
  return out;
}

std::array<int, 3> LegOf(const CoreLeg& leg) {
  return {leg.line, leg.board, leg.alight};
}

// Copies the names into locals because SearchCore may rewrite them, as it does with an alias. The
// three legs are read whatever the kind, so a result equals Found{} only if the search left no leg
// from an earlier query behind.
Found Search(CityEngine& e, const char* start, const char* dest) {
  StopName p(start);
  StopName q(dest);
  SearchCore(e.engine, p, q);
  SaveGrownTransferCache(e.engine);  // as the driver does after the query
  const Itinerary& it = e.engine.it;
  return {it.coreKind, LegOf(it.coreLegs[kFirstLeg]), LegOf(it.coreLegs[kLastLeg]),
          LegOf(it.coreLegs[kMiddleLeg])};
}

using Lines = std::vector<std::vector<std::string>>;

// The last two members have defaults, so a row can end after its expected trip. A row that needs
// only no-turn stops must still pass an empty list of near pairs.
struct CoreCase {
  const char* what;
  Lines lines;
  const char* start;
  const char* dest;
  Found expected;
  std::vector<std::pair<std::string, std::string>> nearPairs = {};
  std::vector<std::string> noTurns = {};
};

// A line's position in the list becomes its number in the expected legs, counted from 1. The digit
// at title[4] is stepped in place to give each line its own title: line1, line2 and so on.
CityBuilder CityOf(const Lines& lines) {
  CityBuilder city;
  char title[] = "line1";
  for (const std::vector<std::string>& stops : lines) {
    city.Line(title, stops);
    ++title[4];
  }
  return city;
}

CityBuilder CityOf(const CoreCase& c) {
  CityBuilder city = CityOf(c.lines);
  for (const auto& [first, near] : c.nearPairs) city.NearPair(first, near);
  for (const std::string& stop : c.noTurns) city.NoTurn(stop);
  return city;
}

void ExpectCases(const std::vector<CoreCase>& cases) {
  for (const CoreCase& c : cases) {
    // A new engine per row matters because a three-line trip is remembered in the engine's cache.
    CityEngine e(CityOf(c));
    EXPECT_EQ(Search(e, c.start, c.dest), c.expected) << c.what;
  }
}

TEST(SearchCore, OneLineAndNearStops) {
  ExpectCases({
      {"first line in order holding both",
       {{"a", "b", "c"}, {"c", "b", "d"}},
       "b",
       "c",
       {1, {1, 2, 3}}},
      {"first index of each name on the line", {{"b", "c", "b", "c"}}, "b", "c", {1, {1, 1, 2}}},
      {"from the start's near partner",
       {{"x", "p"}, {"y", "q", "d"}},
       "x",
       "d",
       {1, {2, 1, 3}},
       {{"x", "y"}}},
      {"a pair names its stops in either order",
       {{"x", "p"}, {"y", "q", "d"}},
       "x",
       "d",
       {1, {2, 1, 3}},
       {{"y", "x"}}},
      {"to the destination's near partner",
       {{"s", "y"}, {"x", "q"}},
       "s",
       "x",
       {1, {1, 1, 2}},
       {{"x", "y"}}},
      {"a near partner before two lines",
       {{"x", "m"}, {"m", "d"}, {"y", "d"}},
       "x",
       "d",
       {1, {3, 1, 2}},
       {{"x", "y"}}},
      {"one line before a near partner",
       {{"y", "d"}, {"x", "d"}},
       "x",
       "d",
       {1, {2, 1, 2}},
       {{"x", "y"}}},
  });
}

TEST(SearchCore, TwoLines) {
  // Changing at a costs 1 + 2 stops and at b 2 + 1, so the tie goes to a, which is found first. In
  // the last row a costs 1 + 4 and b 2 + 1, so b wins although it comes later.
  const Lines equalChanges = {{"s", "a", "b"}, {"a", "b", "d"}};
  ExpectCases({
      {"equal costs: the first found", equalChanges, "s", "d", {2, {1, 1, 2}, {2, 1, 3}}},
      {"no change at a no-turn stop", equalChanges, "s", "d", {2, {1, 1, 3}, {2, 2, 3}}, {}, {"a"}},
      {"every change at a no-turn stop", equalChanges, "s", "d", {}, {}, {"b", "a"}},
      {"a cheaper change found later",
       {{"s", "a", "b"}, {"a", "x1", "x2", "b", "d"}},
       "s",
       "d",
       {2, {1, 1, 3}, {2, 4, 5}}},
  });
}

TEST(SearchCore, ThreeLines) {
  // Ties go the other way here than with two lines: the later of two three-stop trips is kept. The
  // winner is not always the shortest trip either. In the row about the first complete candidate,
  // the expected ride through x takes 1 + 4 + 1 stops, while the one through z would take 2 + 1 +
  // 1.
  const Lines chain = {{"s", "x"}, {"x", "y"}, {"y", "d"}};
  ExpectCases({
      {"one middle line", chain, "s", "d", {3, {1, 1, 2}, {3, 1, 2}, {2, 1, 2}}},
      {"a later trip of equal cost replaces the best",
       {{"s", "x"}, {"x", "y"}, {"y", "d"}, {"s", "u"}, {"u", "y"}},
       "s",
       "d",
       {3, {4, 1, 2}, {3, 1, 2}, {5, 1, 2}}},
      {"a chosen middle line is not tried again",
       {{"s", "x"}, {"x", "u", "y"}, {"y", "d"}, {"s", "u"}, {"u", "y"}},
       "s",
       "d",
       {3, {4, 1, 2}, {3, 1, 2}, {5, 1, 2}}},
      {"only the first complete candidate of a boarding and alighting is weighed",
       {{"s", "x", "z"}, {"x", "p", "q", "r", "y"}, {"y", "d"}, {"z", "y"}},
       "s",
       "d",
       {3, {1, 1, 2}, {3, 1, 2}, {2, 1, 5}}},
      {"no change at a no-turn stop of the middle line",
       {{"s", "x"}, {"x", "y"}, {"y", "d"}, {"s", "w"}, {"w", "y"}},
       "s",
       "d",
       {3, {4, 1, 2}, {3, 1, 2}, {5, 1, 2}},
       {},
       {"x"}},
      {"both changes at no-turn stops", chain, "s", "d", {}, {}, {"y"}},
      {"more than three lines", {{"s", "x"}, {"x", "y"}, {"y", "z"}, {"z", "d"}}, "s", "d", {}},
  });
}

TEST(NoTurnStops, SlotsBeforeTheLastEmptyOneAreConsulted) {
  struct Case {
    std::array<const char*, kNoTurnStops> slots;
    int consulted;
  };
  // The count is one less than the number of the last empty slot, or 5 when none is empty. For a,
  // b, two blanks and e the last empty slot is 4, so 3 slots are consulted and the e in slot 5 is
  // not seen.
  const Case cases[] = {
      {{"a", "b", "c", "d", "e"}, 5}, {{"", "", "", "", ""}, 4},    {{"a", "", "", "", ""}, 4},
      {{"a", "", "c", "", ""}, 4},    {{"a", "b", "", "", "e"}, 3},
  };
  for (const Case& c : cases) {
    GeneralSetup general;
    for (int slot = 1; slot <= kNoTurnStops; ++slot) general.noTurnStops[slot] = c.slots[slot - 1];
    EXPECT_EQ(NoTurnSlotCount(general), c.consulted) << c.slots[0] << c.slots[4];
    // No row consults fewer than three slots, so a c in slot 3 is recognised even behind an empty
    // slot 2.
    EXPECT_EQ(IsNoTurnStop(general, "c"), std::string_view(c.slots[2]) == "c");
    EXPECT_EQ(IsNoTurnStop(general, "e"), c.consulted == 5);
  }
}

TEST(SearchCore, NoCoreTripWithoutBothEndsOnTheCore) {
  CityBuilder city = CityOf({{"s", "x"}, {"x", "d"}});
  // "elsewhere" is known only to a route and "nowhere" to no network; both must give the same
  // empty result.
  city.Route("77", {{"s", 0}, {"elsewhere", 4}});
  CityEngine e(city);
  EXPECT_EQ(Search(e, "s", "elsewhere"), Found{});
  EXPECT_EQ(Search(e, "s", "nowhere"), Found{});
}

TEST(SearchCore, IgnoreCoreSearchesNothingButStillMatches) {
  CityBuilder city = CityOf({{"s", "d"}});
  city.Route("77", {{"s", 0}, {"d", 4}}).AliasFor("start", "s");
  CityEngine e(city);
  e.travel.ignoreCore = true;
  // Leftovers of an earlier query, which the search must clear even though it is told to ignore
  // the core.
  e.engine.it.coreKind = 2;
  e.engine.it.coreLegs[kFirstLeg] = {1, 2, 3};
  e.engine.it.coreLegs[kMiddleLeg] = {4, 5, 6};
  StopName p("start");
  StopName q("d");
  SearchCore(e.engine, p, q);
  EXPECT_EQ(e.engine.it.coreKind, 0);
  EXPECT_EQ(e.engine.it.coreLegs, (OneBased<CoreLeg, 3>{}));
  // The other network still gets both ends.
  EXPECT_EQ(p.str(), "s");
  EXPECT_TRUE(e.engine.it.startInOther);
  EXPECT_TRUE(e.engine.it.destInOther);
}

TransferCacheEntry Entry(TransferLeg first, TransferLeg last, TransferLeg middle) {
  return {first, last, middle};
}

TEST(SearchCore, ThreeLineTripIsRememberedAndSaved) {
  CityEngine e(CityOf({{"s", "x"}, {"x", "y"}, {"y", "d"}}));
  const Found trip{3, {1, 1, 2}, {3, 1, 2}, {2, 1, 2}};
  ASSERT_EQ(Search(e, "s", "d"), trip);
  ASSERT_EQ(e.engine.transferCache.transferCount, 1);
  EXPECT_EQ(e.engine.transferCache.entries[1], Entry({1, 1, 2}, {3, 1, 2}, {2, 1, 2}));

  // The file is compared over its full length, so the zero bytes after the short head are part of
  // what is checked.
  std::string expected(2701, '\0');
  const unsigned char head[] = {1, 1, 0, 1, 0, 2, 0, 3, 0, 1, 0, 2, 0, 2, 0, 1, 0, 2, 0};
  std::copy(std::begin(head), std::end(head), expected.begin());
  EXPECT_EQ(e.dir.ReadFile("three.tr1"), expected);

  // Asked again, the trip comes from the cache and is not remembered twice.
  EXPECT_EQ(Search(e, "s", "d"), trip);
  EXPECT_EQ(e.engine.transferCache.transferCount, 1);
}

TEST(SearchCore, CachedTripsAreUsedForwardAndReversed) {
  // A search would ride line 2 in the middle; the cache remembers line 4.
  CityEngine e(CityOf({{"s", "x"}, {"x", "y"}, {"y", "d"}, {"x", "w", "y"}}));
  // The reversed query swaps the first and last legs and turns each one round: the remembered last
  // leg {3, 1, 2} becomes the first leg {3, 2, 1}. The count does not grow in either direction, so
  // no file is written.
  e.engine.transferCache.transferCount = 1;
  e.engine.transferCache.entries[1] = Entry({1, 1, 2}, {3, 1, 2}, {4, 1, 3});
  EXPECT_EQ(Search(e, "s", "d"), (Found{3, {1, 1, 2}, {3, 1, 2}, {4, 1, 3}}));
  EXPECT_EQ(Search(e, "d", "s"), (Found{3, {3, 2, 1}, {1, 2, 1}, {4, 3, 1}}));
  EXPECT_EQ(e.engine.transferCache.transferCount, 1);
  EXPECT_FALSE(e.dir.Exists("three.tr1"));
}

TEST(SearchCore, FullCacheStillFindsButRemembersNoMore) {
  for (const int count : {kMaxTransfers - 1, kMaxTransfers}) {
    CityEngine e(CityOf({{"s", "x"}, {"x", "y"}, {"y", "d"}}));
    TransferCache& cache = e.engine.transferCache;
    cache.transferCount = count;
    // The filler entries ride from x to y, so none of them answers s to d and the trip has to be
    // searched for. With one slot free it is added and saved; with none free it is still returned,
    // but nothing is stored or written.
    for (int k = 1; k <= count; ++k) cache.entries[k] = Entry({2, 1, 2}, {2, 1, 2}, {2, 1, 2});
    EXPECT_EQ(Search(e, "s", "d"), (Found{3, {1, 1, 2}, {3, 1, 2}, {2, 1, 2}})) << count;
    EXPECT_EQ(cache.transferCount, kMaxTransfers) << count;
    EXPECT_EQ(e.dir.Exists("three.tr1"), count < kMaxTransfers) << count;
  }
}

TEST(SearchCore, FewerThanThreeLinesNeverConsultTheCache) {
  // The same remembered trip between two unconnected lines, with and without a third line.
  for (const int lines : {2, 3}) {
    // No two of these lines share a stop, so a trip from s to d can come only from the cache. Its
    // middle leg, {2, 1, 1}, gets off where it got on, which a match does not mind.
    Lines stops = {{"s", "x"}, {"y", "d"}, {"p", "q"}};
    stops.resize(static_cast<std::size_t>(lines));
    CityEngine e(CityOf(stops));
    e.engine.transferCache.transferCount = 1;
    e.engine.transferCache.entries[1] = Entry({1, 1, 2}, {2, 1, 2}, {2, 1, 1});
    const Found expected = lines == 3 ? Found{3, {1, 1, 2}, {2, 1, 2}, {2, 1, 1}} : Found{};
    EXPECT_EQ(Search(e, "s", "d"), expected) << lines << " lines";
  }
}

}  // namespace
}  // namespace qv
