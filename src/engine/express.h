#pragma once
// Express information for the core legs of a trip.

#include "engine/engine.h"

namespace qv {

// Fills engine.express from the trip's core legs (in display order).
void AnalyseExpress(Engine& engine);

// F2: the express window beside the directions; any key returns, Alt-X ends the program.
void ShowExpressInfo(Engine& engine);

}  // namespace qv
