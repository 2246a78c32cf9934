// The join answers of the indexed form may say "may" too often, never "cannot" where a ride
// exists: each is checked against the rings walked in the model, on seeded cities of shared
// stops, some with broken ring links.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "database/travel_settings.h"
#include "engine/route_rules.h"
#include "engine/route_walk.h"
#include "engine/search_index.h"
#include "engine/search_primitives.h"
#include "support/city_builder.h"

namespace qv {
namespace {

CityModel SeededCity(int seed) {
  std::mt19937 random(static_cast<unsigned>(seed));
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  CityBuilder builder;
  const int pool = between(6, 30);
  for (int route = 1; route <= between(3, 25); ++route) {
    std::vector<StopAtPlace> stops;
    std::vector<int> used;
    for (int k = between(2, 6); k > 0; --k) {
      const int name = between(1, pool);
      if (std::find(used.begin(), used.end(), name) != used.end()) continue;
      used.push_back(name);
      stops.push_back({"stop " + std::to_string(name), k});
    }
    if (stops.size() >= 2) builder.Route(std::to_string(route), stops);
  }
  CityModel city = builder.Build();
  // Links that leave a walk short of its ring, as a damaged file may.
  for (int k = 1; k <= city.routeStopCount; ++k) {
    if (seed % 2 == 1 && between(0, 12) == 0) {
      city.routeStops[k].prevSameRoute = static_cast<std::int16_t>(between(0, city.routeStopCount));
    }
  }
  return city;
}

// The records a walk round k's ring visits.
std::vector<int> Walked(const CityModel& city, int k) {
  std::vector<int> records;
  for (RingWalk walk(city, k); !walk.done(); walk.Advance()) records.push_back(walk.current());
  return records;
}

std::vector<int> AtStop(const CityModel& city, int k) {
  std::vector<int> records;
  for (int a = 1; a <= city.routeStopCount; ++a) {
    if (SameStop(city, a, k)) records.push_back(a);
  }
  return records;
}

bool OneRideJoins(const CityModel& city, int x, int y) {
  for (const int a : AtStop(city, x)) {
    for (const int b : AtStop(city, y)) {
      if (SameRoute(city, a, b)) return true;
    }
  }
  return false;
}

bool TwoRidesJoin(const CityModel& city, int x, int y) {
  for (const int a : AtStop(city, x)) {
    for (const int b : AtStop(city, y)) {
      for (const int p : Walked(city, a)) {
        for (const int q : Walked(city, b)) {
          if (SameStop(city, p, q)) return true;
        }
      }
    }
  }
  return false;
}

// [x][y] of every pair of records.
using PairTable = std::vector<std::vector<bool>>;

template <typename Test>
PairTable Tabled(const CityModel& city, Test test) {
  const auto size = static_cast<std::size_t>(city.routeStopCount + 1);
  PairTable table(size, std::vector<bool>(size, false));
  for (int x = 1; x <= city.routeStopCount; ++x) {
    for (int y = 1; y <= city.routeStopCount; ++y) table[x][y] = test(city, x, y);
  }
  return table;
}

bool Holds(const std::vector<int>& records, int k) {
  return std::find(records.begin(), records.end(), k) != records.end();
}

TEST(RingReachTest, NeverSaysNoWhereRidesJoin) {
  const TravelSettings travel;
  std::vector<int> xs;
  std::vector<int> ys;
  int joined = 0;
  int toldApart = 0;
  for (int seed = 1; seed <= 16; ++seed) {
    const CityModel city = SeededCity(seed);
    const SearchIndex index = BuildSearchIndex(city);
    const SearchPrimitives routes(city, travel, &index);
    for (const int rides : {1, 2}) {
      const PairTable joins = Tabled(city, rides == 1 ? OneRideJoins : TwoRidesJoin);
      const std::string where =
          "seed " + std::to_string(seed) + ", " + std::to_string(rides) + " rides, records ";
      for (int j = 1; j <= city.routeStopCount; ++j) {
        for (int i = 1; i <= city.routeStopCount; ++i) {
          const std::string pair = where + std::to_string(j) + " " + std::to_string(i);
          EXPECT_TRUE(!joins[j][i] || routes.StopsJoin(rides, j, i)) << pair;
          joined += joins[j][i] ? 1 : 0;
          if (!routes.ListJoinable(rides, j, i, xs, ys)) continue;
          // Every x and y that joins is listed, in the order of the walks.
          std::vector<int> walkedXs;
          std::vector<int> walkedYs;
          for (const int x : Walked(city, j)) {
            for (const int y : Walked(city, i)) {
              if (!joins[x][y]) continue;
              if (!Holds(walkedXs, x)) walkedXs.push_back(x);
              if (!Holds(walkedYs, y)) walkedYs.push_back(y);
            }
          }
          std::vector<int> listedXs = xs;
          std::erase_if(listedXs, [&](int x) { return !Holds(walkedXs, x); });
          std::vector<int> listedYs = ys;
          std::erase_if(listedYs, [&](int y) { return !Holds(walkedYs, y); });
          std::vector<int> yOrder;
          for (const int y : Walked(city, i)) {
            if (Holds(walkedYs, y)) yOrder.push_back(y);
          }
          EXPECT_EQ(listedXs, walkedXs) << pair;
          EXPECT_EQ(listedYs, yOrder) << pair;
          toldApart += xs.empty() ? 1 : 0;
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
  // The cities hold both answers, so the checks above are not empty.
  EXPECT_GT(joined, 0);
  EXPECT_GT(toldApart, 0);
}

// The meeting pairs listed are those a walk round both rings finds at one stop, in its order.
TEST(RingReachTest, ListsTheMeetingsTheWalksFind) {
  const TravelSettings travel;
  std::vector<RingMeeting> listed;
  for (int seed = 1; seed <= 16; ++seed) {
    const CityModel city = SeededCity(seed);
    const SearchIndex index = BuildSearchIndex(city);
    const SearchPrimitives routes(city, travel, &index);
    for (int j = 1; j <= city.routeStopCount; ++j) {
      for (int i = 1; i <= city.routeStopCount; ++i) {
        if (!routes.ListMeetings(j, i, listed)) continue;
        std::vector<std::pair<int, int>> walked;  // (y, x)
        for (const int y : Walked(city, i)) {
          for (const int x : Walked(city, j)) {
            if (SameStop(city, x, y)) walked.emplace_back(y, x);
          }
        }
        std::vector<std::pair<int, int>> got;
        for (const RingMeeting& m : listed) got.emplace_back(m.y, m.x);
        ASSERT_EQ(got, walked) << "seed " << seed << " rings of " << j << " and " << i;
      }
    }
  }
}

}  // namespace
}  // namespace qv
