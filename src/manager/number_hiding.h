#pragma once
// Whether the directions name other and special routes with their numbers, and whether they
// show the number of stops of those legs.

#include "context/system_context.h"

namespace qv {

// Each toggles its two switches with Enter until Exit, then rewrites "general.out".
void SetRouteNumberHiding(SystemContext& context);
void SetStopCountHiding(SystemContext& context);

}  // namespace qv
