/*
 * Checks the writers that put each table of the city model into its .out work file, and the savers
 * built on them. A table of injected faults runs each writer through a failing create, write or
 * close and compares the message, whether the program ends, and that no failed file stays behind.
 * The other tests compare written bytes with the table images and follow deleted route stops
 * through purge, sort and relinking. The transfer cache is held to a stricter rule: a failed save
 * leaves the old file.
 */
#include "database/work_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/model_access.h"
#include "database/record_codec.h"
#include "database/route_order.h"
#include "database/table_images.h"
#include "database_fixture.h"

namespace qv {
namespace {

using Writer = std::function<void(CityModel&, FileSystem&, DatabaseMessages&)>;

// One injected fault and its outcome: the writer to run, the file, stage and code of the fault,
// the message expected, and whether the program must end.
struct WriterCase {
  const char* writer;
  const char* faultyFile;
  WriteStage stage;
  int code;
  const char* message;
  bool ends;
};

// GoogleTest finds this function by its argument type and uses it to describe a case that fails.
// The stage's value is the index into the array, so the texts must stay in the order of
// WriteStage.
void PrintTo(const WriterCase& c, std::ostream* out) {
  const char* stages[] = {"none", "create", "write", "close"};
  *out << c.writer << ": " << c.faultyFile << " fails at " << stages[static_cast<int>(c.stage)]
       << " with " << c.code;
}

// Wraps each writer in one signature so that the table can name it by text. A name that matches
// none of the tests falls through to WriteRoutesWork, so a new writer needs its own branch here.
Writer WriterNamed(std::string_view name) {
  if (name == "WriteCoreLinesWork") {
    return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteCoreLinesWork(m, f, d); };
  }
  if (name == "WriteGeneralWork") {
    return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteGeneralWork(m, f, d); };
  }
  if (name == "WriteRouteStopsWork") {
    return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteRouteStopsWork(m, f, d); };
  }
  if (name == "WriteLineOptionsWork") {
    return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteLineOptionsWork(m, f, d); };
  }
  if (name == "WriteAliasesWork") {
    return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteAliasesWork(m, f, 2, d); };
  }
  return [](CityModel& m, FileSystem& f, DatabaseMessages& d) { WriteRoutesWork(m, f, d); };
}

class WriterOutcomeTest : public DatabaseFixture,
                          public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterOutcomeTest, ShowsItsMessageEndsWhereItMustAndKeepsNoFailedWorkFile) {
  const WriterCase& c = GetParam();
  model = StandardModel();
  // The file has to exist beforehand, or its absence at the end would not show that the failed
  // writer removed it.
  PutBytes(c.faultyFile, {1, 2, 3});  // an earlier edit's work file
  files.InjectWriteFault(c.faultyFile, c.stage, c.code);

  // StopOf hands back the stop when the writer ends the program, and nothing when the writer
  // returns.
  std::optional<ProgramStop> stop = StopOf([&] { WriterNamed(c.writer)(model, files, messages); });

  EXPECT_EQ(stop.has_value(), c.ends);
  // The message goes to one channel only: fatal when the program ends, shown when it goes on.
  if (c.ends) {
    EXPECT_EQ(stop->exitCode, kExitFatal);
    EXPECT_EQ(messages.fatal, std::vector<std::string>{c.message});
    EXPECT_TRUE(messages.shown.empty());
  } else {
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    EXPECT_TRUE(messages.fatal.empty());
  }
  EXPECT_FALSE(files.Exists(c.faultyFile));
}

constexpr WriteStage kCreate = WriteStage::kCreate;
constexpr WriteStage kWrite = WriteStage::kWrite;
constexpr WriteStage kClose = WriteStage::kClose;
constexpr int kFull = io::kDiskFull;
constexpr int kFault = io::kWriteFault;

