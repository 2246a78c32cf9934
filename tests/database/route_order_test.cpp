/*
 * Checks the steps that put the route stop table in order: sorting by stop name, linking the
 * records of each route into a ring, marking a route's ends and purging deleted records. Small
 * tables are built by hand, so that record order, stale links and markers are under the test's
 * control, and are read back as plain columns. Sorting and linking are also compared with slow,
 * simple versions on large tables. Records count from 1, and a sentinel follows the last one.
 */
#include "database/route_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "database/model_access.h"
#include "support/city_builder.h"

namespace qv {
namespace {

// Route stops at non-core stops named as given, with their route texts, in table order.
CityModel Table(const std::vector<std::pair<std::string, std::string>>& stops) {
  CityModel model;
  model.otherStopNames.fileCode = io::kOk;
  for (const auto& [name, route] : stops) {
    model.otherStopNames.names.emplace_back(name);
    RouteStop& stop = model.routeStops[static_cast<int>(model.otherStopNames.names.size())];
    stop.SetRef({1, static_cast<std::int16_t>(model.otherStopNames.names.size())});
    stop.routeText = route;
  }
  // Also puts the sentinel behind the last record, at 7 for a table of six.
  SetRouteStopCount(model, static_cast<int>(stops.size()));
  return model;
}

// Gives either the stop names, looked up through each record's reference, or the route texts.
// Where every route text is different, the second column shows which of several equal names came
// first.
std::vector<std::string> Column(const CityModel& model, bool names) {
  std::vector<std::string> column;
  for (int k = 1; k <= model.routeStopCount; ++k) {
    column.push_back(names ? RouteStopName(model, k).str() : model.routeStops[k].routeText.str());
  }
  return column;
}

std::vector<int> Links(const CityModel& model) {
  std::vector<int> links;
  for (int k = 1; k <= model.routeStopCount; ++k)
    links.push_back(model.routeStops[k].prevSameRoute);
  return links;
}

// "Zoo" is expected before "alewife" because names compare by character code, capitals first. The
// two porters must stay in the order "1", "3".
TEST(RouteOrderTest, SortsByStopNameAndKeepsTheOrderOfEqualNames) {
  CityModel model = Table({{"porter", "1"},
                           {"alewife", "2"},
                           {"porter", "3"},
                           {"Zoo", "4"},
                           {"alewife", "5"},
                           {"central", "6"}});
  SortRouteStops(model);
  EXPECT_EQ(Column(model, true),
            (std::vector<std::string>{"Zoo", "alewife", "alewife", "central", "porter", "porter"}));
  EXPECT_EQ(Column(model, false), (std::vector<std::string>{"4", "2", "5", "6", "1", "3"}));
  EXPECT_EQ(model.routeStops[7].stopLine, kSentinelStopLine);

  // Two records are the smallest table that can need a swap; the equal pair after it must not be
  // swapped.
  CityModel two = Table({{"b", "1"}, {"a", "2"}});
  SortRouteStops(two);
  EXPECT_EQ(Column(two, false), (std::vector<std::string>{"2", "1"}));
  CityModel equal = Table({{"a", "1"}, {"a", "2"}});
  SortRouteStops(equal);
  EXPECT_EQ(Column(equal, false), (std::vector<std::string>{"1", "2"}));
}

// The order the sort must give: neighbours swapped only when the later name is strictly
// smaller, pass after pass.
std::vector<std::pair<std::string, std::string>> BubbleSorted(
    std::vector<std::pair<std::string, std::string>> stops) {
  // Pass 1 carries the smallest name to index 0, pass 2 the next to index 1, and so on. Since pass
  // starts at 1, k never drops below 0, and an empty list skips the loop before size() - 1 is
  // worked out.
  for (std::size_t pass = 1; pass < stops.size(); ++pass) {
    for (std::size_t k = stops.size() - 1; k >= pass; --k) {
      if (stops[k].first < stops[k - 1].first) std::swap(stops[k], stops[k - 1]);
    }
  }
  return stops;
}

TEST(RouteOrderTest, GivesTheNeighbourSwappingOrderOnShuffledTables) {
  // A fixed seed lets a failing table number be found again on the next run.
  std::mt19937 random(20270101);
  for (int table = 0; table < 200; ++table) {
    // Few names among many records, so most names repeat and equal names must keep order.
    const int size = 1 + static_cast<int>(random() % 300);
    // At most 12 letters by three lengths give 36 different names for up to 300 records.
    const int names = 1 + static_cast<int>(random() % 12);
    std::vector<std::pair<std::string, std::string>> stops;
    for (int k = 0; k < size; ++k) {
      std::string name(1 + random() % 3, static_cast<char>('a' + random() % names));
      // The route text is the record's starting position, so the second column gives away any
      // change in the order of equal names.
      stops.emplace_back(name, std::to_string(k));
    }
    CityModel model = Table(stops);
    SortRouteStops(model);
    std::vector<std::string> expectedNames, expectedRoutes;
    for (const auto& [name, route] : BubbleSorted(stops)) {
      expectedNames.push_back(name);
      expectedRoutes.push_back(route);
    }
    ASSERT_EQ(Column(model, true), expectedNames) << "table " << table;
    ASSERT_EQ(Column(model, false), expectedRoutes) << "table " << table;
  }
}

TEST(RouteOrderTest, RingsLinkToThePreviousRecordOfTheRouteAndCloseAtTheFirst) {
  // Route A holds records 1, 3 and 4, so 3 links to 1, 4 to 3, and 1 closes the ring at 4. B joins
  // 2 and 5 to each other, and S, with one record, links to itself.
  CityModel model = Table({{"a", "A"}, {"b", "B"}, {"c", "A"}, {"d", "A"}, {"e", "B"}, {"f", "S"}});
  for (int k = 1; k <= 6; ++k) model.routeStops[k].prevSameRoute = 99;  // stale links
  RebuildRouteRings(model);
  EXPECT_EQ(Links(model), (std::vector<int>{4, 5, 1, 3, 2, 6}));
  EXPECT_TRUE(RouteRingsSound(model));

  // A table of one record gets its link reset too, not only larger tables.
  CityModel single = Table({{"a", "A"}});
  single.routeStops[1].prevSameRoute = 7;
  RebuildRouteRings(single);
  EXPECT_EQ(Links(single), (std::vector<int>{1}));
}

// The rings as the manager's plain walk links them: from record 1 round the table for each
// route text in turn, until the route's first record is met a second time.
std::vector<int> PlainRings(const CityModel& model) {
  const int count = model.routeStopCount;
  // Slot 0 is a spare that lets record numbers serve as indexes; it is erased before the return.
  std::vector<int> links(static_cast<std::size_t>(count) + 1, 0);
  std::vector<std::string> handled;
  for (int j = 1; j <= count; ++j) {
    const std::string text = model.routeStops[j].routeText.str();
    if (std::find(handled.begin(), handled.end(), text) != handled.end()) continue;
    handled.push_back(text);
    int last = 0;
    // k % count + 1 steps from the last record back to 1. The walk ends because the route has at
    // least record j, which is met again on each round.
    for (int k = 1;; k = k % count + 1) {
      if (model.routeStops[k].routeText != text) continue;
      if (links[static_cast<std::size_t>(k)] != 0) break;
      // The first record met gets 0, as last is still 0, so on the second round it looks unlinked
      // and receives the route's last record. With records 1, 3, 4 the links become 0, 1, 3 and
      // then 4 at record 1; meeting record 3 again ends the walk.
      links[static_cast<std::size_t>(k)] = last;
      // True only for a route with one record, which has just been linked to itself.
      if (last == k) break;
      last = k;
    }
  }
  links.erase(links.begin());
  return links;
}

TEST(RouteOrderTest, AFullTableGetsTheRingsOfThePlainWalk) {
  // One route makes a single ring of the whole table, 7 make long interleaved rings, and 600 make
  // many short ones.
  for (int routes : {1, 7, 600}) {
    std::vector<std::pair<std::string, std::string>> stops;
    unsigned seed = 12345;
    for (int k = 0; k < kMaxRouteStops; ++k) {
      // Unsigned overflow wraps by definition, so the sequence is fixed. The division below takes
      // the higher bits, since the low bits of such a generator repeat quickly.
      seed = seed * 1103515245 + 12345;
      stops.emplace_back("s" + std::to_string(k), std::to_string(seed / 65536 % routes));
    }
    CityModel model = Table(stops);
    RebuildRouteRings(model);
    EXPECT_EQ(Links(model), PlainRings(model)) << routes << " routes";
    EXPECT_TRUE(RouteRingsSound(model));
  }
}

TEST(RouteOrderTest, FindsEveryKindOfBrokenRing) {
  struct Case {
    const char* what;
    std::vector<int> links;
  };
  // Routes: records 1, 3, 4 are "A"; 2 and 5 are "B".
  const Case cases[] = {
      {"a link of 0", {4, 5, 0, 3, 2}},
      {"a link past the table", {4, 5, 1, 3, 6}},
      {"a negative link", {4, 5, 1, -3, 2}},
      {"a link to another route", {4, 5, 2, 3, 1}},
      {"a ring that never comes back", {3, 5, 4, 4, 2}},
      {"two links to one record", {4, 2, 1, 1, 5}},
  };
  // The sound links would be {4, 5, 1, 3, 2}. In the ring that never comes back, 1 leads to 3, 3
  // to 4, and 4 to itself, so a check that only waited for record 1 would not end. In the last
  // case 3 and 4 both link to 1, and no link leads to 3.
  for (const Case& c : cases) {
    CityModel model = Table({{"a", "A"}, {"b", "B"}, {"c", "A"}, {"d", "A"}, {"e", "B"}});
    for (int k = 1; k <= 5; ++k) {
      model.routeStops[k].prevSameRoute = static_cast<std::int16_t>(c.links[k - 1]);
    }
    EXPECT_FALSE(RouteRingsSound(model)) << c.what;
  }
}

TEST(RouteOrderTest, MarksTheFirstLowestAndFirstHighestPlaces) {
  struct Case {
    std::vector<int> places;
    std::string markers;
  };
  // In the first case the lowest place, 3, is first met at record 2 and the highest, 9, at record
  // 3; later equals stay 'm'. A route with a single stop gets neither end mark.
  const Case cases[] = {
      {{5, 3, 9, 3, 9}, "msemm"},
      {{7}, "m"},
      {{4, 4, 4}, "emm"},  // 's' first, then 'e' on the same stop
      {{0, 255}, "se"},
  };
  for (const Case& c : cases) {
    CityModel model =
        Table(std::vector<std::pair<std::string, std::string>>(c.places.size(), {"x", "R"}));
    std::vector<int> list;
    for (int k = 1; k <= static_cast<int>(c.places.size()); ++k) {
      model.routeStops[k].place =
          static_cast<std::uint8_t>(c.places[static_cast<std::size_t>(k - 1)]);
      // A value that is no marker, so a record the marking leaves out shows up as 'q' in the
      // result.
      model.routeStops[k].terminal = 'q';
      list.push_back(k);
    }
    MarkRouteEnds(model, list);
    std::string markers;
    for (int k : list) markers += model.routeStops[k].terminal;
    EXPECT_EQ(markers, c.markers);
  }
}

TEST(RouteOrderTest, PurgingDeletedRecordsKeepsTheOthersInOrderAndTheSentinel) {
  // Only the exact text "XXX" marks a deleted record; "XXXX" is an ordinary route and stays. The
  // call returns the number removed, and the sentinel moves up from record 6 to record 4.
  CityModel model = Table({{"a", "1"}, {"b", "XXX"}, {"c", "2"}, {"d", "XXX"}, {"e", "XXXX"}});
  EXPECT_EQ(PurgeDeletedRecords(model), 2);
  EXPECT_EQ(Column(model, false), (std::vector<std::string>{"1", "2", "XXXX"}));
  EXPECT_EQ(model.routeStops[4].stopLine, kSentinelStopLine);
}

}  // namespace
}  // namespace qv
