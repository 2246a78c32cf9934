// The core lines menu, its lists and the core line editor on a city built in code.

#include "manager/core_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/model_access.h"
#include "manager_fixture.h"

namespace qv {
namespace {

// The values are the places of the items in their menus, counted from 1. Pick turns the difference
// of two of them into arrow presses, so their order must follow the menus on the screen.
enum CoreItem { kEditLine = 1, kAddLine, kDeleteLine, kNearStops, kNoTurn, kHideCount, kExit };
enum EditorItem { kAddStop = 1, kEditStop, kInsert, kDelete, kOptions, kExitEditor };
enum OptionItem { kCarSigns = 1, kDirection, kColours, kExpress, kLineName, kExitOptions };

CityBuilder TwoLines() {
  CityBuilder city;
  city.Line("Red Line", {"alewife", "harvard", "park street"})
      .Line("Green Line", {"lechmere", "park street"})
      .Route("5", {{"harvard", 1}, {"elm", 2}});
  return city;
}

// A manager on a scripted keyboard. A test queues its whole key sequence first, through the calls
// that return the fixture or on the platform itself, and then calls Run once.
struct Core : ManagerFixture {
  explicit Core(const CityBuilder& builder = TwoLines()) : ManagerFixture(builder) {
    builder.WriteFiles(platform.Files(), system.Extension());
    platform.Files().CreateIfMissing("cramdon.tr1");
    ui.managerActive = true;
    ui.input.quitUnwinds = true;
  }
  // Moves a menu from `from` to `to` and chooses.
  Core& Pick(int from, int to) {
    // `from` has to be the item highlighted at that moment, since the menus move by single steps;
    // a wrong value chooses another item. Pick(1, 4) sends three Downs and Enter, Pick(14, 8) six
    // Ups and Enter.
    for (; from < to; ++from) platform.Ext(scan::kDown);
    for (; from > to; --from) platform.Ext(scan::kUp);
    platform.Key(key::kEnter);
    return *this;
  }
  // From the core menu into the editor of `line`, its menu at `item`.
  Core& EditorItem(int line, int item) {
    Pick(1, kEditLine).Pick(1, line).Pick(1, item);
    return *this;
  }
  Core& Type(std::string_view text) {
    // Adds the Enter that ends a field. Text already in the field is not cleared, so a test that
    // replaces a title or a name sends backspaces first.
    platform.Text(std::string(text) + "\r");
    return *this;
  }
  bool Run() {
    // True when the menu returned by itself, false when the keys ran out while something still
    // waited for one. Tests use false on purpose: the screen, the message and the help topic are
    // then those of the moment of waiting.
    return Returns([&] { RunCoreMenu(context); });
  }
  std::vector<std::string> Stops(int line) const {
    std::vector<std::string> names;
    for (int k = 1; k <= city.general.lineStopCount[line]; ++k) {
      names.push_back(city.coreStopNames[line][k].str());
    }
    return names;
  }
};

TEST(CoreMenuTest, TheMenuShowsTheCoreAndLeavingWritesTheWorkFiles) {
  CityBuilder city = TwoLines();
  city.NearPair("harvard", "alewife");
  city.general().hideCoreStopCount = true;
  Core shown(city);
  EXPECT_FALSE(shown.Run());
  EXPECT_EQ(shown.Text(6, 9, 12), "II. The Core");
  EXPECT_EQ(shown.Text(26, 9, 7), " Subway");
  EXPECT_EQ(shown.Text(57, 10, 8), "[Subway]");
  EXPECT_EQ(shown.Text(56, 16, 22), " Hide \"number stops\"  ");
  EXPECT_EQ(shown.ui.cells.Char(54, 14), 251);
  EXPECT_EQ(shown.ui.cells.Char(54, 16), 251);
  EXPECT_EQ(shown.ui.helpTopic, 9);

  Core left;
  left.platform.Key(key::kEscape);
  EXPECT_TRUE(left.Run());
  // Leaving writes the general file even when nothing was edited; an untouched city gets no subway
  // or ralph file.
  EXPECT_TRUE(left.platform.Files().Exists("general.out"));
  EXPECT_FALSE(left.platform.Files().Exists("subway.out"));
  EXPECT_FALSE(left.platform.Files().Exists("ralph.out"));
}

TEST(CoreMenuTest, AddLineTakesBothTitlesAsTyped) {
  Core f;
  f.Pick(1, kAddLine).Type("  Orange Line ").Type("Orange");
  f.platform.Key(key::kEscape);
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.city.general.lineCount, 3);
  EXPECT_EQ(f.city.general.lineTitle[3], "Orange Line");
  EXPECT_EQ(f.city.general.lineShortTitle[3], "Orange");
  for (int k = 1; k <= f.city.routeStopCount; ++k) {
    if (RouteStopName(f.city, k) == "elm") {
      // A route stop off the core holds the line count plus one: 3 with two lines, 4 now that
      // there are three. The route stops therefore change with the number of lines, and ralph.out
      // has to be written too.
      EXPECT_EQ(f.city.routeStops[k].stopLine, 4);  // off the core
    }
  }
  EXPECT_TRUE(f.platform.Files().Exists("ralph.out"));