// The same fault has different outcomes by writer. A failed create ends the program for the route
// stops and the routes only, and a failed close for the route stops only. A failed write ends it
// for each writer but the aliases, which also report a full disk with their ordinary message. The
// texts differ in wording and in capitals, and both are compared exactly.
const WriterCase kWriterCases[] = {
    {"WriteCoreLinesWork", "subway.out", kCreate, io::kAccessDenied, "Could not update disk",
     false},
    {"WriteCoreLinesWork", "subway.out", kWrite, kFull, "Out of disk space", true},
    {"WriteCoreLinesWork", "subway.out", kWrite, kFault, "Could not update disk", true},
    {"WriteCoreLinesWork", "subway.out", kClose, kFault, "Could not update disk", false},
    {"WriteCoreLinesWork", "direct.out", kCreate, io::kAccessDenied, "Could not update disk",
     false},
    {"WriteCoreLinesWork", "direct.out", kWrite, kFull, "Out of disk space", true},
    {"WriteCoreLinesWork", "direct.out", kClose, kFault, "Could not update disk", false},
    {"WriteGeneralWork", "general.out", kCreate, io::kAccessDenied, "could not access disk", false},
    {"WriteGeneralWork", "general.out", kWrite, kFull, "Out of disk space", true},
    {"WriteGeneralWork", "general.out", kWrite, kFault, "could not access disk", true},
    {"WriteGeneralWork", "general.out", kClose, kFault, "Could not update disk", false},
    {"WriteRouteStopsWork", "ralph.out", kCreate, io::kAccessDenied, "Could not update disk", true},
    {"WriteRouteStopsWork", "ralph.out", kWrite, kFull, "Out of disk space", true},
    {"WriteRouteStopsWork", "ralph.out", kWrite, kFault, "Could not update disk", true},
    {"WriteRouteStopsWork", "ralph.out", kClose, kFault, "Could not update disk", true},
    {"WriteLineOptionsWork", "direct.out", kCreate, io::kAccessDenied, "Could not update disk",
     false},
    {"WriteLineOptionsWork", "direct.out", kWrite, kFull, "Out of disk space", true},
    {"WriteLineOptionsWork", "direct.out", kWrite, kFault, "Could not update disk", true},
    {"WriteLineOptionsWork", "direct.out", kClose, kFault, "Could not update disk", false},
    {"WriteAliasesWork", "norton.out", kCreate, io::kAccessDenied, "Could not update disk", false},
    {"WriteAliasesWork", "norton.out", kWrite, kFull, "Could not update disk", false},
    {"WriteAliasesWork", "norton.out", kWrite, kFault, "Could not update disk", false},
    {"WriteAliasesWork", "norton.out", kClose, kFault, "Could not update disk", false},
    {"WriteRoutesWork", "alice.out", kCreate, io::kAccessDenied, "could not update", true},
    {"WriteRoutesWork", "alice.out", kWrite, kFull, "Out of disk space", true},
    {"WriteRoutesWork", "alice.out", kWrite, kFault, "could not update", true},
    {"WriteRoutesWork", "alice.out", kClose, kFault, "Could not update disk", false},
};

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriterOutcomeTest, ::testing::ValuesIn(kWriterCases));

using WorkFilesTest = DatabaseFixture;

TEST_F(WorkFilesTest, CoreLinesRecomputeTheExpressFlagsAndStopWhenTheStopFileFails) {
  model = StandardModel();
  // The stored flags are set wrong on purpose. A line counts as express only with at least two
  // express stops, and the writer has to work that out from the stops.
  model.lineOptions[1].hasExpress = false;  // two express stops
  model.lineOptions[2].hasExpress = true;   // none
  model.lineOptions[3].expressStop[5] = true;
  model.lineOptions[3].hasExpress = true;  // one only
  ASSERT_TRUE(WriteCoreLinesWork(model, files, messages));
  EXPECT_EQ(FileBytes("subway.out"), CoreStopNamesImage(model));
  const std::vector<std::uint8_t> direct = FileBytes("direct.out");
  ASSERT_EQ(direct.size(), 4970u);
  EXPECT_EQ(direct[0], 1);
  EXPECT_EQ(direct[497], 0);
  EXPECT_EQ(direct[2 * 497], 0);

  // The file of the first call is erased, so that finding one afterwards could only mean the
  // second call wrote it.
  files.Erase("direct.out");
  // The stop names are written first, and when that fails the line options are not started.
  files.InjectWriteFault("subway.out", WriteStage::kClose, io::kWriteFault);
  EXPECT_FALSE(WriteCoreLinesWork(model, files, messages));
  EXPECT_FALSE(files.Exists("direct.out"));
}

TEST_F(WorkFilesTest, EachWriterWritesItsTableWhole) {
  model = StandardModel();
  ASSERT_TRUE(WriteGeneralWork(model, files, messages));
  ASSERT_TRUE(WriteRouteStopsWork(model, files, messages));
  ASSERT_TRUE(WriteAliasesWork(model, files, 1, messages));
  ASSERT_TRUE(WriteRoutesWork(model, files, messages));
  EXPECT_EQ(FileBytes("general.out"), GeneralImage(model));
  // The standard city has 8 route stops and 3 other routes, and the files hold just those records
  // with nothing after them.
  EXPECT_EQ(FileBytes("ralph.out").size(), 8u * RouteStop::kBytes);
  EXPECT_EQ(FileBytes("norton.out"), AliasesImage(model, 1));
  EXPECT_EQ(FileBytes("alice.out").size(), 3u * OtherRoute::kBytes);
  EXPECT_TRUE(messages.shown.empty());
}

// The route stops a "ralph" image holds, as a table of its own.
CityModel FromRalphImage(const CityModel& like, const std::vector<std::uint8_t>& bytes) {
  // The copy supplies the core lines and names that the records refer to. Its own route stops are
  // cleared first, so that none of them can pass for a record read from the bytes.
  CityModel read = like;
  read.routeStops = {};
  // DecodeRecords returns how many records it read, and that becomes the table's count.
  SetRouteStopCount(read, DecodeRecords(bytes, read.routeStops.first(kMaxRouteStops)));
  return read;
}

