#pragma once
// The colour in which the directions show legs on Other, Special or Special2 routes.

#include "context/system_context.h"

namespace qv {

enum class RouteKind { kOther, kSpecial, kSpecial2 };

// A chosen colour goes into the line record that keeps it and "direct.out" is rewritten;
// Cancel or Escape keeps the colour and writes nothing. It shows in the directions after
// the next load.
void ChooseRouteColour(SystemContext& context, RouteKind kind);

}  // namespace qv