  Core cancelled;
  // A blank short title drops the whole line, including the full title already entered.
  cancelled.Pick(1, kAddLine).Type("Orange Line").Type("   ");
  cancelled.platform.Key(key::kEscape);
  EXPECT_TRUE(cancelled.Run());
  EXPECT_EQ(cancelled.city.general.lineCount, 2);

  CityBuilder full;
  for (int k = 1; k <= kMaxLines; ++k)
    full.Line("l" + std::to_string(k), {"s" + std::to_string(k)});
  Core refused(full);
  refused.Pick(1, kAddLine);
  EXPECT_FALSE(refused.Run());
  EXPECT_EQ(refused.Message(), "10 lines full");
}

TEST(CoreMenuTest, DeleteLineAsksAndHandsTheRouteStopsOver) {
  Core f;
  f.Pick(1, kDeleteLine).Pick(1, 1);
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Text(21, 5, 16), "Choose Core Line");
  EXPECT_EQ(f.Text(6, 9, 10), "Green Line");  // the list again, line 1 highlighted
  EXPECT_EQ(f.city.general.lineCount, 1);
  EXPECT_EQ(f.city.routeStops[1].stopLine, 2);  // "harvard" is off the core now
  EXPECT_FALSE(f.city.routeStops[1].isCore);

  Core saved;
  saved.Pick(1, kDeleteLine).Pick(1, 2);
  saved.platform.Key('y').Key(key::kEscape).Key(key::kEscape);
  EXPECT_TRUE(saved.Run());
  EXPECT_TRUE(saved.platform.Files().Exists("subway.out"));
  EXPECT_TRUE(saved.platform.Files().Exists("direct.out"));
  EXPECT_TRUE(saved.platform.Files().Exists("ralph.out"));

  Core kept;
  kept.Pick(1, kDeleteLine).Pick(1, 2);
  kept.platform.Key('n').Key(key::kEscape).Key(key::kEscape);
  EXPECT_TRUE(kept.Run());
  EXPECT_EQ(kept.city.general.lineCount, 2);
  EXPECT_FALSE(kept.platform.Files().Exists("subway.out"));

  CityBuilder none;
  Core empty(none);
  empty.Pick(1, kEditLine);
  EXPECT_FALSE(empty.Run());
  EXPECT_EQ(empty.Message(), "No lines yet");
}

TEST(CoreMenuTest, NearStopsArePairsOfTwoNames) {
  Core f;
  f.Pick(1, kNearStops);
  f.platform.Key(key::kEnter);  // New
  f.Type("Harvard").Type("Alewife");
  f.platform.Key(key::kEnter);     // New
  f.Type("park street").Type("");  // not stored
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.city.general.nearStops[1], "harvard");
  // Pair k takes slots 2k - 1 and 2k, so the first pair is in 1 and 2. The second pair would start
  // in slot 3, which stays empty because its second name was blank.
  EXPECT_EQ(f.city.general.nearStops[2], "alewife");
  EXPECT_EQ(f.city.general.nearStops[3], "");
  EXPECT_EQ(f.Text(3, 13, 40), "harvard                        - alewife");
  EXPECT_EQ(f.city.nearPairCount, 1);

  CityBuilder full = TwoLines();
  for (int k = 1; k <= kMaxNearPairs; ++k) full.NearPair("a" + std::to_string(k), "b");
  Core refused(full);
  refused.Pick(1, kNearStops);
  refused.platform.Key(key::kEnter);
  EXPECT_FALSE(refused.Run());
  EXPECT_EQ(refused.Message(), "Full to 10");

  CityBuilder two = TwoLines();
  two.NearPair("a", "b").NearPair("c", "d");
  Core deleted(two);
  // Item 1 of the list is New, so item 2 is the first pair. After its deletion the pair "c" and
  // "d" moves from slots 3 and 4 to 1 and 2, leaving no gap.
  deleted.Pick(1, kNearStops).Pick(1, 2);
  deleted.platform.Key('y');
  EXPECT_FALSE(deleted.Run());
  EXPECT_EQ(deleted.city.general.nearStops[1], "c");
  EXPECT_EQ(deleted.city.general.nearStops[3], "");
}

