/*
 * Checks both directions between stop names and records: finding the run of route stops that carry
 * a name, and turning a name into a reference. The search tests use sorted in-memory tables and
 * also pin down which records are read, because reading a name that could not be loaded ends the
 * program. The reference tests work on files: a name is sought among the core stops, then among
 * the names already known, and is otherwise appended to the name file. The list in memory and the
 * file must stay in step, since a reference is a position in both.
 */
#include "database/stop_names.h"

#include <gtest/gtest.h>

#include "database/file_names.h"
#include "database/model_access.h"
#include "database/record_codec.h"
#include "database_fixture.h"

namespace qv {
namespace {

// A route-stop table with one record per name, in the order given (sorted by the caller);
// records whose name repeats the one before share its stop, as a run does.
CityModel TableOf(const std::vector<std::string>& names) {
  CityModel model;
  model.otherStopNames.fileCode = io::kOk;
  int count = 0;
  for (const std::string& name : names) {
    std::vector<StopName>& known = model.otherStopNames.names;
    // Just the last name is compared, so repeats must stand next to each other. For "a", "b", "b"
    // the records get the indexes 1, 2, 2.
    if (known.empty() || known.back() != name) known.emplace_back(name);
    RouteStop& stop = model.routeStops[++count];
    stop.SetRef({1, static_cast<std::int16_t>(known.size())});
    stop.routeText = std::to_string(count);
  }
  SetRouteStopCount(model, count);
  return model;
}

TEST(FindStopRunTest, FindsTheFirstRecordOfTheMatchingRun) {
  struct Case {
    std::vector<std::string> table;
    std::string name;
    bool exact;
    bool found;
    int index;  // checked when found
  };
  // With several equal records the index must be that of the first, so "b" in a, b, b, b, c gives
  // 2. Without exact matching the start of a name is enough: "park" finds "park street" at 5,
  // though the same search with exact set finds nothing.
  const Case cases[] = {
      {{"b"}, "b", true, true, 1},
      {{"b"}, "a", true, false, 0},
      {{"b"}, "c", true, false, 0},
      {{"a", "c"}, "a", true, true, 1},
      {{"a", "c"}, "c", true, true, 2},
      {{"a", "c"}, "b", true, false, 0},
      {{"a", "c"}, "d", true, false, 0},
      {{"a", "b", "b", "b", "c"}, "b", true, true, 2},
      {{"a", "b", "b", "b", "c"}, "c", true, true, 5},
      {{"a", "b", "b", "b", "c"}, "bb", true, false, 0},
      {{"central", "harvard", "harvard", "kendall", "park street", "park street"},
       "park",
       false,
       true,
       5},
      {{"central", "harvard", "harvard", "kendall", "park street", "park street"},
       "har",
       false,
       true,
       2},
      {{"central", "harvard", "harvard", "kendall", "park street", "park street"},
       "park",
       true,
       false,
       0},
      {{"central", "harvard", "kendall"}, std::string(30, 'k') + "more", false, false, 0},
  };
  // One recorder serves all the cases, so the check after the loop covers the errors of every
  // search.
  RecordingMessages messages;
  for (const Case& c : cases) {
    const CityModel model = TableOf(c.table);
    const StopRun run = FindStopRun(model, c.name, c.exact, messages);
    SCOPED_TRACE("looking for \"" + c.name + "\" among " + std::to_string(c.table.size()));
    EXPECT_EQ(run.found, c.found);
    if (c.found) {
      EXPECT_EQ(run.index, c.index);
    }
  }
  EXPECT_TRUE(messages.nameFileErrors.empty());
  // An empty table has no record to probe and must simply give not found.
  EXPECT_FALSE(FindStopRun(CityModel(), "a", true, messages).found);
}

// Which records a search probes shows when their names cannot be read: the name file
// failed, so probing a non-core record reports the error and ends the program.
TEST(FindStopRunTest, ProbesOneRecordOnceAndTwoRecordsFirstThenSecond) {
  struct Case {
    std::vector<std::string> table;
    int unreadable;  // the record whose name cannot be read
    std::string name;
    bool probed;
  };
  // With "b" and "d", looking for "a" or "b" is settled by the first record, so an unreadable
  // second one does no harm. Looking for "c" has to go on to the second record, and that read ends
  // the program.
  const Case cases[] = {
      {{"b"}, 1, "a", true},      {{"b", "d"}, 2, "a", false}, {{"b", "d"}, 2, "c", true},
      {{"b", "d"}, 1, "z", true}, {{"b", "d"}, 2, "b", false},
  };
  for (const Case& c : cases) {
    CityModel model = TableOf(c.table);
    // The readable record is a core stop; the other points past the names that were read.
    model.general.lineCount = 1;
    // One core stop is enough, because a table of at most two records has at most one readable
    // name.
    model.general.lineStopCount[1] = 1;
    for (int k = 1; k <= model.routeStopCount; ++k) {
      if (k != c.unreadable) {
        model.coreStopNames[1][1] = c.table[static_cast<std::size_t>(k - 1)];
        model.routeStops[k].SetRef({1, 1});
      } else {
        model.routeStops[k].SetRef({2, 9});
      }
    }
    model.otherStopNames.fileCode = io::kAccessDenied;
    RecordingMessages messages;
    // An empty result means that the search finished without ending the program.
    std::optional<ProgramStop> stop = StopOf([&] { FindStopRun(model, c.name, true, messages); });
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stop.has_value(), c.probed);
    if (c.probed) {
      EXPECT_EQ(stop->exitCode, kExitFatal);
      EXPECT_EQ(messages.nameFileErrors, std::vector<int>{io::kAccessDenied});
    }
  }
}

class ResolveStopRefTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    model = CityBuilder()
                .Line("red", {"alewife", "park street"})
                .Line("green", {"park street", "kenmore"})
                .Build(".tr2");
  }
  std::vector<std::uint8_t> Record(std::string_view name) {
    std::vector<std::uint8_t> bytes(StopName::kBytes);
    Encode(StopName(name), bytes);
    return bytes;
  }
};

