// The other routes editor on a city built in code: its actions, their refusals and what
// they leave in the tables and the work files.

#include "manager/route_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/file_names.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "database/route_table.h"
#include "manager_fixture.h"

namespace qv {
namespace {

// The values are the positions in the editor's menu, counted from 1. Choose turns their
// differences into key presses, so the order here must match the screen.
enum Item { kAdd = 1, kEdit, kDelete, kPlaceAdjust, kDayNight, kWeekday, kLimited, kLeave };

// Two routes with five stop records in all, four on route 5 and one on route 9; several tests
// count on these numbers. Alewife and harvard are also stops of the red line, so they are core
// stops, while the rest belong to the buses alone.
CityBuilder BusCity() {
  CityBuilder city;
  city.Line("red", {"alewife", "harvard", "park street"})
      .Route("5", {{"alewife", 1}, {"elm street", 2}, {"oak", 3}, {"pine", 4}})
      .Route("9", {{"harvard", 10}});
  return city;
}

// Queues a whole editing session, then runs the editor over it. The calls must come in the order
// in which the editor will ask, because nothing is read until Run. The city's files are written to
// the data directory first. With quitUnwinds set, Alt-X leaves through a normal return with
// quitRequested set.
struct Editor : ManagerFixture {
  explicit Editor(const CityBuilder& builder = BusCity()) : ManagerFixture(builder) {
    builder.WriteFiles(platform.Files(), system.Extension());
    platform.Files().CreateIfMissing("cramdon.tr1");
    ui.managerActive = true;
    ui.input.quitUnwinds = true;
  }
  // Starts the editor on a route; the menu is then at Add.
  Editor& Route(std::string_view text) {
    platform.Text(std::string(text) + "\r");
    return *this;
  }
  // Presses just the keys from the item chosen last to the new one, relying on the menu to stay
  // where it was. After Delete, 3, choosing Leave, 8, takes five Downs. The position is kept in
  // `at`, so arrow keys queued directly for the menu would put it out of step.
  Editor& Choose(int item) {
    for (; at < item; ++at) platform.Ext(scan::kDown);
    for (; at > item; --at) platform.Ext(scan::kUp);
    platform.Key(key::kEnter);
    return *this;
  }
  // Replaces an offered text of up to three characters.
  Editor& Replace(std::string_view text) {
    for (int k = 0; k < 3; ++k) platform.Key(key::kBackspace);
    platform.Text(std::string(text) + "\r");
    return *this;
  }
  // True when the editor returned, false when it was still waiting for input at the end of the
  // script.
  bool Run() {
    return Returns([&] { RunRouteEditor(context, state); });
  }
  // Gives each stop as name@place in list order, for example "elm street@2", so one comparison
  // covers the names, the places and the order.
  std::vector<std::string> Stops(std::string_view route) const {
    std::vector<std::string> names;
    for (int k : RouteStopList(city, route)) {
      names.push_back(RouteStopName(city, k).str() + "@" +
                      std::to_string(city.routeStops[k].place));
    }
    return names;
  }
  // The menu item the script has reached, as opposed to anything read from the editor.
  int at = kAdd;
};

// Each item of the editor's menu waits for the operator under its own help topic.
TEST(RouteEditorTest, EachItemWaitsUnderItsHelpTopic) {
  const std::pair<int, int> kTopics[] = {{kAdd, 32},         {kEdit, 33},     {kDelete, 34},
                                         {kPlaceAdjust, 35}, {kDayNight, 45}, {kWeekday, 46},
                                         {kLimited, 36}};
  for (const auto& [item, topic] : kTopics) {
    Editor f;
    f.Route("5").Choose(item);
    EXPECT_FALSE(f.Run()) << item;
    EXPECT_EQ(f.ui.helpTopic, topic) << item;
  }
  // With a route typed and no item chosen, the editor waits at its menu under topic 31.
  Editor menu;
  menu.Route("5");
  EXPECT_FALSE(menu.Run());
  EXPECT_EQ(menu.ui.helpTopic, 31);
}

TEST(RouteEditorTest, ANewRouteIsShownAsNewAndGetsItsRecordWithItsFirstStop) {
  Editor typed;
  typed.Route("c7");
  EXPECT_FALSE(typed.Run());
  // The number is turned to upper case, and the day settings of a new route are already shown,
  // although the next checks find no record for it yet.
  EXPECT_EQ(typed.Text(2, 1, 49), "[  Route Number: C7     Night Route (All Days)   ");
  EXPECT_EQ(typed.Text(55, 10, 14), "Edit Route: C7");
  EXPECT_EQ(FindOtherRoute(typed.city, "C7"), 0);

  Editor added;
  added.Route("c7").Choose(kAdd);
  added.platform.Text("  The O'Neil St. \r");  // stored as typed names are searched
  added.platform.Key(key::kEnter);             // the offered place, 1
  added.platform.Key(key::kEnter);             // an empty name ends the adding
  added.Choose(kLeave);
  EXPECT_TRUE(added.Run());
  // The typed name loses its outer blanks, the article, the apostrophe and the point, and "St." is
  // written out as street.
  EXPECT_EQ(added.Stops("C7"), std::vector<std::string>{"oneil street@1"});
  const int route = FindOtherRoute(added.city, "C7");
  ASSERT_NE(route, 0);
  EXPECT_EQ(added.city.otherRoutes[route].dayCode, kDayAndNight);
  EXPECT_EQ(added.city.otherRoutes[route].weekendCode, kNewRouteWeekendCode);
  // The city's two routes and the new one make three records in the work file.
  EXPECT_EQ(added.FileBytes("alice.out").size(), 3 * OtherRoute::kBytes);
  EXPECT_TRUE(added.state.routesChanged);
  const int k = RouteStopList(added.city, "C7").front();
  // A lone stop has no other stop on its route, so its link leads back to itself. The record after
  // it must hold the sentinel, which marks the end of the table and has to move up whenever a stop
  // is added.
  EXPECT_EQ(added.city.routeStops[k].prevSameRoute, k);
  EXPECT_EQ(added.city.routeStops[k + 1].stopLine, kSentinelStopLine);

  // Typed and left without a stop: no record stays behind.
  Editor left;
  left.Route("44").Choose(kDayNight);
  left.platform.Key('y');
  left.Choose(kLeave);
  EXPECT_TRUE(left.Run());
  EXPECT_EQ(FindOtherRoute(left.city, "44"), 0);
  // Back to the two routes of the city: the day setting alone does not keep a route alive.
  EXPECT_EQ(left.city.otherRouteCount, 2);
}

// A stop put on a taken place pushes that stop and the later ones up by one; a place beyond them
// moves nothing.
TEST(RouteEditorTest, AddPlacesTheStopAmongTheOthers) {
  struct Case {
    const char* what;
    std::string place;
    std::vector<std::string> stops;
    bool added;  // the next name is asked, and an empty one ends the adding
  };
  // Adding at 3 moves oak from 3 to 4 and pine from 4 to 5, while 9 leaves all four alone. A
  // number outside 1 to 255 is asked again with the refused digits still in the field, so the
  // script erases them first: one backspace after 0, three after 256.
  const Case kCases[] = {
      {"at 3", "3", {"alewife@1", "elm street@2", "maple@3", "oak@4", "pine@5"}, true},
      {"beyond every stop", "9", {"alewife@1", "elm street@2", "oak@3", "pine@4", "maple@9"}, true},
      {"0 asked again, then 2",
       "0\r\b2",
       {"alewife@1", "maple@2", "elm street@3", "oak@4", "pine@5"},
       true},
      {"256 asked again, then 255",
       "256\r\b\b\b255",
       {"alewife@1", "elm street@2", "oak@3", "pine@4", "maple@255"},
       true},
      {"letters drop the stop", "ab", {"alewife@1", "elm street@2", "oak@3", "pine@4"}, false},
  };
  for (const Case& c : kCases) {
    Editor f;
    f.Route("5").Choose(kAdd);
    f.platform.Text("Maple\r");
    f.Replace(c.place);
    if (c.added) f.platform.Key(key::kEnter);
    f.Choose(kLeave);
    EXPECT_TRUE(f.Run()) << c.what;
    EXPECT_EQ(f.Stops("5"), c.stops) << c.what;
  }
}

// Add asks for one stop after another, each in the list before the next is asked, until an
// empty name or Escape.
TEST(RouteEditorTest, AddTakesStopAfterStopUntilAnEmptyName) {
  // A bare Return is the empty name, and \x1b is Escape.
  const std::string ends[] = {"\r", "\x1b"};
  for (const std::string& end : ends) {
    Editor f;
    f.Route("7").Choose(kAdd);
    // The first Return after a name enters it and the second accepts the offered place, which runs
    // 1, 2, 3 on a new route.
    f.platform.Text("Maple\r\r").Text("Birch\r\r").Text("Cedar\r\r").Text(end);
    f.Choose(kLeave);
    EXPECT_TRUE(f.Run());
    EXPECT_EQ(f.Stops("7"), (std::vector<std::string>{"maple@1", "birch@2", "cedar@3"}));
  }
  Editor shown;
  shown.Route("7").Choose(kAdd);
  shown.platform.Text("Maple\r\r").Text("Birch\r\r");
  EXPECT_FALSE(shown.Run());
  // The list begins on row 4, so stop n is on row n + 3 and birch, the second, is on row 5. It is
  // there while the next name is being asked.
  EXPECT_EQ(shown.Text(2, 5, 9), "2. birch ");
  EXPECT_EQ(shown.Text(2, 23, 14), "Name of stop: ");
}

TEST(RouteEditorTest, TheOfferedPlaceFollowsTheHighest) {
  Editor f;
  f.Route("5").Choose(kAdd);
  f.platform.Text("maple\r");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(2, 23, 11), "For maple: ");
  // The highest place on route 5 is 4, so 5 is offered.
  EXPECT_EQ(f.Text(2, 24, 20), "Bus Place? (1-255) 5");
}

// Each case fills one table up to its limit before the run, then tries to add one more record to
// it.
TEST(RouteEditorTest, LimitsAreRefusedWithTheirMessages) {
  struct Case {
    const char* what;
    std::function<void(CityModel&)> fill;
    const char* route;
    const char* message;
  };
  const Case kCases[] = {
      {"1500 records", [](CityModel& c) { SetRouteStopCount(c, kMaxRouteStops); }, "5",
       "Too many records (1500)"},
      {"17 stops",
       [](CityModel& c) {
         // Route 5 has four stops, and thirteen copies of one of its records make 17. The copies
         // take places 21 to 33, clear of the existing 1 to 4. The count goes up after each copy,
         // so n is the next free record every time round.
         for (int k = 1; k <= 13; ++k) {
           const int n = c.routeStopCount + 1;
           c.routeStops[n] = c.routeStops[1];
           c.routeStops[n].place = static_cast<std::uint8_t>(20 + k);
           SetRouteStopCount(c, n);
         }
       },
       "5", "Full 17 stops this route"},
      {"a new route with 600 routes", [](CityModel& c) { c.otherRouteCount = kMaxOtherRoutes; },
       "77", "Too many routes (600)"},
  };
  for (const Case& c : kCases) {
    Editor f;
    c.fill(f.city);
    f.Route(c.route);
    // Only the existing route gets as far as the menu. With the route table full, the new number
    // 77 is refused as soon as it is typed.
    if (std::string_view(c.route) == "5") f.Choose(kAdd);
    EXPECT_FALSE(f.Run()) << c.what;
    EXPECT_EQ(f.Message(), c.message) << c.what;
  }
}

// Deleted stop records carry XXX as their route, so a route of that name could not be told from
// them. Typing it ends the editor and adds nothing.
TEST(RouteEditorTest, TheDeletionMarkIsNoRouteNumber) {
  Editor f;
  f.Route("xxx");
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.city.otherRouteCount, 2);
}

