#pragma once
// Core and mixed trips written as directions in the panel of the directions screen.

#include "engine/engine.h"
#include "engine/query_result.h"

namespace qv {

struct SignAndDirection {
  FixedString<30> carSign;
  FixedString<18> carDirection;
};

SignAndDirection LookupSignAndDirection(const CityModel& city, int line, int from, int to);

// One core leg in three lines from the cursor.
void WriteCoreLeg(Engine& engine, const SignAndDirection& sign, int line, int from, int to);

// The trip ShowDirections writes for engine.it: its panel's rows and the legs in the order
// written.
ShownTrip DirectionsShown(const Engine& engine);

// Writes the whole trip of engine.it. Its other rides that go nowhere are left out.
void ShowDirections(Engine& engine);

// The rides of a mixed trip that ShowDirections writes, slot by slot.
struct MixedTripRides {
  bool feeder = false;        // 5 to 6, to the route that reaches the core
  bool towardsCore = false;   // 1 to 2
  bool awayFromCore = false;  // 4 to 3
  bool destFeeder = false;    // 8 to 7, from the route that leaves the core
  bool any() const { return feeder || towardsCore || awayFromCore || destFeeder; }
};
MixedTripRides RidesWritten(const CityModel& city, const Itinerary& it);

}  // namespace qv
