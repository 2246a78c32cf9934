/*
 * Drives ReadStopNames with scripted keys and reads back the tidied names, the names kept for the
 * next entry, and the screen. Entry joins an engine on a small city to a RecordingHost; a test
 * queues its input in the fake platform first and then calls Read(), which uses that input up.
 * When the script runs out while a key is awaited, ScriptExhausted is thrown, and some tests
 * expect it so that they can inspect the screen at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/city_engine.h"
#include "engine/recording_host.h"
#include "engine/stop_field.h"
#include "support/screen_text.h"

namespace qv {
namespace {

// Davis and porter are a near pair for the same-place test, so a test that wants an ordinary
// search must not pair these two.
CityBuilder City() {
  CityBuilder builder;
  builder.Line("Red", {"alewife", "davis", "porter", "harvard"}).NearPair("davis", "porter");
  return builder;
}

struct Entry {
  Entry() : Entry(City()) {}
  explicit Entry(const CityBuilder& builder) : f(builder) {}

  void Read() { ReadStopNames(f.engine, host); }
  std::string Start() const { return f.engine.it.queryStart.str(); }
  std::string Dest() const { return f.engine.it.queryDest.str(); }

  CityEngine f;
  RecordingHost host;
};

TEST(ReadStopNamesTest, TypedNamesAreTidiedAndRewritten) {
  struct Case {
    const char* start;
    const char* dest;
    const char* searchedStart;
    const char* searchedDest;
  };
  // "O'Brien's Corner" loses only the apostrophe after the O, while "'Round Pond" keeps its
  // leading one; a leading "the " goes from either field.
  static const Case kCases[] = {
      {"  Alewife ", "HARVARD", "alewife", "harvard"},
      {"The Mall", "O'Brien's Corner", "mall", "obrien's corner"},
      {"'Round Pond", "the end", "'round pond", "end"},
      {"Davis Square", "Davis Square", "davis square", "davis"},  // only the destination
  };
  for (const Case& c : kCases) {
    Entry e;
    e.f.platform.Text(c.start).Key(key::kEnter).Text(c.dest).Key(key::kEnter);
    e.Read();
    EXPECT_EQ(e.Start(), c.searchedStart) << c.start;
    EXPECT_EQ(e.Dest(), c.searchedDest) << c.dest;
    EXPECT_EQ(e.f.engine.directions.typedStart, c.searchedStart);
    EXPECT_EQ(e.f.engine.directions.typedDest, c.searchedDest);
    // Expected also for "mall" and "obrien's corner", which City() does not add, so the flag does
    // not prove that both names are stops.
    EXPECT_TRUE(e.f.engine.it.routeFound);
  }
}

TEST(ReadStopNamesTest, HereEmptiesTheField) {
  Entry e;
  e.f.platform.Text("here").Key(key::kEnter).Text("davis").Key(key::kEnter);
  e.Read();
  EXPECT_EQ(e.Start(), "");
  EXPECT_EQ(e.Dest(), "davis");
}

TEST(ReadStopNamesTest, TheFieldsOpenWithTheLastNamesAndOnlyTheEditedOneIsHighlighted) {
  Entry e;
  e.f.engine.directions.typedStart = "alewife";
  e.f.engine.directions.typedDest = "harvard";
  // Enter keeps "alewife" and moves on, so the destination is the field being edited when the
  // script ends.
  e.f.platform.Key(key::kEnter);
  EXPECT_THROW(e.Read(), ScriptExhausted);  // waiting in the destination field

  EXPECT_EQ(ScreenText(e.f.ui.cells, 6, 24, 46), "Where starting: alewife                       ");
  EXPECT_EQ(ScreenText(e.f.ui.cells, 6, 25, 46), "   Where going: harvard                       ");
  EXPECT_EQ(CellsNotInAttr(e.f.ui.cells, 6, 24, 53, 24, 0x0F), "");
  // The label fills 16 cells, columns 6 to 21, so the text and the cursor start at column 22; the
  // highlight covers 30 cells, up to column 51.
  EXPECT_EQ(CellsNotInAttr(e.f.ui.cells, 6, 25, 21, 25, 0x0F), "");
  EXPECT_EQ(CellsNotInAttr(e.f.ui.cells, 22, 25, 51, 25, 0x70), "");
  EXPECT_EQ(e.f.ui.console.AbsoluteColumn(), 22);
  EXPECT_EQ(e.f.ui.console.AbsoluteRow(), 25);
}

TEST(ReadStopNamesTest, TabGoesToTheDestinationAndThenBackToTheStart) {
  Entry e;
  // Tab still lets "b" be entered, but the start is then asked again, where "c" replaces the "a"
  // left there.
  e.f.platform.Text("a").Key(key::kTab).Text("b").Key(key::kEnter).Text("c").Key(key::kEnter);
  e.f.platform.Key(key::kEnter);  // the destination field comes again after the start
  e.Read();
  EXPECT_EQ(e.Start(), "c");
  EXPECT_EQ(e.Dest(), "b");
  EXPECT_TRUE(e.f.platform.ScriptDone());
}

TEST(ReadStopNamesTest, UpInTheDestinationGoesBackToTheStart) {
  Entry e;
  e.f.platform.Text("a").Key(key::kEnter).Text("b").Ext(scan::kUp).Text("c").Key(key::kEnter);
  e.f.platform.Key(key::kEnter);
  e.Read();
  EXPECT_EQ(e.Start(), "c");
  EXPECT_EQ(e.Dest(), "b");
}

TEST(ReadStopNamesTest, AltGWithBothNamesSearchesAtOnce) {
  Entry e;
  e.f.engine.directions.typedStart = "alewife";
  e.f.engine.directions.typedDest = "harvard";
  e.f.platform.Ext(scan::kAltG);
  e.Read();
  EXPECT_EQ(e.Start(), "alewife");
  EXPECT_EQ(e.Dest(), "harvard");
}

TEST(ReadStopNamesTest, AltGWithANameMissingAsksTheStartAgain) {
  Entry e;
  e.f.engine.directions.typedStart = "alewife";
  // With no destination kept, Alt-G cannot search: Enter confirms "alewife" at the second asking,
  // and "porter" fills the gap.
  e.f.platform.Ext(scan::kAltG).Key(key::kEnter).Text("porter").Key(key::kEnter);
  e.Read();
  EXPECT_EQ(e.Start(), "alewife");
  EXPECT_EQ(e.Dest(), "porter");
  EXPECT_TRUE(e.f.platform.ScriptDone());
}

TEST(ReadStopNamesTest, ReverseSwapsTheNamesAndSearches) {
  Entry e;
  e.f.engine.directions.typedStart = "alewife";
  e.f.engine.directions.typedDest = "harvard";
  // PgUp reaches the host's menu, whose answer alone causes the swap; no Enter is needed
  // afterwards.
  e.host.menuAction = [] { return MainMenuResult{MainMenuChoice::kReverse, {}}; };
  e.f.platform.Ext(scan::kPgUp);
  e.Read();
  EXPECT_EQ(e.Start(), "harvard");
  EXPECT_EQ(e.Dest(), "alewife");
  EXPECT_EQ(e.f.engine.directions.typedStart, "harvard");
  EXPECT_EQ(e.f.engine.directions.typedDest, "alewife");
}

TEST(ReadStopNamesTest, EqualOrNearNamesAreTheSamePlace) {
  for (const char* dest : {"davis", "porter"}) {
    Entry e;
    e.f.platform.Text("Davis").Key(key::kEnter).Text(dest).Key(key::kEnter);
    // The same-place message waits for a key, which this script lacks, so the throw leaves the
    // message on the screen.
    EXPECT_THROW(e.Read(), ScriptExhausted) << dest;
    EXPECT_EQ(ScreenText(e.f.ui.cells, 27, 11, 19), "Stops At Same Place") << dest;
    EXPECT_EQ(ScreenText(e.f.ui.cells, 1, 25, 6), "davis ") << dest;
    EXPECT_FALSE(e.f.engine.it.routeFound) << dest;
  }
  Entry e;
  // The extra 'x' answers the message, which lets Read() return.
  e.f.platform.Text("davis").Key(key::kEnter).Text("davis").Key(key::kEnter).Key('x');
  e.Read();
  EXPECT_TRUE(e.f.engine.it.sameShown);
  EXPECT_EQ(e.f.engine.directions.driverMode, 0);
}

TEST(ReadStopNamesTest, AnUndefinedSystemDrawsItsSidebarOnceTheStartIsEntered) {
  CityBuilder builder;
  builder.general().coreName = "";
  builder.general().otherName = "";
  Entry e(builder);
  e.f.engine.flags.sidebarPending = true;
  e.f.platform.Text("a").Key(key::kEnter);
  // Only the start is entered, so the sidebar must have been drawn before the wait in the
  // destination field.
  EXPECT_THROW(e.Read(), ScriptExhausted);
  EXPECT_EQ(ScreenText(e.f.ui.cells, 65, 7, 15), " PgUp Database ");
  EXPECT_FALSE(e.f.engine.flags.sidebarPending);
}

}  // namespace
}  // namespace qv