TEST(RouteEditorTest, DeleteMarksTheRecordAndLeavePurgesIt) {
  Editor f;
  f.Route("5").Choose(kDelete);
  f.platform.Text("2\r").Key('y');
  f.Choose(kLeave);
  EXPECT_TRUE(f.Run());
  // Deleting does not close the gap: oak and pine keep places 3 and 4.
  EXPECT_EQ(f.Stops("5"), (std::vector<std::string>{"alewife@1", "oak@3", "pine@4"}));
  // One of the five records is gone, from the table as well as from the file. The file holds the
  // counted records alone, without the sentinel.
  EXPECT_EQ(f.city.routeStopCount, 4);
  EXPECT_EQ(f.FileBytes("ralph.out").size(), 4 * RouteStop::kBytes);
  for (int k = 1; k <= f.city.routeStopCount; ++k) EXPECT_NE(f.city.routeStops[k].routeText, "XXX");

  // The stop to delete is named after the answer while the question is asked.
  Editor asking;
  asking.Route("5").Choose(kDelete);
  asking.platform.Text("2\r");
  EXPECT_FALSE(asking.Run());
  // The answer stays on row 23 with the stop's name behind it, so the operator sees what will go
  // before pressing y; row 24 stays blank.
  EXPECT_EQ(asking.Text(2, 23, 35), "Stop Index# to delete: 2 elm street");
  EXPECT_EQ(asking.Text(1, 24, 52), std::string(52, ' '));

  // Nothing changed: nothing is rewritten.
  Editor unchanged;
  // Without a deletion there is nothing to purge, so leaving must neither write the work file nor
  // set the changed flag.
  unchanged.Route("5").Choose(kLeave);
  EXPECT_TRUE(unchanged.Run());
  EXPECT_FALSE(unchanged.platform.Files().Exists("ralph.out"));
  EXPECT_FALSE(unchanged.state.routesChanged);
}

