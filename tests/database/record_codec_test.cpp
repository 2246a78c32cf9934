/*
 * Pins the byte image of each record type tested here and the way bytes are turned back into
 * records. The layout tests fill a record with values that tell its fields apart, encode it and
 * compare the result with literal offsets, so a moved or resized field fails at the place where it
 * sits. Several then decode the same bytes and compare whole records, which covers the reading
 * direction too. The last two tests start from bytes instead: one feeds lengths, tails and
 * booleans the encoder would not write, the other checks that raw reserved bytes survive a decode
 * and a fresh encode.
 */
#include "database/record_codec.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The buffer takes its size from Record::kBytes, so a size check on the result tests that
// constant, not how far the encoder wrote.
template <typename Record>
Bytes Encoded(const Record& record) {
  Bytes bytes(Record::kBytes, 0xEE);  // anything the encoder leaves alone shows as 0xEE
  Encode(record, bytes);
  return bytes;
}

// The flag pointer goes straight to Decode. A caller that uses one flag for several decodes sets
// it back to false itself.
template <typename Record>
Record Decoded(const Bytes& bytes, bool* repaired = nullptr) {
  Record record;
  Decode(bytes, record, repaired);
  return record;
}

// The string field at offset: its length byte, its characters, and zeros up to capacity.
void ExpectString(const Bytes& bytes, std::size_t offset, std::size_t capacity,
                  std::string_view text) {
  SCOPED_TRACE("string at offset " + std::to_string(offset));
  // A failed ASSERT leaves just this helper, which is enough to keep the reads below inside the
  // buffer; the calling test goes on.
  ASSERT_LE(offset + capacity + 1, bytes.size());
  EXPECT_EQ(bytes[offset], text.size());
  EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(offset) + 1,
                        bytes.begin() + static_cast<long>(offset + 1 + text.size())),
            text);
  // "Metro" at offset 25 with capacity 23 has its characters in bytes 26 to 30, so bytes 31 to 48
  // must be zero. A string that fills its field, such as "R" with capacity 1, leaves nothing to
  // check.
  for (std::size_t i = offset + 1 + text.size(); i <= offset + capacity; ++i) {
    EXPECT_EQ(bytes[i], 0) << "byte " << i;
  }
}

// The values wrap after 0xFF, so an array longer than 256 bytes starts over at 0x00 part of the
// way through.
template <std::size_t N>
std::array<std::uint8_t, N> Counting(std::uint8_t from) {
  std::array<std::uint8_t, N> bytes;
  std::iota(bytes.begin(), bytes.end(), from);
  return bytes;
}

// Neighbouring fields of the same type get different values, and the per-line values depend on k,
// so two swapped fields or an index off by one changes the bytes.
GeneralSetup DistinctGeneral() {
  GeneralSetup g;
  g.systemName = "Springfield";
  g.coreName = "Metro";
  g.reserved49 = Counting<24>(0x40);
  g.otherName = "Buses";
  g.specialName = "Rail";
  g.specialLetter = "R";
  g.lockState = 2;
  g.hideOtherRouteNumbers = true;
  g.hideSpecialRouteNumbers = false;
  g.lineCount = 7;
  for (int k = 1; k <= kMaxLines; ++k) {
    g.lineStopCount[k] = static_cast<std::uint8_t>(20 + k);
    g.lineTitle[k] = "Long title " + std::to_string(k);
    g.lineShortTitle[k] = "Short " + std::to_string(k);
    g.lineColour[k] = static_cast<std::uint8_t>(k);
  }
  g.reservedPerLine = Counting<10>(0x70);
  for (int k = 1; k <= kNearStopSlots; ++k) g.nearStops[k] = "near " + std::to_string(k);
  for (int k = 1; k <= kNoTurnStops; ++k) g.noTurnStops[k] = "no turn " + std::to_string(k);
  g.reserved2024 = Counting<300>(0x01);
  g.hideCoreStopCount = true;
  g.hideOtherStopCount = false;
  g.hideSpecialStopCount = true;
  g.special2Letter = 'C';
  g.reserved2328 = Counting<3>(0xA0);
  g.special2Name = "Commuter";
  return g;
}

