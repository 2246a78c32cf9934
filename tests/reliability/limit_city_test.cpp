// A city at every limit of the files: it loads without a word, answers every kind of query
// and every list shows all it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "browser/browser_screens.h"
#include "browser/route_lookup.h"
#include "browser/stop_lists.h"
#include "cli/command_mode.h"
#include "engine/city_engine.h"
#include "manager/alias_editor.h"
#include "system_files.h"

namespace qv {
namespace {

// "<prefix><n>", built by appending (g++ 12 warns wrongly about "literal" + string).
std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

constexpr int kLongRoutes = 20;  // 20 routes of 17 stops and 580 of 2: 1,500 route stops
constexpr int kRouteStopsLeft = kMaxRouteStops - kLongRoutes * kMaxRouteStopsOnRoute;
static_assert(kRouteStopsLeft == 2 * (kMaxOtherRoutes - kLongRoutes));

// Line L: "l<L> 1" .. "l<L> 33", where line L ends and line L+1 starts at "junction <L>".
std::string CoreStop(int line, int index) {
  if (index == kMaxLineStops && line < kMaxLines) return Numbered("junction ", line);
  if (index == 1 && line > 1) return Numbered("junction ", line - 1);
  return Numbered(Numbered("l", line) + " ", index);
}

// Long route R starts at stop 17 of a line and goes on through 16 stops of its own.
std::string RouteStop(int route, int k) {
  return Numbered(Numbered("r", route) + " ", k);
}

CityBuilder LimitCity() {
  CityBuilder city;
  for (int line = 1; line <= kMaxLines; ++line) {
    std::vector<std::string> stops;
    for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(CoreStop(line, index));
    city.Line(Numbered("Line ", line), stops).Express(line, {2, 9, 20, 32});
  }
  for (int pair = 1; pair <= kMaxNearPairs; ++pair) {
    city.NearPair(CoreStop(pair, 10), CoreStop(pair % kMaxLines + 1, 20));
  }
  for (int slot = 1; slot <= kNoTurnStops; ++slot) city.NoTurn(CoreStop(2 * slot, 15));
  for (int route = 1; route <= kLongRoutes; ++route) {
    std::vector<StopAtPlace> stops = {{CoreStop((route - 1) % kMaxLines + 1, 17), 0}};
    for (int k = 1; k < kMaxRouteStopsOnRoute; ++k) stops.push_back({RouteStop(route, k), 3 * k});
    city.Route(std::to_string(route), stops);
  }
  for (int route = kLongRoutes + 1; route <= kMaxOtherRoutes; ++route) {
    city.Route(std::to_string(route), {{RouteStop(route % kLongRoutes + 1, route % 16 + 1), 0},
                                       {Numbered("hub ", route % 100), 5}});
  }
  for (int alias = 1; alias <= kMaxAliases; ++alias) {
    city.AliasFor(Numbered("alias ", alias), CoreStop(alias % kMaxLines + 1, alias % 30 + 2));
  }
  return city;
}

// Seven car directions and seven car signs a line, and a full cache of three-line routes.
void FillTheRest(CityModel& city) {
  for (int line = 1; line <= kMaxLines; ++line) {
    for (int r = 1; r <= kRangesPerLine; ++r) {
      const auto start = static_cast<std::uint8_t>(4 * r - 3);
      city.lineOptions[line].carDirections[r] = {start, static_cast<std::uint8_t>(start + 3),
                                                 Numbered("towards ", r)};
      city.lineOptions[line].carSigns[r] = {static_cast<std::uint8_t>(start + 3), start,
                                            Numbered("sign ", r)};
    }
  }
  TransferCache& cache = city.transferCache;
  cache.transferCount = kMaxTransfers;
  for (int k = 1; k <= kMaxTransfers; ++k) {
    const auto line = static_cast<std::int16_t>(k % 8 + 1);
    const auto board = static_cast<std::int16_t>(k % 31 + 2);
    const auto alight = static_cast<std::int16_t>((k * 7) % 31 + 2);
    cache.entries[k] = {{line, board, kMaxLineStops},
                        {static_cast<std::int16_t>(line + 2), 1, alight},
                        {static_cast<std::int16_t>(line + 1), 1, kMaxLineStops}};
  }
}

class LimitCityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CityModel city = LimitCity().Build();
    FillTheRest(city);
    WriteCityFiles(city, f.platform.Files(), ".tr1");
    ASSERT_EQ(LoadSystemInto(f.city, f.platform.Files(), ".tr1"), std::vector<std::string>{});
  }

  BrowserCity f{CityBuilder()};
};