// An alias goes with the last stop of its name; one whose stop another route or a line
// still has stays.
TEST(RouteEditorTest, AliasesGoWithTheLastStopOfTheirName) {
  CityBuilder city = BusCity();
  // The first argument is the alias and the second the stop it stands for. Each alias tests one
  // outcome: oak is on no other route, pine is also on route 6, and alewife is on the red line.
  city.AliasFor("acorn", "oak").AliasFor("fir", "pine").AliasFor("the wife", "alewife");
  city.Route("6", {{"pine", 1}});
  Editor f(city);
  f.Route("5").Choose(kDelete);
  f.platform.Text("3\r").Key('y');  // oak
  f.Choose(kDelete);
  // The index counts positions in the list, not places. With oak gone, pine is third although its
  // place is still 4.
  f.platform.Text("3\r").Key('y');  // pine, also on route 6, now third
  f.Choose(kDelete);
  f.platform.Text("1\r").Key('y');  // alewife, a core stop
  f.Choose(kLeave);
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.Stops("5"), std::vector<std::string>{"elm street@2"});
  // Only acorn has gone, with the last oak. The other two have moved up to fill records 1 and 2.
  ASSERT_EQ(f.city.aliasCount, 2);
  EXPECT_EQ(f.city.aliases[1].aliasName, "fir");
  EXPECT_EQ(f.city.aliases[2].aliasName, "the wife");
  EXPECT_EQ(f.FileBytes("norton.out").size(), 2 * Alias::kBytes);
}