// A string field takes its capacity plus one length byte, so a name of capacity 24 at offset 0
// puts the next field at 25. The one-based index k becomes k - 1 in the offsets: the tenth long
// title starts at 137 + 41 * 9 = 506 and ends at 546, just before the short titles at 547.
TEST(RecordCodecTest, GeneralSetupLayout) {
  const GeneralSetup g = DistinctGeneral();
  const Bytes bytes = Encoded(g);
  ASSERT_EQ(bytes.size(), 2355u);
  ExpectString(bytes, 0, 24, "Springfield");
  ExpectString(bytes, 25, 23, "Metro");
  EXPECT_EQ(bytes[49], 0x40);
  EXPECT_EQ(bytes[72], 0x40 + 23);
  ExpectString(bytes, 73, 23, "Buses");
  ExpectString(bytes, 97, 23, "Rail");
  ExpectString(bytes, 121, 1, "R");
  EXPECT_EQ(bytes[123], 2);
  EXPECT_EQ(bytes[124], 1);
  EXPECT_EQ(bytes[125], 0);
  EXPECT_EQ(bytes[126], 7);
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(bytes[127 + k - 1], 20 + k);
    ExpectString(bytes, 137 + 41 * (k - 1), 40, "Long title " + std::to_string(k));
    ExpectString(bytes, 547 + 31 * (k - 1), 30, "Short " + std::to_string(k));
    EXPECT_EQ(bytes[857 + k - 1], k);
    EXPECT_EQ(bytes[867 + k - 1], 0x70 + k - 1);
  }
  // The 32nd entry starts at 877 + 31 * 31 = 1838 and ends at 1868, directly before the no-turn
  // stops.
  for (std::size_t k = 1; k <= 32; ++k) {
    ExpectString(bytes, 877 + 31 * (k - 1), 30, "near " + std::to_string(k));
  }
  for (std::size_t k = 1; k <= 5; ++k) {
    ExpectString(bytes, 1869 + 31 * (k - 1), 30, "no turn " + std::to_string(k));
  }
  EXPECT_EQ(bytes[2024], 0x01);
  // 0x01 + 299 is 300, which no byte can hold. The cast wraps it to 44, as the filling did.
  EXPECT_EQ(bytes[2323], static_cast<std::uint8_t>(0x01 + 299));
  EXPECT_EQ(bytes[2324], 1);
  EXPECT_EQ(bytes[2325], 0);
  EXPECT_EQ(bytes[2326], 1);
  EXPECT_EQ(bytes[2327], 'C');
  EXPECT_EQ(bytes[2328], 0xA0);
  EXPECT_EQ(bytes[2330], 0xA2);
  ExpectString(bytes, 2331, 23, "Commuter");

  EXPECT_EQ(Decoded<GeneralSetup>(bytes), g);
}

TEST(RecordCodecTest, DefaultGeneralSetupIsANewSystem) {
  const GeneralSetup g;
  const char* titles[] = {"Line1", "Line2", "Line31", "Line4", "Line5",
                          "Line6", "Line7", "Line8",  "Line9", "Line10"};
  for (int k = 1; k <= kMaxLines; ++k) {
    EXPECT_EQ(g.lineTitle[k], titles[k - 1]);
    EXPECT_EQ(g.lineShortTitle[k], titles[k - 1]);
    EXPECT_EQ(g.lineColour[k], 15);
    EXPECT_EQ(g.lineStopCount[k], 0);
  }
  EXPECT_EQ(g.lockState, 1);
  EXPECT_EQ(g.lineCount, 0);
  EXPECT_TRUE(g.systemName.empty());
  EXPECT_TRUE(g.coreName.empty());
}

TEST(RecordCodecTest, LineOptionsAndRangeTitleLayout) {
  LineOptions options;
  options.hasExpress = true;
  options.expressStop[1] = true;
  // The first and last flags are set because they border other fields: flag 1 follows hasExpress
  // at byte 0, and flag 33 lies at byte 33, just before the directions.
  options.expressStop[33] = true;
  for (int k = 1; k <= kRangesPerLine; ++k) {
    options.carDirections[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(40 + k),
                                "dir " + std::to_string(k)};
    options.carSigns[k] = {static_cast<std::uint8_t>(10 + k), static_cast<std::uint8_t>(k),
                           "sign " + std::to_string(k)};
  }
  options.spareColour = 12;
  const Bytes bytes = Encoded(options);
  ASSERT_EQ(bytes.size(), 497u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[2], 0);
  EXPECT_EQ(bytes[33], 1);
  for (std::size_t k = 1; k <= 7; ++k) {
    // An entry is two number bytes and a 31-byte string, 33 in all. Seven of them take 231 bytes,
    // so the directions run from 34 to 264 and the signs from 265 to 495, which leaves byte 496
    // for the spare colour.
    const std::size_t direction = 34 + 33 * (k - 1);
    const std::size_t sign = 265 + 33 * (k - 1);
    EXPECT_EQ(bytes[direction], k);
    EXPECT_EQ(bytes[direction + 1], 40 + k);
    ExpectString(bytes, direction + 2, 30, "dir " + std::to_string(k));
    EXPECT_EQ(bytes[sign], 10 + k);
    EXPECT_EQ(bytes[sign + 1], k);
    ExpectString(bytes, sign + 2, 30, "sign " + std::to_string(k));
  }
  EXPECT_EQ(bytes[496], 12);
  EXPECT_EQ(Decoded<LineOptions>(bytes), options);

  const Bytes range = Encoded(RangeTitle{3, 9, "Outbound"});
  ASSERT_EQ(range.size(), 33u);
  EXPECT_EQ(range[0], 3);
  EXPECT_EQ(range[1], 9);
  ExpectString(range, 2, 30, "Outbound");
}

