#pragma once
// The near-stop pairs, no-turn stops and aliases name stops by their text, so they follow
// the core stops' names: when the last stop of a name goes, the entries naming it go too,
// and when the last core stop of a name is renamed, the pairs and no-turn stops take the new
// name. The caller recomputes the derived values
// after the edit.

#include <string_view>

#include "database/city_model.h"

namespace qv {

// Pair `pair` (1..10) goes; the later pairs move up one place and the last is cleared.
void RemoveNearPair(GeneralSetup& general, int pair);

// No-turn slot `slot` (1..5) goes; the later slots move up one place and the last is cleared.
void RemoveNoTurnStop(GeneralSetup& general, int slot);

// When no core stop called `name` is left: every pair and no-turn stop naming it goes, and
// when no route stop shows it either, so does every alias standing for it.
void ForgetGoneCoreName(CityModel& model, std::string_view name);

// When no stop of the city, core or other, is called `name`: every alias standing for it
// goes.
void ForgetAliasesOfGoneStop(CityModel& model, std::string_view name);

// When no core stop called `from` is left: every pair and no-turn stop naming it names `to`.
void RenameGoneCoreName(CityModel& model, std::string_view from, std::string_view to);

}  // namespace qv