TEST(RouteEditorTest, AClickOnAListedStopAnswersItsIndex) {
  Editor f;
  f.Route("5").Choose(kDelete);
  f.platform.Click(10, 6);  // stop 3 on row 6
  f.platform.Key('y');
  f.Choose(kLeave);
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.Stops("5"), (std::vector<std::string>{"alewife@1", "elm street@2", "pine@4"}));
}

// The shift applies to the chosen stop and the ones after it, and a refused shift must leave all
// of them unchanged.
TEST(RouteEditorTest, PlaceAdjustShiftsTheLaterStopsOrRefuses) {
  struct Case {
    const char* what;
    std::string keys;
    const char* message;
    std::vector<std::string> stops;
  };
  // The keys are the stop's index, then i or d, then the amount. Up from 2 by 5 turns places 2, 3,
  // 4 into 7, 8, 9 and leaves the first stop at 1. Taking 1 from oak's 3 would give 2, which elm
  // street has, and taking 1 from alewife's 1 would give 0. The last two cases end without a
  // message and without a change.
  const Case kCases[] = {
      {"up from 2 by 5", "2\ri5\r", nullptr, {"alewife@1", "elm street@7", "oak@8", "pine@9"}},
      {"down onto the stop before",
       "3\rd1\r",
       "Cannot decrement this",
       {"alewife@1", "elm street@2", "oak@3", "pine@4"}},
      {"below 1",
       "1\rd1\r",
       "cannot adjust this",
       {"alewife@1", "elm street@2", "oak@3", "pine@4"}},
      {"another key", "1\rx", nullptr, {"alewife@1", "elm street@2", "oak@3", "pine@4"}},
      {"21", "1\ri21\r", nullptr, {"alewife@1", "elm street@2", "oak@3", "pine@4"}},
  };
  for (const Case& c : kCases) {
    Editor f;
    f.Route("5").Choose(kPlaceAdjust);
    f.platform.Text(c.keys);
    // A refusal waits for a key under its message, so the script stops there and Run is false. The
    // other cases go on to Leave and return.
    if (!c.message) f.Choose(kLeave);
    EXPECT_EQ(f.Run(), c.message == nullptr) << c.what;
    if (c.message) {
      EXPECT_EQ(f.Message(), c.message) << c.what;
    }
    EXPECT_EQ(f.Stops("5"), c.stops) << c.what;
  }
}

