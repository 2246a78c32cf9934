/*
 * Damages city files on disk, loads them and checks that the model in memory has been repaired and
 * the damage reported in one message. The table-driven test overwrites a few bytes of a standard
 * city per case, then runs the general ExpectSafeModel followed by the case's own check. Two
 * further tests damage several files at once and feed whole files of pseudo-random bytes through
 * the loader, where ExpectSafeModel alone decides.
 */
#include "database/validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/model_access.h"
#include "database/route_order.h"
#include "database_fixture.h"

namespace qv {
namespace {

// What every load must leave, whatever the files held: nothing a search follows leads out
// of its table.
void ExpectSafeModel(const CityModel& model) {
  const GeneralSetup& general = model.general;
  // An ASSERT leaves this helper at once but not the calling test, which goes on to its own
  // checks.
  ASSERT_LE(general.lineCount, kMaxLines);
  for (int line = 1; line <= kMaxLines; ++line) {
    EXPECT_LE(general.lineStopCount[line], kMaxLineStops);
    EXPECT_LE(general.lineColour[line], kMaxColour);
  }
  EXPECT_LE(model.transferCache.transferCount, kMaxTransfers);
  for (int k = 1; k <= model.transferCache.transferCount; ++k) {
    const TransferCacheEntry& entry = model.transferCache.entries[k];
    // Both ends of a leg must be existing core stops, whichever of the three legs it is, so one
    // bad leg is enough to make an entry unfit to keep.
    for (const TransferLeg& leg : {entry.first, entry.last, entry.middle}) {
      EXPECT_TRUE(IsCoreStopRef(model, {leg.line, leg.boardIndex})) << "cache entry " << k;
      EXPECT_TRUE(IsCoreStopRef(model, {leg.line, leg.alightIndex})) << "cache entry " << k;
    }
  }
  EXPECT_TRUE(RouteRingsSound(model));
  for (int k = 1; k <= model.routeStopCount; ++k) {
    const RouteStop& stop = model.routeStops[k];
    // Lines above lineCount hold the stops that are not core, so they are exempt here. A negative
    // line also passes this condition and is therefore still put to the check.
    if (stop.stopLine <= general.lineCount) {
      EXPECT_TRUE(IsCoreStopRef(model, stop.ref())) << "route stop " << k;
    }
    // Asked separately, because a record marked core must refer to a core stop even when its line
    // lies above lineCount.
    if (stop.isCore) {
      EXPECT_TRUE(IsCoreStopRef(model, stop.ref())) << "route stop " << k;
    }
    EXPECT_LE(stop.routeText.size(), 3u);
  }
  // The sentinel sits directly behind the last record, so with no route stops it must be in record
  // 1.
  EXPECT_EQ(model.routeStops[model.routeStopCount + 1].stopLine, kSentinelStopLine);
}

// Route stop records of the standard city, by name (it is sorted by name).
int StandardRecord(std::string_view name) {
  // Built on the first call and then kept. The kDamages table already calls this function while it
  // is being initialised, so the city cannot depend on a fixture having been set up.
  static const CityModel city = StandardModel();
  for (int k = 1; k <= city.routeStopCount; ++k) {
    if (RouteStopName(city, k) == name) return k;
  }
  // Records are numbered from 1, so 0 can stand for a name that was not found.
  return 0;
}

// The file is a plain run of equal records without a header, so record 3 starts at 2 * kBytes;
// offset then counts within the record.
std::size_t RouteStopByte(std::string_view name, std::size_t offset) {
  return RouteStop::kBytes * static_cast<std::size_t>(StandardRecord(name) - 1) + offset;
}

// Compares the links with a freshly built city, so a repair that merely cleared the damaged link
// would not pass: the rings have to be rebuilt to the same links.
void ExpectRingsAsBuilt(const CityModel& model) {
  const CityModel city = StandardModel();
  for (int k = 1; k <= city.routeStopCount; ++k) {
    EXPECT_EQ(model.routeStops[k].prevSameRoute, city.routeStops[k].prevSameRoute) << k;
  }
}

// One case: where to overwrite which file, the exact message expected and what the repaired model
// must show.
struct Damage {
  const char* what;
  const char* file;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;  // written from offset on
  const char* message;
  std::function<void(const CityModel&)> check;
};

void PrintTo(const Damage& d, std::ostream* out) {
  *out << d.what;
}

class DamagedFileTest : public DatabaseFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsRepairedInMemoryAndReportedOnce) {
  const Damage& d = GetParam();
  WriteStandardCity();
  std::vector<std::uint8_t> bytes = FileBytes(d.file);
  // Keeps the copy below inside the file's bytes; a patch may replace bytes but not lengthen the
  // file.
  ASSERT_LE(d.offset + d.bytes.size(), bytes.size());
  std::copy(d.bytes.begin(), d.bytes.end(), bytes.begin() + static_cast<long>(d.offset));
  PutBytes(d.file, bytes);

