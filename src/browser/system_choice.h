#pragma once
// The traveller's choice between the built-in city and the user systems on disk.

#include <functional>

#include "context/system_context.h"

namespace qv {

// On a choice, the context's active system becomes the chosen one and reload loads it (the
// caller's LoadSystem without reading cfg.trn); changed tells whether that happened.
void ChooseSystem(SystemContext& context, const std::function<void()>& reload, bool& changed);

}  // namespace qv
