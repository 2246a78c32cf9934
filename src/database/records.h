#pragma once
// The records of one city system. Each is also the byte image of its data file; the codec
// (record_codec.h) gives the exact layout. Reserved fields are kept as raw bytes so that a
// file read and written again is unchanged.

#include <array>
#include <cstdint>
#include <string_view>

#include "database/fixed_string.h"
#include "database/one_based.h"

namespace qv {

inline constexpr int kMaxLines = 10;
inline constexpr int kMaxLineStops = 33;
inline constexpr int kMaxNearPairs = 10;
inline constexpr int kNearStopSlots = 32;
inline constexpr int kNoTurnStops = 5;
inline constexpr int kRangesPerLine = 7;
inline constexpr int kMaxOtherRoutes = 600;
inline constexpr int kMaxRouteStops = 1500;
inline constexpr int kMaxRouteStopsOnRoute = 17;
inline constexpr int kMaxAliases = 100;
inline constexpr int kMaxTransfers = 150;
inline constexpr std::uint8_t kMaxColour = 15;

// The stopLine of the record after the last route stop in use; no real stop has it.
inline constexpr std::int16_t kSentinelStopLine = 20;

enum class LockState : std::uint8_t { kOpen = 1, kLockedWithCore = 2, kLockedWithoutCore = 3 };

template <std::size_t N>
OneBased<FixedString<N>, kMaxLines> DefaultLineTitles() {
  // "Line31" for line 3 is how every system has always been created.
  constexpr const char* kTitles[kMaxLines] = {"Line1", "Line2", "Line31", "Line4", "Line5",
                                              "Line6", "Line7", "Line8",  "Line9", "Line10"};
  OneBased<FixedString<N>, kMaxLines> titles;
  for (int k = 1; k <= kMaxLines; ++k) titles[k] = kTitles[k - 1];
  return titles;
}

inline OneBased<std::uint8_t, kMaxLines> DefaultLineColours() {
  OneBased<std::uint8_t, kMaxLines> colours;
  for (std::uint8_t& colour : colours) colour = kMaxColour;
  return colours;
}

// "general": the names of the system and its networks, the core lines' titles, colours and
// stop counts, near-stop pairs and no-turn stops. Defaults are those of a new system.
struct GeneralSetup {
  static constexpr std::size_t kBytes = 2355;

  FixedString<24> systemName;
  FixedString<23> coreName;  // empty: the system has no core network
  std::array<std::uint8_t, 24> reserved49{};
  FixedString<23> otherName;
  FixedString<23> specialName;
  FixedString<1> specialLetter;
  std::uint8_t lockState = static_cast<std::uint8_t>(LockState::kOpen);
  bool hideOtherRouteNumbers = false;
  bool hideSpecialRouteNumbers = false;
  std::uint8_t lineCount = 0;
  OneBased<std::uint8_t, kMaxLines> lineStopCount;
  OneBased<FixedString<40>, kMaxLines> lineTitle = DefaultLineTitles<40>();
  OneBased<FixedString<30>, kMaxLines> lineShortTitle = DefaultLineTitles<30>();
  OneBased<std::uint8_t, kMaxLines> lineColour = DefaultLineColours();
  std::array<std::uint8_t, kMaxLines> reservedPerLine{};  // moves with its line
  OneBased<StopName, kNearStopSlots> nearStops;           // pair p: slots 2p-1 and 2p
  OneBased<StopName, kNoTurnStops> noTurnStops;
  std::array<std::uint8_t, 300> reserved2024{};
  bool hideCoreStopCount = false;
  bool hideOtherStopCount = false;
  bool hideSpecialStopCount = false;
  std::uint8_t special2Letter = 0;  // a bare character; 0 = none
  std::array<std::uint8_t, 3> reserved2328{};
  FixedString<23> special2Name;

  friend bool operator==(const GeneralSetup&, const GeneralSetup&) = default;
};

// A range of stops of a line with the car direction or car sign shown for it.
struct RangeTitle {
  static constexpr std::size_t kBytes = 33;

  std::uint8_t startIndex = 0;  // 0: the entry is empty
  std::uint8_t endIndex = 0;    // may lie below startIndex: the range read upwards
  FixedString<30> title;

