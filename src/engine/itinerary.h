#pragma once
// The state of one directions query, shared by the searches and the display. Reset at
// the start of every query (ResetQuery) except where a field says otherwise.

#include <cstdint>
#include <vector>

#include "database/fixed_string.h"
#include "database/one_based.h"
#include "database/records.h"

namespace qv {

// The common cost scale: core rides count stops, other rides places x 4 div 3.
inline constexpr int kNoCost = 1000;           // nothing found
inline constexpr int kImpossibleCost = 10000;  // cannot be done

// One ride on a core line: the line and the stop indexes where it boards and alights.
struct CoreLeg {
  std::int16_t line = 0;
  std::int16_t board = 0;
  std::int16_t alight = 0;
  friend bool operator==(const CoreLeg&, const CoreLeg&) = default;
};

// Slots of Itinerary::coreLegs. Memory order is first, last, middle; the display order is
// first, middle, last.
inline constexpr int kFirstLeg = 1;
inline constexpr int kLastLeg = 2;
inline constexpr int kMiddleLeg = 3;

struct Itinerary {
  StopName queryStart;
  StopName queryDest;
  StopName shownStart;  // the heading of the directions
  StopName shownDest;

  int coreKind = 0;  // 0 none, 1 one line, 2 two lines, 3 three lines
  OneBased<CoreLeg, 3> coreLegs;

  bool startInOther = false;
  bool destInOther = false;
  std::int16_t startOtherRecord = 0;  // first route-stop record of the end's run
  std::int16_t destOtherRecord = 0;

  bool retryCore = false;  // a mixed trip was found: the next pass searches its core part
  // Route-stop records of the other legs of a mixed trip, 0 = absent. Printed in the order
  // 5-6, 1-2, the core part, 4-3, 8-7.
  OneBased<std::int16_t, 8> otherLegRecord;
  bool mixedFound = false;
  int otherBestCost = kNoCost;
  bool otherRouteShown = false;
  bool cancelled = false;
  bool sameShown = false;  // a failure message was shown
  // The core search remembered a route in the transfer cache; cleared when it is saved.
  bool transferCacheGrown = false;
  bool routeFound = false;

  friend bool operator==(const Itinerary&, const Itinerary&) = default;
};

// A ride on an other route between two route-stop records.
struct OtherRideLeg {
  int board = 0;
  int alight = 0;
  friend bool operator==(const OtherRideLeg&, const OtherRideLeg&) = default;
};

// The rides of a trip of two, three or four rides on the other network. A trip uses first,
// then: of two rides secondOfTwoThirdOfFour; of three middleOfThree and last; of four
// secondOfFour, secondOfTwoThirdOfFour and last.
struct OtherTripRides {
  OtherRideLeg first;
  OtherRideLeg secondOfFour;
  OtherRideLeg middleOfThree;
  OtherRideLeg secondOfTwoThirdOfFour;
  OtherRideLeg last;
  friend bool operator==(const OtherTripRides&, const OtherTripRides&) = default;
};

// The other search's working rides and the best trip found.
struct OtherSearchState {
  OtherTripRides tripLegs;
  OtherTripRides bestTripLegs;
  // A two-ride trip: boarding of ride 1, alighting of ride 1, alighting of ride 2,
  // boarding of ride 2 (the order of otherLegRecord 1..4).
  OneBased<std::int16_t, 4> bestOtherLegs;
  bool otherTripPending = false;

  friend bool operator==(const OtherSearchState&, const OtherSearchState&) = default;
};

// Express lines of the trip on the screen; empty when line 1 is empty.
struct ExpressTable {
  OneBased<FixedString<50>, 9> lines;
  bool Empty() const { return lines[1].empty(); }
  void Clear() { lines = {}; }
  friend bool operator==(const ExpressTable&, const ExpressTable&) = default;
};

// What the directions screen keeps between queries.
struct DirectionsState {
  StopName typedStart;  // what the two entry fields show
  StopName typedDest;
  FixedString<3> startFieldRoute;  // route texts offered with the fields
  FixedString<3> destFieldRoute;
  int coreLegCount = 0;
  OneBased<int, 9> coreLegRow;  // screen row of each core leg's "Take" line
  StopName savedFieldText;
  int driverMode = 1;  // 1 search, 0 no search in this pass
  // Names offered for a name the last search found no stop for; F3 in its field.
  std::vector<StopName> startSuggestions;
  std::vector<StopName> destSuggestions;

  friend bool operator==(const DirectionsState&, const DirectionsState&) = default;
};

// Switches of the main screen, set by loads and cleared when the sidebar is drawn.
struct ScreenFlags {
  bool firstStart = true;
  bool sidebarPending = false;
  bool sidebarFresh = false;
};

}  // namespace qv
