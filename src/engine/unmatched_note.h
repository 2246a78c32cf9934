#pragma once
// "Your Route Not Found" when a name of the query matches no stop: the message, and under it
// a note that names that name and the stored names most likely meant, which F3 then puts
// into the entry field one after another.

#include <optional>

#include "engine/engine.h"

namespace qv {

// The message box "Your Route Not Found"; when a name of engine.it.shownStart and shownDest
// matches no stop, a note under the box names it with up to three names likely meant, and
// those names are kept for F3 in that name's field. The note goes with the message box.
void ShowRouteNotFound(Engine& engine);

// The names kept for F3 belong to the query that found none: a new search forgets them.
void ForgetSuggestions(Engine& engine);

// F3 in entry field 1 (start) or 2 (destination): the name offered after `current` (the
// first when `current` is none of them); none when the field has no names offered.
std::optional<StopName> NextSuggestion(const Engine& engine, int field, const StopName& current);

}  // namespace qv