TEST(CoreMenuTest, NoTurnStopsUpToFive) {
  CityBuilder city = TwoLines();
  city.NoTurn("harvard").NoTurn("alewife");
  Core f(city);
  f.Pick(1, kNoTurn).Pick(1, 3);  // the last stop
  f.platform.Key('y');
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.city.general.noTurnStops[2], "");
  // The highlight moved up to "harvard".
  EXPECT_EQ(f.Text(4, 14, 7), "harvard");
  EXPECT_EQ(f.ui.cells.Attr(4, 14), 0x70);

  Core added;
  added.Pick(1, kNoTurn);
  added.platform.Key(key::kEnter);
  added.Type("Park Street");
  EXPECT_FALSE(added.Run());
  EXPECT_EQ(added.city.general.noTurnStops[1], "park street");

  CityBuilder full = TwoLines();
  for (int k = 1; k <= kNoTurnStops; ++k) full.NoTurn("n" + std::to_string(k));
  Core refused(full);
  refused.Pick(1, kNoTurn);
  refused.platform.Key(key::kEnter);
  EXPECT_FALSE(refused.Run());
  EXPECT_EQ(refused.Message(), "Full to 5");
}

TEST(CoreMenuTest, HideStopCountAsks) {
  struct Case {
    std::uint8_t answer;
    bool before;
    bool after;
  };
  // 'y' and 'n' start from the opposite value so that the change shows. Escape starts from true,
  // which tells it apart from 'n': both close the question, but 'n' clears the flag.
  for (const Case& c :
       {Case{'y', false, true}, Case{'n', true, false}, Case{key::kEscape, true, true}}) {
    CityBuilder city = TwoLines();
    city.general().hideCoreStopCount = c.before;
    Core f(city);
    f.Pick(1, kHideCount);
    f.platform.Key(c.answer);
    EXPECT_FALSE(f.Run());
    EXPECT_EQ(f.city.general.hideCoreStopCount, c.after) << c.answer;
  }
}

// Each task of the core menu, the line editor and the line options waits for the operator
// under its own help topic.
TEST(CoreMenuTest, EachTaskWaitsUnderItsHelpTopic) {
  struct Case {
    const char* what;
    std::function<void(Core&)> keys;
    int topic;
  };
  // These build the key sequences for the three menu levels. `chosen` is captured by value because
  // the returned function runs after the helper's call has ended.
  auto item = [](int chosen) { return [chosen](Core& f) { f.Pick(1, chosen); }; };
  auto editor = [](int chosen) { return [chosen](Core& f) { f.EditorItem(1, chosen); }; };
  auto option = [](int chosen) {
    return [chosen](Core& f) { f.EditorItem(1, kOptions).Pick(1, chosen); };
  };
  const Case kCases[] = {
      {"the menu", [](Core&) {}, 9},        {"edit line", item(kEditLine), 14},
      {"add line", item(kAddLine), 38},     {"delete line", item(kDeleteLine), 39},
      {"near stops", item(kNearStops), 11}, {"no turn", item(kNoTurn), 12},
      {"hide count", item(kHideCount), 9},  {"add stop", editor(kAddStop), 15},
      {"edit stop", editor(kEditStop), 16}, {"insert", editor(kInsert), 17},
      {"delete", editor(kDelete), 18},      {"options", editor(kOptions), 19},
      {"car signs", option(kCarSigns), 20}, {"direction", option(kDirection), 21},
      {"colours", option(kColours), 22},    {"express", option(kExpress), 23},
      {"line name", option(kLineName), 24},
  };
  for (const Case& c : kCases) {
    Core f;
    c.keys(f);
    // The keys stop inside the task, so the topic read next is the one it waits under; hiding the
    // count keeps topic 9 of the menu.
    EXPECT_FALSE(f.Run()) << c.what;
    EXPECT_EQ(f.ui.helpTopic, c.topic) << c.what;
  }
}

