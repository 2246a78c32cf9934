/*
 * Converts the model's records to and from the fixed byte layouts of the data files. Each record
 * type has an Encode and a Decode that place its fields at the same offsets through a Writer or a
 * Reader, so a change to one side must be made to the other as well. Larger records hand their
 * inner range records to the same functions. Decoding corrects only text lengths that are too big
 * and reports this through the repaired flag; numbers, indexes and markers are taken as stored,
 * and checking their ranges is left to the callers.
 */
#include "database/record_codec.h"

#include <algorithm>

namespace qv {

namespace {

// Puts single fields at byte offsets within one record's span. Nothing here checks bounds; the
// size assert at the top of each Encode is the only guard, and it disappears when NDEBUG is
// defined.
class Writer {
 public:
  explicit Writer(ByteSpan out) : out_(out) {}
  void Byte(std::size_t offset, std::uint8_t value) { out_[offset] = value; }
  void Flag(std::size_t offset, bool value) { out_[offset] = value ? 1 : 0; }
  void Int16(std::size_t offset, std::int16_t value) {
    // Going through unsigned bits keeps the shift free of sign extension. The low byte goes first:
    // -2 becomes 0xFFFE and is stored as FE FF.
    auto bits = static_cast<std::uint16_t>(value);
    out_[offset] = static_cast<std::uint8_t>(bits & 0xFF);
    out_[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
  }
  template <std::size_t N>
  void Text(std::size_t offset, const FixedString<N>& text) {
    // A text field is a length byte followed by room for N characters, so it takes N + 1 bytes
    // whatever the text's length.
    ByteSpan field = out_.subspan(offset, N + 1);
    // Clearing the whole field first leaves zeros after a short text, so nothing from the buffer's
    // earlier contents ends up in the record.
    std::fill(field.begin(), field.end(), 0);
    field[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.view().begin(), text.view().end(), field.begin() + 1);
  }
  template <std::size_t N>
  void Raw(std::size_t offset, const std::array<std::uint8_t, N>& bytes) {
    // Reserved bytes are copied as they are, so a record that is read and written again keeps
    // them.
    std::copy(bytes.begin(), bytes.end(), out_.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  template <typename Record>
  void Nested(std::size_t offset, const Record& record) {
    // The inner record sees only its own part of the span, so its offsets start again at 0.
    Encode(record, out_.subspan(offset, Record::kBytes));
  }

 private:
  ByteSpan out_;
};

// The counterpart of Writer. The repaired pointer may be null, and the flag is only ever set,
// never cleared, so one flag can gather the result of many fields and records.
class Reader {
 public:
  Reader(ConstByteSpan in, bool* repaired) : in_(in), repaired_(repaired) {}
  std::uint8_t Byte(std::size_t offset) const { return in_[offset]; }
  // Any nonzero byte reads as true, and Writer stores true as 1, so a flag byte of 255 comes back
  // as 1 after a read and a write.
  bool Flag(std::size_t offset) const { return in_[offset] != 0; }
  std::int16_t Int16(std::size_t offset) const {
    // The bytes are joined as unsigned and then reinterpreted: FE FF gives 65534, which becomes -2
    // as a signed 16-bit value.
    auto bits = static_cast<std::uint16_t>(in_[offset] | (in_[offset + 1] << 8));
    return static_cast<std::int16_t>(bits);
  }
  template <std::size_t N>
  FixedString<N> Text(std::size_t offset) const {
    std::size_t length = in_[offset];
    // The length byte can say up to 255 whatever the field's width. Without this cut a
    // 23-character field with length 200 would read on into the fields behind it; here it yields
    // its 23 characters and sets the flag.
    if (length > N) {
      length = N;
      if (repaired_) *repaired_ = true;
    }
    const char* chars = reinterpret_cast<const char*>(in_.data() + offset + 1);
    return FixedString<N>(std::string_view(chars, length));
  }
  template <std::size_t N>
  std::array<std::uint8_t, N> Raw(std::size_t offset) const {
    std::array<std::uint8_t, N> bytes;
    std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(offset), N, bytes.begin());
    return bytes;
  }
  template <typename Record>
  void Nested(std::size_t offset, Record& record) const {
    // The same flag is passed down, so an overlong text inside a nested record marks the outer
    // record as repaired too.
    Decode(in_.subspan(offset, Record::kBytes), record, repaired_);
  }

 private:
  ConstByteSpan in_;
  bool* repaired_;
};

// GeneralSetup offsets.
constexpr std::size_t kSystemName = 0;
// Each text takes its capacity plus the length byte: the 24-character system name fills bytes 0 to
// 24, and this 23-character one fills 25 to 48.
constexpr std::size_t kCoreName = 25;
constexpr std::size_t kReserved49 = 49;
constexpr std::size_t kOtherName = 73;
constexpr std::size_t kSpecialName = 97;
constexpr std::size_t kSpecialLetter = 121;
constexpr std::size_t kLockState = 123;
constexpr std::size_t kHideOtherRouteNumbers = 124;
constexpr std::size_t kHideSpecialRouteNumbers = 125;
constexpr std::size_t kLineCount = 126;
constexpr std::size_t kLineStopCount = 127;
// Per-line data is stored column by column, not line by line. Ten stop counts fill 127 to 136, ten
// titles of 41 bytes then reach 546, and ten short titles of 31 bytes reach 856.
constexpr std::size_t kLineTitle = 137;
constexpr std::size_t kLineShortTitle = 547;
constexpr std::size_t kLineColour = 857;
constexpr std::size_t kReservedPerLine = 867;
// Both stop lists use 31-byte names: 32 slots from 877 end just before 1869, and 5 from there end
// just before 2024.
constexpr std::size_t kNearStops = 877;
constexpr std::size_t kNoTurnStopsAt = 1869;
constexpr std::size_t kReserved2024 = 2024;
constexpr std::size_t kHideCoreStopCount = 2324;
constexpr std::size_t kHideOtherStopCount = 2325;
constexpr std::size_t kHideSpecialStopCount = 2326;
constexpr std::size_t kSpecial2Letter = 2327;
constexpr std::size_t kReserved2328 = 2328;
constexpr std::size_t kSpecial2Name = 2331;

// LineOptions offsets.
constexpr std::size_t kHasExpress = 0;
constexpr std::size_t kExpressStop = 1;
// A range takes 33 bytes, two indexes and a 30-character title with its length byte. Seven of them
// fill 34 to 264, and seven more fill 265 to 495.
constexpr std::size_t kCarDirections = 34;
constexpr std::size_t kCarSigns = 265;
constexpr std::size_t kSpareColour = 496;

}  // namespace

void Encode(const GeneralSetup& r, ByteSpan out) {
  assert(out.size() >= GeneralSetup::kBytes);
  Writer w(out);
  w.Text(kSystemName, r.systemName);
  w.Text(kCoreName, r.coreName);
  w.Raw(kReserved49, r.reserved49);
  w.Text(kOtherName, r.otherName);
  w.Text(kSpecialName, r.specialName);
  w.Text(kSpecialLetter, r.specialLetter);
  w.Byte(kLockState, r.lockState);
  w.Flag(kHideOtherRouteNumbers, r.hideOtherRouteNumbers);
  w.Flag(kHideSpecialRouteNumbers, r.hideSpecialRouteNumbers);
  w.Byte(kLineCount, r.lineCount);
  for (int k = 1; k <= kMaxLines; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    w.Byte(kLineStopCount + i, r.lineStopCount[k]);
    w.Text(kLineTitle + 41 * i, r.lineTitle[k]);
    w.Text(kLineShortTitle + 31 * i, r.lineShortTitle[k]);
    w.Byte(kLineColour + i, r.lineColour[k]);
  }
  w.Raw(kReservedPerLine, r.reservedPerLine);
  for (int k = 1; k <= kNearStopSlots; ++k) {
    w.Text(kNearStops + 31 * static_cast<std::size_t>(k - 1), r.nearStops[k]);
  }
  for (int k = 1; k <= kNoTurnStops; ++k) {
    w.Text(kNoTurnStopsAt + 31 * static_cast<std::size_t>(k - 1), r.noTurnStops[k]);
  }
  w.Raw(kReserved2024, r.reserved2024);
  w.Flag(kHideCoreStopCount, r.hideCoreStopCount);
  w.Flag(kHideOtherStopCount, r.hideOtherStopCount);
  w.Flag(kHideSpecialStopCount, r.hideSpecialStopCount);
  w.Byte(kSpecial2Letter, r.special2Letter);
  w.Raw(kReserved2328, r.reserved2328);
  w.Text(kSpecial2Name, r.special2Name);
}

void Decode(ConstByteSpan in, GeneralSetup& r, bool* repaired) {
  assert(in.size() >= GeneralSetup::kBytes);
  Reader b(in, repaired);
  // The widths are spelled out here, while Encode takes them from the member types. They must
  // agree, because the width sets both the field's size and the point where a long text is cut.
  r.systemName = b.Text<24>(kSystemName);
  r.coreName = b.Text<23>(kCoreName);
  r.reserved49 = b.Raw<24>(kReserved49);
  r.otherName = b.Text<23>(kOtherName);
  r.specialName = b.Text<23>(kSpecialName);
  r.specialLetter = b.Text<1>(kSpecialLetter);
  r.lockState = b.Byte(kLockState);
  r.hideOtherRouteNumbers = b.Flag(kHideOtherRouteNumbers);
  r.hideSpecialRouteNumbers = b.Flag(kHideSpecialRouteNumbers);
  // Stored unchecked, so the count may exceed kMaxLines until RepairGeneralSetup has run; the loop
  // below therefore covers all table slots and does not rely on it.
  r.lineCount = b.Byte(kLineCount);
  for (int k = 1; k <= kMaxLines; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    r.lineStopCount[k] = b.Byte(kLineStopCount + i);
    r.lineTitle[k] = b.Text<40>(kLineTitle + 41 * i);
    r.lineShortTitle[k] = b.Text<30>(kLineShortTitle + 31 * i);
    r.lineColour[k] = b.Byte(kLineColour + i);
  }
  r.reservedPerLine = b.Raw<kMaxLines>(kReservedPerLine);
  for (int k = 1; k <= kNearStopSlots; ++k) {
    r.nearStops[k] = b.Text<30>(kNearStops + 31 * static_cast<std::size_t>(k - 1));
  }
  for (int k = 1; k <= kNoTurnStops; ++k) {
    r.noTurnStops[k] = b.Text<30>(kNoTurnStopsAt + 31 * static_cast<std::size_t>(k - 1));
  }
  r.reserved2024 = b.Raw<300>(kReserved2024);
  r.hideCoreStopCount = b.Flag(kHideCoreStopCount);
  r.hideOtherStopCount = b.Flag(kHideOtherStopCount);
  r.hideSpecialStopCount = b.Flag(kHideSpecialStopCount);
  r.special2Letter = b.Byte(kSpecial2Letter);
  r.reserved2328 = b.Raw<3>(kReserved2328);
  r.special2Name = b.Text<23>(kSpecial2Name);
}

void Encode(const RangeTitle& r, ByteSpan out) {
  assert(out.size() >= RangeTitle::kBytes);
  Writer w(out);
  w.Byte(0, r.startIndex);
  w.Byte(1, r.endIndex);
  w.Text(2, r.title);
}

void Decode(ConstByteSpan in, RangeTitle& r, bool* repaired) {
  assert(in.size() >= RangeTitle::kBytes);
  Reader b(in, repaired);
  r.startIndex = b.Byte(0);
  r.endIndex = b.Byte(1);
  r.title = b.Text<30>(2);
}

void Encode(const LineOptions& r, ByteSpan out) {
  assert(out.size() >= LineOptions::kBytes);
  Writer w(out);
  w.Flag(kHasExpress, r.hasExpress);
  for (int k = 1; k <= kMaxLineStops; ++k) {
    w.Flag(kExpressStop + static_cast<std::size_t>(k - 1), r.expressStop[k]);
  }
  for (int k = 1; k <= kRangesPerLine; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // Directions and signs are two separate blocks filled in one loop: for k = 2 the offsets are
    // 34 + 33 = 67 and 265 + 33 = 298.
    w.Nested(kCarDirections + RangeTitle::kBytes * i, r.carDirections[k]);
    w.Nested(kCarSigns + RangeTitle::kBytes * i, r.carSigns[k]);
  }
  w.Byte(kSpareColour, r.spareColour);
}

void Decode(ConstByteSpan in, LineOptions& r, bool* repaired) {
  assert(in.size() >= LineOptions::kBytes);
  Reader b(in, repaired);
  r.hasExpress = b.Flag(kHasExpress);
  for (int k = 1; k <= kMaxLineStops; ++k) {
    r.expressStop[k] = b.Flag(kExpressStop + static_cast<std::size_t>(k - 1));
  }
  for (int k = 1; k <= kRangesPerLine; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    b.Nested(kCarDirections + RangeTitle::kBytes * i, r.carDirections[k]);
    b.Nested(kCarSigns + RangeTitle::kBytes * i, r.carSigns[k]);
  }
  r.spareColour = b.Byte(kSpareColour);
}

void Encode(const RouteStop& r, ByteSpan out) {
  assert(out.size() >= RouteStop::kBytes);
  Writer w(out);
  w.Int16(0, r.stopLine);
  w.Int16(2, r.stopIndex);
  w.Text(4, r.routeText);
  w.Byte(9, r.place);
  w.Flag(10, r.isCore);
  // The marker is one raw character without a length byte, unlike the route text before it.
  w.Byte(11, static_cast<std::uint8_t>(r.terminal));
  w.Int16(12, r.prevSameRoute);
  w.Flag(14, r.inRange);
}

void Decode(ConstByteSpan in, RouteStop& r, bool* repaired) {
  assert(in.size() >= RouteStop::kBytes);
  Reader b(in, repaired);
  r.stopLine = b.Int16(0);
  r.stopIndex = b.Int16(2);
  // This field has room for 4 characters, one more than the route text in OtherRoute; the loader
  // later shortens it to 3 so that the two can be compared.
  r.routeText = b.Text<4>(4);
  r.place = b.Byte(9);
  r.isCore = b.Flag(10);
  r.terminal = static_cast<char>(b.Byte(11));
  r.prevSameRoute = b.Int16(12);
  r.inRange = b.Flag(14);
}

void Encode(const OtherRoute& r, ByteSpan out) {
  assert(out.size() >= OtherRoute::kBytes);
  Writer w(out);
  w.Text(0, r.routeText);
  // The 3-character text with its length byte fills 0 to 3, which puts the day code at 4.
  w.Int16(4, r.dayCode);
  w.Int16(6, r.weekendCode);
  w.Raw(8, r.reserved);
}

void Decode(ConstByteSpan in, OtherRoute& r, bool* repaired) {
  assert(in.size() >= OtherRoute::kBytes);
  Reader b(in, repaired);
  r.routeText = b.Text<3>(0);
  r.dayCode = b.Int16(4);
  r.weekendCode = b.Int16(6);
  r.reserved = b.Raw<3>(8);
}

void Encode(const Alias& r, ByteSpan out) {
  assert(out.size() >= Alias::kBytes);
  Writer w(out);
  w.Text(0, r.aliasName);
  w.Text(31, r.stopName);
}

void Decode(ConstByteSpan in, Alias& r, bool* repaired) {
  assert(in.size() >= Alias::kBytes);
  Reader b(in, repaired);
  r.aliasName = b.Text<30>(0);
  r.stopName = b.Text<30>(31);
}

void Encode(const TransferCacheEntry& r, ByteSpan out) {
  assert(out.size() >= TransferCacheEntry::kBytes);
  Writer w(out);
  std::size_t offset = 0;
  // The legs are stored as first, last, middle, not in travel order. Decode must walk them in the
  // same order, or the last and middle legs would change places. At 6 bytes each they start at 0,
  // 6 and 12.
  for (const TransferLeg* leg : {&r.first, &r.last, &r.middle}) {
    w.Int16(offset, leg->line);
    w.Int16(offset + 2, leg->boardIndex);
    w.Int16(offset + 4, leg->alightIndex);
    offset += 6;
  }
}

void Decode(ConstByteSpan in, TransferCacheEntry& r, bool* /*repaired: no strings*/) {
  assert(in.size() >= TransferCacheEntry::kBytes);
  Reader b(in, nullptr);
  std::size_t offset = 0;
  for (TransferLeg* leg : {&r.first, &r.last, &r.middle}) {
    leg->line = b.Int16(offset);
    leg->boardIndex = b.Int16(offset + 2);
    leg->alightIndex = b.Int16(offset + 4);
    offset += 6;
  }
}

void Encode(const StopName& r, ByteSpan out) {
  assert(out.size() >= StopName::kBytes);
  Writer(out).Text(0, r);
}

void Decode(ConstByteSpan in, StopName& r, bool* repaired) {
  assert(in.size() >= StopName::kBytes);
  // The record is a single text field of 31 bytes, so an overlong length byte is the only thing
  // that can be repaired.
  r = Reader(in, repaired).Text<30>(0);
}

}  // namespace qv