TEST_F(LimitCityTest, LoadsEveryTableWhole) {
  const CityModel& city = f.city;
  EXPECT_EQ(city.general.lineCount, kMaxLines);
  for (int line = 1; line <= kMaxLines; ++line) {
    EXPECT_EQ(city.general.lineStopCount[line], kMaxLineStops);
    EXPECT_EQ(city.lineOptions[line].carDirections[kRangesPerLine].title, "towards 7");
    EXPECT_EQ(city.lineOptions[line].carSigns[kRangesPerLine].title, "sign 7");
  }
  EXPECT_EQ(city.nearPairCount, kMaxNearPairs);
  EXPECT_EQ(city.general.noTurnStops[kNoTurnStops], "l10 15");
  EXPECT_EQ(city.routeStopCount, kMaxRouteStops);
  EXPECT_EQ(city.otherRouteCount, kMaxOtherRoutes);
  EXPECT_EQ(city.aliasCount, kMaxAliases);
  EXPECT_EQ(city.transferCache.transferCount, kMaxTransfers);
  EXPECT_TRUE(city.damagedFiles.empty());
}

TEST_F(LimitCityTest, AnswersEveryKindOfQuery) {
  struct Query {
    const char* kind;
    std::string start;
    std::string dest;
    std::string shown;  // a line of the directions
  };
  const Query queries[] = {
      {"one line", "l4 2", "l4 30", " 28 stops to L4 30\n"},
      {"a walk to a near stop", "l1 5", "l2 20", " 5 stops to L1 10\n"},
      {"two lines", "l1 5", "l2 25", " Take the Line 2 towards"},
      {"three lines, the cache full", "l1 5", "l3 20", " 19 stops to L3 20\n"},
      {"an alias", "alias 7", "l8 30", " 21 stops to L8 30\n"},
      {"the other network", "r1 2", "r1 16", "  14 stops to R1 16\n"},
      {"both networks", "r3 5", "l4 30", " 29 stops to L4 30\n"},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(q.kind);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandMode({"--route", q.start, q.dest, "--dir", f.dir.path()},
                                      CommandPlaces{}, out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_NE(out.str().find(q.shown), std::string::npos) << out.str();
  }
}

// The names on the page of the core list, one per row from row 14.
std::vector<std::string> CorePage(const ScreenCells& cells) {
  std::vector<std::string> names;
  for (int row = 14; row <= 23; ++row) names.push_back(TrimmedText(cells, 25, row, 31));
  return names;
}

TEST_F(LimitCityTest, EveryListShowsItsLastEntries) {
  // Paged to the end: more pages than the lists have, the last page stays.
  for (int page = 0; page < 40; ++page) f.platform.Ext(scan::kPgDn);
  EXPECT_FALSE(Returns([&] { ShowCoreStopNames(f.context, f.browser); }));
  const std::vector<std::string> corePage = CorePage(f.ui.cells);
  EXPECT_NE(std::find(corePage.begin(), corePage.end(), "l9 9"), corePage.end());

  for (int page = 0; page < 200; ++page) f.platform.Ext(scan::kPgDn);
  EXPECT_FALSE(Returns([&] { ShowOtherStopNames(f.context, f.browser); }));
  bool lastShown = false;
  for (int row = 4; row <= 23; ++row) lastShown |= TrimmedText(f.ui.cells, 3, row, 30) == "r9 9";
  EXPECT_TRUE(lastShown);

  ShowCoreLineStops(f.context, kMaxLines);
  EXPECT_EQ(ScreenText(f.ui.cells, 35, 18, 9), "33 l10 33");

  f.platform.Text("20").Key(key::kEnter);
  EXPECT_FALSE(Returns([&] { ShowRouteStops(f.context, f.browser, 21); }));
  EXPECT_EQ(TrimmedText(f.ui.cells, 11, 21, 44), "r20 16");

  // The command line's list: 321 core names (nine junctions shared), 320 of the long routes
  // and 100 hubs.
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCommandMode({"--stops", "--dir", f.dir.path()}, CommandPlaces{}, out, err), 0);
  const std::string stops = out.str();
  EXPECT_EQ(std::count(stops.begin(), stops.end(), '\n'), 741);
  EXPECT_EQ(std::count(stops.begin(), stops.end(), '\t'), 321);

  f.platform.Text("600").Key(key::kEnter);
  EXPECT_FALSE(Returns([&] { ShowRouteStops(f.context, f.browser, 21); }));
  EXPECT_EQ(TrimmedText(f.ui.cells, 11, 6, 44), "hub 0");

  // The manager's alias list, paged to its end: "alias 99" comes last in byte order.
  f.ui.managerActive = true;
  for (int page = 0; page < 20; ++page) f.platform.Ext(scan::kPgDn);
  int aliasCount = 0;
  EXPECT_FALSE(Returns([&] { EditAliases(f.context, aliasCount); }));
  bool lastAlias = false;
  for (int row = 12; row <= 23; ++row)
    lastAlias |= ScreenText(f.ui.cells, 3, row, 9) == "alias 99 ";
  EXPECT_TRUE(lastAlias) << RectText(f.ui.cells, 1, 9, 80, 23);
}

}  // namespace
}  // namespace qv