TEST_F(ResolveStopRefTest, FindsTheFirstCoreStopOnAnotherLine) {
  EXPECT_EQ(ResolveStopRef(model, files, "park street", 0), (StopRef{1, 2}));
  EXPECT_EQ(ResolveStopRef(model, files, "park street", 1), (StopRef{2, 1}));
  EXPECT_FALSE(files.Exists("cramdon.tr2"));
}

TEST_F(ResolveStopRefTest, AppendsANewNameToTheNameFileAndFindsAKnownOne) {
  ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());
  EXPECT_EQ(ResolveStopRef(model, files, "harvard", 0), (StopRef{3, 1}));
  EXPECT_EQ(ResolveStopRef(model, files, "kenmore", 2), (StopRef{3, 2}));
  // Asking again returns the first reference; the comparison below would show a third record if
  // the name had been appended twice.
  EXPECT_EQ(ResolveStopRef(model, files, "harvard", 0), (StopRef{3, 1}));
  std::vector<std::uint8_t> expected = Record("harvard");
  std::vector<std::uint8_t> second = Record("kenmore");
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(FileBytes("cramdon.tr2"), expected);
  EXPECT_EQ(model.otherStopNames.names, (std::vector<StopName>{"harvard", "kenmore"}));
}

TEST_F(ResolveStopRefTest, ReadsTheFileWhenTheLoadCouldNotAndStopsWhenItStillCannot) {
  // This stands for a load that failed. The file does not exist yet either, so reading it again
  // fails with the same code.
  model.otherStopNames.fileCode = io::kFileNotFound;
  std::optional<ProgramStop> stop = StopOf([&] { ResolveStopRef(model, files, "harvard", 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->report, "Runtime error 2 on file cramdon.tr2");

  PutBytes("CRAMDON.TR2", Record("porter"));
  EXPECT_EQ(ResolveStopRef(model, files, "porter", 0), (StopRef{3, 1}));
  // "harvard" gets index 2 because "porter" was read from the file first. Two records of 31 bytes
  // make the 62 below.
  EXPECT_EQ(ResolveStopRef(model, files, "harvard", 0), (StopRef{3, 2}));
  EXPECT_EQ(FileBytes("cramdon.tr2").size(), 62u);
}

TEST_F(ResolveStopRefTest, AFileCutInsideARecordIsFilledBeforeAppending) {
  std::vector<std::uint8_t> bytes = Record("porter");
  // Twenty bytes hold the length and 19 characters, so "porter" can still be read whole. The load
  // returns true for this cut file and false once the file is made of full records.
  bytes.resize(20);
  PutBytes("cramdon.tr2", bytes);
  EXPECT_TRUE(LoadOtherStopNames(model, files, "cramdon.tr2"));
  EXPECT_EQ(model.otherStopNames.names, std::vector<StopName>{"porter"});

  // The cut record has to be filled to 31 bytes first. Appended at byte 20, the new name would not
  // start on a record boundary, and the reload below would not find it.
  EXPECT_EQ(ResolveStopRef(model, files, "harvard", 0), (StopRef{3, 2}));
  CityModel reloaded;
  EXPECT_FALSE(LoadOtherStopNames(reloaded, files, "cramdon.tr2"));
  EXPECT_EQ(reloaded.otherStopNames.names, (std::vector<StopName>{"porter", "harvard"}));
}

TEST_F(ResolveStopRefTest, AnAppendThatFailsIsARunTimeStop) {
  // The file exists and the load counts as good, so the injected write fault is what stops the
  // call.
  ASSERT_TRUE(files.CreateIfMissing("cramdon.tr2").ok());
  model.otherStopNames.fileCode = io::kOk;
  files.InjectWriteFault("cramdon.tr2", WriteStage::kWrite, io::kDiskFull);
  std::optional<ProgramStop> stop = StopOf([&] { ResolveStopRef(model, files, "harvard", 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->report, "Runtime error 101 on file cramdon.tr2");
  // A name whose append failed must not stay in memory, or later references would point to a
  // record the file does not have.
  EXPECT_TRUE(model.otherStopNames.names.empty());
}

}  // namespace
}  // namespace qv