  friend bool operator==(const RangeTitle&, const RangeTitle&) = default;
};

// "direct": one record per core line.
struct LineOptions {
  static constexpr std::size_t kBytes = 497;

  bool hasExpress = false;
  OneBased<bool, kMaxLineStops> expressStop;
  OneBased<RangeTitle, kRangesPerLine> carDirections;
  OneBased<RangeTitle, kRangesPerLine> carSigns;
  // Lines 1, 2, 3: the colours of other, special and second-special legs; unused after.
  std::uint8_t spareColour = 0;

  friend bool operator==(const LineOptions&, const LineOptions&) = default;
};

// Where a stop lives: a core stop (line 1..lineCount, index 1..33) or, with stopLine above
// lineCount, record stopIndex of the non-core name file.
struct StopRef {
  std::int16_t stopLine = 0;
  std::int16_t stopIndex = 0;
  friend bool operator==(const StopRef&, const StopRef&) = default;
};

// The route text of a route-stop record marked deleted; no route is called that.
inline constexpr std::string_view kDeletedRouteText = "XXX";

// "ralph": one stop of one other route.
struct RouteStop {
  static constexpr std::size_t kBytes = 15;

  std::int16_t stopLine = 0;
  std::int16_t stopIndex = 0;
  FixedString<4> routeText;  // cut to 3 characters at every load; kDeletedRouteText: deleted
  std::uint8_t place = 0;
  bool isCore = false;
  char terminal = 0;  // 's' lowest place of the route, 'e' highest, 'm' every other stop
  std::int16_t prevSameRoute = 0;  // ring link to the previous record of the same route
  bool inRange = false;

  friend bool operator==(const RouteStop&, const RouteStop&) = default;

  StopRef ref() const { return {stopLine, stopIndex}; }
  void SetRef(StopRef to) {
    stopLine = to.stopLine;
    stopIndex = to.stopIndex;
  }
};

// The codes of a route's day and weekday settings as the route editor writes them.
inline constexpr std::int16_t kDayAndNight = 1000;
inline constexpr std::int16_t kDayOnly = 400;
inline constexpr std::int16_t kEveryDay = 1000;
inline constexpr std::int16_t kNewRouteWeekendCode = 10;
inline constexpr std::int16_t kWeekdaysOnly = 0;

// "alice": one per route number, in ascending byte order of routeText.
struct OtherRoute {
  static constexpr std::size_t kBytes = 11;

  FixedString<3> routeText;
  std::int16_t dayCode = 0;      // 201..799: day only (IsDayOnlyCode)
  std::int16_t weekendCode = 0;  // 0: weekdays only; any other value: every day
  std::array<std::uint8_t, 3> reserved{};

  friend bool operator==(const OtherRoute&, const OtherRoute&) = default;
};

constexpr bool IsDayOnlyCode(std::int16_t dayCode) {
  return dayCode >= 201 && dayCode <= 799;
}

// "norton": another name for a stop.
struct Alias {
  static constexpr std::size_t kBytes = 62;

  StopName aliasName;  // empty: the list ends here
  StopName stopName;

  friend bool operator==(const Alias&, const Alias&) = default;
};

// One ride of a remembered three-line core route.
struct TransferLeg {
  std::int16_t line = 0;
  std::int16_t boardIndex = 0;
  std::int16_t alightIndex = 0;

  friend bool operator==(const TransferLeg&, const TransferLeg&) = default;
};

// "three": the legs in file order: first, last, middle.
struct TransferCacheEntry {
  static constexpr std::size_t kBytes = 18;

  TransferLeg first;
  TransferLeg last;
  TransferLeg middle;

  friend bool operator==(const TransferCacheEntry&, const TransferCacheEntry&) = default;
};

struct TransferCache {
  static constexpr std::size_t kBytes = 1 + kMaxTransfers * TransferCacheEntry::kBytes;

  int transferCount = 0;
  OneBased<TransferCacheEntry, kMaxTransfers> entries;

  friend bool operator==(const TransferCache&, const TransferCache&) = default;
};

}  // namespace qv