TEST(RouteEditorTest, LimitedSetsTheRangeAndEscapeClearsIt) {
  Editor f;
  f.Route("5").Choose(kLimited);
  // The higher end is typed first on purpose: the heading still reads 2 to 4, so the order of the
  // answers does not matter.
  f.platform.Text("4\r2\r");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(50, 1, 16), " Limited: 2 to 4");
  std::vector<bool> inRange;
  for (int k : RouteStopList(f.city, "5")) inRange.push_back(f.city.routeStops[k].inRange);
  // Both ends belong to the range, so the stops at 2, 3 and 4 are marked and the one at 1 is not.
  EXPECT_EQ(inRange, (std::vector<bool>{false, true, true, true}));

  Editor cleared;
  cleared.Route("5").Choose(kLimited);
  // The menu still stands on Limited, so Enter alone chooses it again.
  cleared.platform.Text("4\r2\r").Key(key::kEnter).Key(key::kEscape);  // again, Escape to clear
  EXPECT_FALSE(cleared.Run());
  for (int k : RouteStopList(cleared.city, "5")) EXPECT_FALSE(cleared.city.routeStops[k].inRange);
  // The whole heading row is searched, so the range may not linger at any column.
  EXPECT_EQ(cleared.Text(1, 1, 80).find("mited"), std::string::npos);
  EXPECT_TRUE(cleared.state.routesChanged);
}