TEST_F(WorkFilesTest, PurgingDropsDeletedRecordsAndWritesTheRest) {
  model = StandardModel();
  // The route text XXX marks a record as deleted.
  model.routeStops[2].routeText = "XXX";
  model.routeStops[5].routeText = "XXX";
  PurgeRouteStops(model, files, messages);
  // Two of the 8 records go, which leaves 6 and puts the sentinel in slot 7.
  EXPECT_EQ(model.routeStopCount, 6);
  EXPECT_EQ(model.routeStops[7].stopLine, kSentinelStopLine);
  EXPECT_EQ(FileBytes("ralph.out"), RouteStopsImage(model));
  // The second, empty status clears the first one when the purge is done.
  EXPECT_EQ(messages.statuses,
            (std::vector<std::string>{"   Updating internal files please wait..[blink]..", ""}));

  PurgeRouteStops(model, files, messages);  // nothing left to drop
  EXPECT_EQ(model.routeStopCount, 6);
  // With all the records deleted the purge still writes the file, which is then empty, not
  // missing.
  for (int k = 1; k <= 6; ++k) model.routeStops[k].routeText = "XXX";
  PurgeRouteStops(model, files, messages);
  EXPECT_EQ(model.routeStopCount, 0);
  EXPECT_TRUE(files.Exists("ralph.out"));
  EXPECT_EQ(files.Size("ralph.out"), 0u);
}

TEST_F(WorkFilesTest, SavingTheOtherNetworkPurgesSortsRelinksAndWritesAConsistentFile) {
  model = StandardModel();
  // An edit in the route editor: a stop moved to the end of the table, another deleted.
  std::swap(model.routeStops[1], model.routeStops[model.routeStopCount]);
  model.routeStops[3].routeText = "XXX";
  // The save drops the deleted record, sorts the other 7 by name and links the rings anew. Links
  // made before the sort would point at the wrong records, as they are record numbers.
  SaveOtherNetwork(model, files, messages);

  EXPECT_EQ(model.routeStopCount, 7);
  // Starts at 2 because each name is compared with the one before it; equal names may stand side
  // by side.
  for (int k = 2; k <= model.routeStopCount; ++k) {
    EXPECT_LE(RouteStopName(model, k - 1).view(), RouteStopName(model, k).view());
  }
  EXPECT_TRUE(RouteRingsSound(model));
  EXPECT_EQ(messages.statuses, std::vector<std::string>{"   Updating files. Please wait..."});
  // The file's own rings hold: no link counts a deleted record.
  EXPECT_TRUE(RouteRingsSound(FromRalphImage(model, FileBytes("ralph.out"))));
}

TEST_F(WorkFilesTest, TheRouteWorkFilesOfTheOtherNetworkFailWithARunTimeStop) {
  model = StandardModel();
  // The fault is set under a name in capitals and still hits ralph.out, so file names are matched
  // without regard to case.
  files.InjectWriteFault("RALPH.OUT", WriteStage::kWrite, io::kDiskFull);
  std::optional<ProgramStop> stop = StopOf([&] { SaveOtherNetwork(model, files, messages); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exitCode, kExitFatal);
  // The report carries the code of the failure, 101 for a full disk here and 5 for a refused
  // create below, and gives the file name in small letters.
  EXPECT_EQ(stop->report, "Runtime error 101 on file ralph.out");
  EXPECT_FALSE(files.Exists("ralph.out"));

  // The purge writes the same file as the save and stops in the same way, here already at the
  // create.
  files.InjectWriteFault("ralph.out", WriteStage::kCreate, io::kAccessDenied);
  stop = StopOf([&] { PurgeRouteStops(model, files, messages); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->report, "Runtime error 5 on file ralph.out");
}

TEST_F(WorkFilesTest, TheTransferCacheIsReplacedWholeAndAtomically) {
  model = StandardModel();
  SaveTransferCache(model.transferCache, files, ".tr2");
  const std::vector<std::uint8_t> saved = FileBytes("three.tr2");
  ASSERT_EQ(saved.size(), 2701u);
  EXPECT_EQ(saved[0], 1);
  EXPECT_EQ(saved[1], 1);  // first leg's line
  EXPECT_EQ(saved, TransferCacheImage(model.transferCache));

  // The cache now differs from the saved one, so a save that got through would show in the file's
  // bytes.
  model.transferCache.transferCount = 2;
  files.InjectWriteFault("three.tr2", WriteStage::kCreate, io::kAccessDenied);
  // A refused create is passed over without a stop, while a write that fails after it ends the
  // program.
  EXPECT_FALSE(StopOf([&] { SaveTransferCache(model.transferCache, files, ".tr2"); }));
  files.InjectWriteFault("three.tr2", WriteStage::kWrite, io::kDiskFull);
  std::optional<ProgramStop> stop =
      StopOf([&] { SaveTransferCache(model.transferCache, files, ".tr2"); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->report, "Runtime error 101 on file three.tr2");
  // Neither failed save has touched the file: it still holds the first save whole.
  EXPECT_EQ(FileBytes("three.tr2"), saved);
}

}  // namespace
}  // namespace qv