TEST(RecordCodecTest, RouteStopLayout) {
  RouteStop stop;
  // The two bytes differ, so the byte order shows: the low byte comes first, giving 0x02, 0x01.
  // The negative index checks two's complement, with -2 stored as 0xFE, 0xFF.
  stop.stopLine = 0x0102;
  stop.stopIndex = -2;
  stop.routeText = "C10";
  stop.place = 200;
  stop.isCore = true;
  stop.terminal = 's';
  stop.prevSameRoute = 1499;
  stop.inRange = true;
  const Bytes bytes = Encoded(stop);
  const Bytes expected = {0x02, 0x01, 0xFE, 0xFF, 3, 'C', '1', '0', 0, 200, 1, 's', 0xDB, 0x05, 1};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Decoded<RouteStop>(bytes), stop);
}

TEST(RecordCodecTest, OtherRouteAliasTransferEntryAndStopNameLayouts) {
  OtherRoute route{"77", 400, 0, {0xA1, 0xA2, 0xA3}};
  EXPECT_EQ(Encoded(route), (Bytes{2, '7', '7', 0, 0x90, 0x01, 0, 0, 0xA1, 0xA2, 0xA3}));

  const Bytes alias = Encoded(Alias{"park st", "park street"});
  ASSERT_EQ(alias.size(), 62u);
  ExpectString(alias, 0, 30, "park st");
  ExpectString(alias, 31, 30, "park street");

  // The -1 at the end shows that these numbers are signed 16-bit values; it must come back as -1
  // and not as 65535.
  TransferCacheEntry entry{{1, 2, 3}, {4, 5, 6}, {7, 8, -1}};
  EXPECT_EQ(Encoded(entry), (Bytes{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0xFF, 0xFF}));
  EXPECT_EQ(Decoded<TransferCacheEntry>(Encoded(entry)), entry);

  const Bytes name = Encoded(StopName("harvard"));
  ASSERT_EQ(name.size(), 31u);
  ExpectString(name, 0, 30, "harvard");
}

TEST(RecordCodecTest, DecodingCutsLengthsToTheFieldAndIgnoresBytesPastTheLength) {
  // Length 2 with garbage after it, a route text claiming 9 characters, any non-zero boolean.
  const Bytes route = {2, '7', '7', 'Z', 0x90, 0x01, 0, 0, 0, 0, 0};
  bool repaired = false;
  EXPECT_EQ(Decoded<OtherRoute>(route, &repaired).routeText, "77");
  EXPECT_FALSE(repaired);

  // The length 9 exceeds the four characters the field holds, so the text is cut to "abcd" and the
  // fields after it keep their offsets. The bytes 7 and 2 are the two booleans.
  const Bytes stop = {1, 0, 1, 0, 9, 'a', 'b', 'c', 'd', 0, 7, 'm', 1, 0, 2};
  const RouteStop decoded = Decoded<RouteStop>(stop, &repaired);
  EXPECT_EQ(decoded.routeText, "abcd");
  EXPECT_TRUE(decoded.isCore);
  EXPECT_TRUE(decoded.inRange);
  EXPECT_TRUE(repaired);

  Bytes name(31, 'x');
  name[0] = 200;
  // The decode above left the flag true, so without this reset the last check would pass whatever
  // this decode did.
  repaired = false;
  EXPECT_EQ(Decoded<StopName>(name, &repaired), std::string(30, 'x'));
  EXPECT_TRUE(repaired);
}

TEST(RecordCodecTest, AFileImageRoundTripsByteForByte) {
  // Reserved fields are kept raw; strings with zero tails come back unchanged.
  Bytes bytes = Encoded(DistinctGeneral());
  // Bytes 49 and 867 open two of the reserved fields and byte 2174 lies in the middle of a third.
  bytes[49] = 0xFF;
  bytes[2024 + 150] = 0x5A;
  bytes[867] = 0x33;
  EXPECT_EQ(Encoded(Decoded<GeneralSetup>(bytes)), bytes);
}

}  // namespace
}  // namespace qv