// One y to each question turns the route from day and night on all days to day only on weekdays.
TEST(RouteEditorTest, DayAndWeekdaySettingsGoToTheRouteRecord) {
  Editor f;
  f.Route("5").Choose(kDayNight);
  f.platform.Key('y');
  f.Choose(kWeekday);
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  const OtherRoute& route = f.city.otherRoutes[FindOtherRoute(f.city, "5")];
  EXPECT_EQ(route.dayCode, kDayOnly);
  EXPECT_EQ(route.weekendCode, kWeekdaysOnly);
  EXPECT_EQ(f.Text(2, 1, 48), "[  Route Number: 5     Day Route Only (Weekdays)");
  EXPECT_EQ(f.ui.cells.Attr(24, 1), 0x70);
  // Adding a stop or setting a range raises this flag; the two settings kept in the route's own
  // record do not.
  EXPECT_FALSE(f.state.routesChanged);
}

TEST(RouteEditorTest, EditRenamesAndReplacesAStop) {
  Editor f;
  f.Route("5").Choose(kEdit);
  f.platform.Text("4\r");
  // Four backspaces erase the offered "pine", the name of the fourth stop.
  for (int k = 0; k < 4; ++k) f.platform.Key(key::kBackspace);
  f.platform.Text("The Harvard\r");  // a core stop now, found as typed names are
  f.Replace("1").Choose(kLeave);
  EXPECT_TRUE(f.Run());
  // The edited stop moves from place 4 to 1, and the three others go up by one: alewife to 2, elm
  // street to 3, oak to 4.
  EXPECT_EQ(f.Stops("5"),
            (std::vector<std::string>{"harvard@1", "alewife@2", "elm street@3", "oak@4"}));
  const int k = RouteStopList(f.city, "5").front();
  EXPECT_TRUE(f.city.routeStops[k].isCore);
  // Harvard is the second stop of the first line, hence {1, 2}. The name was typed with an article
  // and capitals and must still match the core stop.
  EXPECT_EQ(f.city.routeStops[k].ref(), (StopRef{1, 2}));
}

// Alt-X in the editor asks about saving before it returns. The answer is left in the state, so the
// manager can use it without asking again, and quitRequested stays set for the callers to unwind.
TEST(RouteEditorTest, AltXAsksTheSaveQuestionHere) {
  struct Case {
    char answer;
    bool purged;
  };
  for (const Case& c : {Case{'n', false}, Case{'y', true}}) {
    Editor f;
    f.Route("5").Choose(kDelete);
    f.platform.Text("1\r").Key('y');
    f.platform.Ext(scan::kAltX);
    f.platform.Key(c.answer);
    EXPECT_TRUE(f.Run()) << c.answer;
    EXPECT_TRUE(f.state.saveAsked);
    EXPECT_EQ(f.state.saveAnswer, c.answer == 'y');
    EXPECT_TRUE(f.ui.input.quitRequested);
    // After n the marked record is left unpurged and no work file is written; after y the purge
    // writes one.
    EXPECT_EQ(f.platform.Files().Exists("ralph.out"), c.purged) << c.answer;
  }
}

TEST(RouteEditorTest, ALongRouteIsShownEighteenStopsAPage) {
  std::vector<StopAtPlace> stops;
  // Starting from 100 gives every name three digits, s101 to s120, so the names sort in the same
  // order as their places.
  for (int k = 1; k <= 20; ++k) stops.push_back({"s" + std::to_string(100 + k), k});
  CityBuilder city = BusCity();
  city.Route("L", stops);
  Editor f(city);
  f.Route("L");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(2, 23, 17), "Press any key....");
  // Eighteen stops fill rows 4 to 21, and the rest wait for a key.
  EXPECT_EQ(f.Text(2, 21, 8), "18. s118");

  Editor next(city);
  next.Route("L").platform.Key(' ');
  EXPECT_FALSE(next.Run());
  EXPECT_EQ(next.Text(2, 4, 8), "19. s119");
  EXPECT_EQ(next.Text(2, 5, 8), "20. s120");
  // The second page holds two stops, and the row below them must be blank: the first page may not
  // show through.
  EXPECT_EQ(next.Text(2, 6, 8), "        ");
}

}  // namespace
}  // namespace qv
