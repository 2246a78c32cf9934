#pragma once
// The text of other-network rides: system labels, "Take the" lines, stop counts, and the
// one-ride and multi-ride panels of the other search. Everything is written through the
// console.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/other_search.h"
#include "engine/query_result.h"

namespace qv {

enum class RouteKind { kOther, kSpecial, kSpecial2 };

// From the first character of the route text of record k.
RouteKind RouteKindOf(const CityModel& city, int k);

// The system name written for route stop k (otherName, specialName or special2Name).
const FixedString<23>& SystemLabel(const CityModel& city, int k);

// The "Take the" line of a ride boarding at a and alighting at b: the route number (unless
// hidden; never for a second-special route), the terminal it heads for and the system.
std::string TakeLineText(const CityModel& city, int a, int b);

// "n stop(s) " for a ride from a to b, or nothing where the count is hidden; writes it at
// the cursor and, after a count, leaves the text colour white.
void PrintStopCount(Engine& engine, int a, int b);

// A ride that gets off at the stop where it got on: the searches may choose one (it costs
// nothing), but it takes the traveller nowhere, so the directions leave it out.
bool RideOfNoPlaces(const CityModel& city, int board, int alight);

// The marker cell: the other search ran in this query without drawing a ride box, so the
// one-ride panel's rows may hold text of an earlier query (ShowDirections clears them).
void MarkOtherSearchRan(ScreenCells& cells);
bool OtherSearchRan(const ScreenCells& cells);

// pass 2..4: the rides of other.bestTripLegs for that pass that go somewhere, in order.
std::vector<OtherRideLeg> RidesGoingSomewhere(const CityModel& city, const OtherSearchState& other,
                                              int pass);

// What the other search found as the directions area shows it: the one-ride panel on rows 1
// to 5 or the multi-ride panel on rows 1 to 23; none for none.
std::optional<ShownTrip> TripShown(const Engine& engine, const OtherTrip& trip);

// The one-ride panel at the top of the screen.
void PrintSingleRide(Engine& engine, int a, int b);

// What the other search found, drawn: the one-ride panel or the multi-ride panel under a
// heading of the two query names; nothing for none.
void ShowOtherTrip(Engine& engine, const OtherTrip& trip, const StopName& start,
                   const StopName& dest);

// pass 2..4: RidesGoingSomewhere of engine.other, under a heading of the two query names.
// Pre: the two ends are different stops.
void PrintMultiRide(Engine& engine, int pass, const StopName& start, const StopName& dest);

}  // namespace qv
