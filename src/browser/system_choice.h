#pragma once
// The traveller's choice between the built-in city and the user systems on disk.

#include <functional>
#include <string>

#include "engine/engine.h"

namespace qv {

// On a choice, extension becomes the chosen system's and reload loads it (the caller's
// LoadSystem without reading cfg.trn); changed tells whether that happened.
void ChooseSystem(Engine& engine, std::string& extension, const std::function<void()>& reload,
                  bool& changed);

}  // namespace qv