TEST(CoreLineEditorTest, StopTasksAndTheirRefusals) {
  struct Case {
    const char* what;
    int item;
    std::string keys;
    // Null when the task ends normally; otherwise the refusal that is still on the screen when the
    // keys run out.
    const char* message;
    std::vector<std::string> stops;
  };
  // Adding repeats until an empty name or Escape; inserting and deleting take one stop. In the
  // insert case with bad numbers the rejected text stays in the field, so the keys rub it out: one
  // \b each for 0 and 9, two for "ab". The 2 that follows puts "davis" before "harvard".
  const Case kCases[] = {
      {"add", kAddStop, "Porter\r\r", nullptr, {"alewife", "harvard", "park street", "porter"}},
      {"add until an empty name",
       kAddStop,
       "Porter\rDavis\rAlewife\r \x1b",  // a duplicate is said, then the next is asked
       nullptr,
       {"alewife", "harvard", "park street", "porter", "davis"}},
      {"add a duplicate",
       kAddStop,
       "Harvard\r",
       "Duplicate",
       {"alewife", "harvard", "park street"}},
      {"insert before 1",
       kInsert,
       "1\rDavis\r",
       nullptr,
       {"davis", "alewife", "harvard", "park street"}},
      {"insert asks again for 0, 9 and letters",
       kInsert,
       "0\r\b9\r\bab\r\b\b2\rDavis\r",
       nullptr,
       {"alewife", "davis", "harvard", "park street"}},
      {"insert, Escape at the number",
       kInsert,
       "\x1b",
       nullptr,
       {"alewife", "harvard", "park street"}},
      {"delete", kDelete, "2\ry", nullptr, {"alewife", "park street"}},
      {"delete answered no", kDelete, "2\rn", nullptr, {"alewife", "harvard", "park street"}},
      {"edit with route stops",
       kEditStop,
       "",
       "Must use insert/add/delete",
       {"alewife", "harvard", "park street"}},
  };
  for (const Case& c : kCases) {
    Core f;
    f.EditorItem(1, c.item);
    f.platform.Text(c.keys);
    // A finished task returns to the editor with its own item still highlighted, hence the Pick
    // from c.item. The two Escapes then leave the line list and the core menu.
    if (!c.message) f.Pick(c.item, kExitEditor).platform.Key(key::kEscape).Key(key::kEscape);
    EXPECT_EQ(f.Run(), c.message == nullptr) << c.what;
    if (c.message) {
      EXPECT_EQ(f.Message(), c.message) << c.what;
    }
    EXPECT_EQ(f.Stops(1), c.stops) << c.what;
  }
}

TEST(CoreLineEditorTest, EditRenamesWithoutRouteStopsAndAClickPicksTheStop) {
  // No route is built here, since with route stops the editor refuses to rename.
  CityBuilder city;
  city.Line("Red Line", {"alewife", "harvard", "park street"});
  Core f(city);
  f.EditorItem(1, kEditStop);
  f.platform.Click(10, 5);  // stop 3
  // The field opens with the old name: "park street" has 11 characters.
  for (int k = 0; k < 11; ++k) f.platform.Key(key::kBackspace);
  f.Type("Downtown");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Stops(1), (std::vector<std::string>{"alewife", "harvard", "downtown"}));
  EXPECT_EQ(f.Text(2, 5, 13), " 3 downtown  ");

  CityBuilder full;
  std::vector<std::string> stops;
  for (int k = 1; k <= kMaxLineStops; ++k) stops.push_back("s" + std::to_string(k));
  full.Line("Long", stops);
  Core refused(full);
  refused.EditorItem(1, kInsert);
  EXPECT_FALSE(refused.Run());
  EXPECT_EQ(refused.Message(), "33 stops Max already");
}