  Load();
  // Comparing the whole list also fails on a second message, not just on a wrong text.
  EXPECT_EQ(messages.shown, std::vector<std::string>{d.message});
  ExpectSafeModel(model);
  d.check(model);
}

// Two-byte fields are stored low byte first: {0xFD, 0xFF} is -3 and {0xF4, 0x01} is 500. Oversized
// counts, lengths and colours are mostly cut to their limit, but the cache count of 200 ends at 1,
// not 150, as unusable entries are dropped as well. A name record past the name file is reported
// against cramdon, although the damaged byte is in ralph.
const Damage kDamages[] = {
    {"a line count above 10",
     "general.tr1",
     126,
     {200},
     "Repaired general,ralph",
     [](const CityModel& m) {
       EXPECT_EQ(m.general.lineCount, 10);
       // Non-core stops sat on line 3, now a line in use without stops.
       EXPECT_EQ(RouteStopName(m, StandardRecord("porter")), " ");
     }},
    {"a stop count above 33",
     "general.tr1",
     127,
     {99},
     "Repaired damaged general.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.lineStopCounts[1], 33); }},
    {"a line colour above 15",
     "general.tr1",
     857,
     {200},
     "Repaired damaged general.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.general.lineColour[1], 15); }},
    {"a name's length above its field",
     "general.tr1",
     25,
     {255},
     "Repaired damaged general.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.general.coreName.size(), 23u); }},
    {"a stop name's length above 30",
     "subway.tr1",
     0,
     {200},
     "Repaired damaged subway.tr1",
     [](const CityModel& m) { EXPECT_EQ(CoreStopName(m, 1, 1).size(), 30u); }},
    {"a route colour above 15",
     "direct.tr1",
     496,
     {99},
     "Repaired damaged direct.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.routeColours.other, 15); }},
    {"a range past the line's stops",
     "direct.tr1",
     34,
     {40, 0},
     "Repaired damaged direct.tr1",
     [](const CityModel& m) {
       // Start 3 and end 1 are a valid result: a range may run downwards.
       EXPECT_EQ(m.lineOptions[1].carDirections[1].startIndex, 3);
       EXPECT_EQ(m.lineOptions[1].carDirections[1].endIndex, 1);
     }},
    {"a cache count above 150",
     "three.tr1",
     0,
     {200},
     "Repaired damaged three.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.transferCache.transferCount, 1); }},
    {"a cached leg on no line",
     "three.tr1",
     1,
     {9, 0},
     "Repaired damaged three.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.transferCache.transferCount, 0); }},
    {"an alias name's length above 30",
     "norton.tr1",
     0,
     {31},
     "Repaired damaged norton.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.aliases[1].aliasName.size(), 30u); }},
    {"a core stop index past its line",
     "ralph.tr1",
     RouteStopByte("harvard", 2),
     {99, 0},
     "Repaired damaged ralph.tr1",
     [](const CityModel& m) {
       const int k = StandardRecord("harvard");
       // The record at harvard's number stays readable with a blank name and loses its core mark,
       // so nothing follows the bad index any more.
       EXPECT_EQ(RouteStopName(m, k), " ");
       EXPECT_FALSE(m.routeStops[k].isCore);
     }},
    {"a negative stop line",
     "ralph.tr1",
     RouteStopByte("kenmore", 0),
     {0xFD, 0xFF},
     "Repaired damaged ralph.tr1",
     [](const CityModel& m) { EXPECT_EQ(RouteStopName(m, StandardRecord("kenmore")), " "); }},
    {"a non-core stop marked core",
     "ralph.tr1",
     RouteStopByte("porter", 10),
     {1},
     "Repaired damaged ralph.tr1",
     [](const CityModel& m) { EXPECT_FALSE(m.routeStops[StandardRecord("porter")].isCore); }},
    {"a ring link past the table",
     "ralph.tr1",
     RouteStopByte("porter", 12),
     {0xF4, 0x01},
     "Repaired damaged ralph.tr1",
     ExpectRingsAsBuilt},
    {"a ring link to another route",
     "ralph.tr1",
     RouteStopByte("sullivan", 12),
     {static_cast<std::uint8_t>(StandardRecord("porter")), 0},
     "Repaired damaged ralph.tr1",
     ExpectRingsAsBuilt},
    {"a name record past the name file",
     "ralph.tr1",
     RouteStopByte("porter", 2),
     {77, 0},
     "Repaired damaged cramdon.tr1",
     [](const CityModel& m) { EXPECT_EQ(RouteStopName(m, StandardRecord("porter")), " "); }},
    {"a route text's length above 3",
     "alice.tr1",
     0,
     {9},
     "Repaired damaged alice.tr1",
     [](const CityModel& m) { EXPECT_EQ(m.otherRoutes[1].routeText.size(), 3u); }},
};

INSTANTIATE_TEST_SUITE_P(OneFixturePerDamage, DamagedFileTest, ::testing::ValuesIn(kDamages));

TEST_F(DatabaseFixture, SeveralDamagedFilesAreNamedInOneMessage) {
  WriteStandardCity();
  std::vector<std::uint8_t> general = FileBytes("general.tr1");
  general[857] = 99;
  PutBytes("general.tr1", general);
  std::vector<std::uint8_t> alice = FileBytes("alice.tr1");
  alice[0] = 200;
  PutBytes("alice.tr1", alice);
  Load();
  // With more than one file the message lists base names without extension, while damagedFiles
  // keeps the full names; both have general before alice.
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Repaired general,alice"});
  EXPECT_EQ(model.damagedFiles, (std::vector<std::string>{"general.tr1", "alice.tr1"}));
}

TEST_F(DatabaseFixture, FilesOfRandomBytesLoadIntoASafeModel) {
  // A fixed seed makes the bytes the same in every run, so a failing round can be repeated.
  std::uint32_t seed = 12345;
  // The multiplication wraps at 32 bits by design. The top byte is taken because the low bits of
  // such a generator repeat after very short periods.
  auto next = [&] { return static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 24); };
  const std::pair<const char*, std::size_t> sizes[] = {
      {"general.tr4", 2355}, {"subway.tr4", 10230}, {"direct.tr4", 4970}, {"three.tr4", 2701},
      {"norton.tr4", 700},   {"ralph.tr4", 600},    {"alice.tr4", 110},   {"cramdon.tr4", 100}};
  for (int round = 0; round < 20; ++round) {
    for (const auto& [name, size] : sizes) {
      std::vector<std::uint8_t> bytes(size);
      for (std::uint8_t& b : bytes) b = next();
      PutBytes(name, bytes);
    }
    // The model is not reset here between rounds, so each load goes over what the previous one
    // left behind.
    Load(".tr4");
    ExpectSafeModel(model);
  }
}

}  // namespace
}  // namespace qv
