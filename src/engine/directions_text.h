#pragma once
// Core and mixed trips written as directions in the panel of the directions screen.

#include "engine/engine.h"

namespace qv {

struct SignAndDirection {
  FixedString<30> carSign;
  FixedString<18> carDirection;
};

SignAndDirection LookupSignAndDirection(const CityModel& city, int line, int from, int to);

// One core leg in three lines from the cursor.
void WriteCoreLeg(Engine& engine, const SignAndDirection& sign, int line, int from, int to);

// Writes the whole trip of engine.it.
void ShowDirections(Engine& engine);

}  // namespace qv