TEST(CoreLineEditorTest, RangesAreSortedAndKeepTheirCapitals) {
  Core f;
  f.EditorItem(1, kOptions).Pick(1, kCarSigns);
  f.platform.Key(key::kEnter);  // New
  f.Type("1").Type("3").Type("Ashmont");
  f.platform.Key(key::kEnter);  // New
  f.Type("3").Type("2").Type("Braintree");
  EXPECT_FALSE(f.Run());
  const auto& signs = f.city.lineOptions[1].carSigns;
  // Sorting goes by how many stops the ends are apart, not by order of entry: 3 to 2 is 1 apart, 1
  // to 3 is 2 apart. The ends keep the order in which they were typed, because it gives the
  // reading direction.
  EXPECT_EQ(signs[1], (RangeTitle{3, 2, "Braintree"}));  // the shorter range first
  EXPECT_EQ(signs[2], (RangeTitle{1, 3, "Ashmont"}));
  EXPECT_EQ(f.Text(1, 13, 31), "park street                   \xb3");
  EXPECT_EQ(f.Text(63, 13, 9), "Braintree");

  // The header says which way the range reads while its title is asked.
  Core reading;
  reading.EditorItem(1, kOptions).Pick(1, kDirection);
  reading.platform.Key(key::kEnter);
  reading.Type("2").Type("2");
  EXPECT_FALSE(reading.Run());
  EXPECT_EQ(reading.Text(25, 22, 31), "Car direction         (Read up)");
  EXPECT_EQ(reading.Text(25, 25, 24), "Title for Car direction:");
  EXPECT_EQ(reading.ui.coreStopPickLine, 0);

  // A full sign title fits on the prompt row: the screen stays put, no label is left cut
  // by the stop list's heading, and the field goes once the title is taken.
  Core sign;
  sign.EditorItem(1, kOptions).Pick(1, kCarSigns);
  sign.platform.Key(key::kEnter);
  sign.Type("1").Type("3");
  sign.platform.Text("ABCDEFGHIJKLMNOPQR");
  EXPECT_FALSE(sign.Run());
  EXPECT_NE(sign.Text(1, 1, 71).find(" Core: Edit Red Line"), std::string::npos);
  EXPECT_EQ(sign.Text(25, 25, 19), "Title for Car SIGN:");
  // The title has 18 characters and the field starts at column 62, so it fills columns 62 to 79
  // and leaves column 80 blank.
  EXPECT_EQ(sign.Text(62, 25, 19), "ABCDEFGHIJKLMNOPQR ");
  EXPECT_EQ(RectText(sign.ui.cells, 1, 1, 80, 25).find("cape=Exit"), std::string::npos);
  Core signed_;
  signed_.EditorItem(1, kOptions).Pick(1, kCarSigns);
  signed_.platform.Key(key::kEnter);
  signed_.Type("1").Type("3").Type("ABCDEFGHIJKLMNOPQR");
  EXPECT_FALSE(signed_.Run());
  EXPECT_EQ(signed_.city.lineOptions[1].carSigns[1], (RangeTitle{1, 3, "ABCDEFGHIJKLMNOPQR"}));
  EXPECT_EQ(signed_.Text(1, 25, 80), std::string(80, ' '));

  CityBuilder seven = TwoLines();
  Core full(seven);
  // Filled in the model directly: 7 ranges, the limit for a line, so New is refused at once.
  for (int k = 1; k <= kRangesPerLine; ++k) full.city.lineOptions[1].carDirections[k] = {1, 2, "x"};
  full.EditorItem(1, kOptions).Pick(1, kDirection);
  full.platform.Key(key::kEnter);
  EXPECT_FALSE(full.Run());
  EXPECT_EQ(full.Message(), "Full to 7");
}

TEST(CoreLineEditorTest, ColourExpressAndShortTitle) {
  Core f;
  // The colour list opens on the line's present colour, White at item 14. Light Blue is item 8 and
  // is stored as 9, one more than its place.
  f.EditorItem(1, kOptions).Pick(1, kColours).Pick(14, 8);  // " Light Blue   ", from White
  f.Pick(kColours, kExpress).Type("2");
  f.Pick(kExpress, kLineName);
  // Rubs out the 8 characters of "Red Line", the title the field opens with.
  for (int k = 0; k < 8; ++k) f.platform.Key(key::kBackspace);
  f.Type("Red Sox");
  f.Pick(kLineName, kExitOptions).Pick(kOptions, kExitEditor);
  f.platform.Key(key::kEscape).Key(key::kEscape);  // the line list, the core menu
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.city.general.lineColour[1], 9);
  EXPECT_TRUE(f.city.lineOptions[1].expressStop[2]);
  EXPECT_EQ(f.city.general.lineShortTitle[1], "Red Sox");
  EXPECT_TRUE(f.platform.Files().Exists("subway.out"));
}

}  // namespace
}  // namespace qv
