/*
 * Keeps the tables that refer to stops by text in step with the core stops after an edit.
 * Forgetting and renaming both start by refreshing the derived counts and stop if a core stop
 * still bears the name. Forgetting then closes the gaps in the tables, while renaming overwrites
 * matching entries in place and leaves aliases alone.
 */
#include "database/near_stop_names.h"

#include "database/model_access.h"

namespace qv {

void RemoveNearPair(GeneralSetup& general, int pair) {
  // Pair p fills slots 2p-1 and 2p, so removing pair 9 copies slots 19 and 20 into 17 and 18.
  for (int p = pair; p < kMaxNearPairs; ++p) {
    general.nearStops[2 * p - 1] = general.nearStops[2 * p + 1];
    general.nearStops[2 * p] = general.nearStops[2 * p + 2];
  }
  general.nearStops[2 * kMaxNearPairs - 1] = StopName();
  general.nearStops[2 * kMaxNearPairs] = StopName();
}

void RemoveNoTurnStop(GeneralSetup& general, int slot) {
  for (int k = slot; k < kNoTurnStops; ++k) general.noTurnStops[k] = general.noTurnStops[k + 1];
  general.noTurnStops[kNoTurnStops] = StopName();
}

namespace {

// The lookups by name read the derived stop counts, which an edit may have left behind.
bool NoCoreStopCalled(CityModel& model, std::string_view name) {
  ComputeGeneralDerivedValues(model);
  return !name.empty() && !IsCoreStopName(model, name);
}

// A route stop still shows the name: it lives on off the core.
bool RouteStopCalled(const CityModel& model, std::string_view name) {
  for (int k = 1; k <= model.routeStopCount; ++k) {
    if (RouteStopName(model, k) == name) return true;
  }
  return false;
}

void RemoveAliasesFor(CityModel& model, std::string_view name) {
  int kept = 0;
  for (int k = 1; k <= model.aliasCount; ++k) {
    // Survivors keep their order: if 2 and 4 of five match, 1, 3 and 5 land in slots 1 to 3.
    if (model.aliases[k].stopName != name) model.aliases[++kept] = model.aliases[k];
  }
  for (int k = kept + 1; k <= model.aliasCount; ++k) model.aliases[k] = Alias{};
  model.aliasCount = kept;
}

}  // namespace

void ForgetGoneCoreName(CityModel& model, std::string_view name) {
  if (!NoCoreStopCalled(model, name)) return;
  GeneralSetup& general = model.general;
  // Runs downwards because a removal pulls later pairs into this place, and those have already
  // been checked.
  for (int pair = kMaxNearPairs; pair >= 1; --pair) {
    if (general.nearStops[2 * pair - 1] == name || general.nearStops[2 * pair] == name) {
      RemoveNearPair(general, pair);
    }
  }
  for (int slot = kNoTurnStops; slot >= 1; --slot) {
    if (general.noTurnStops[slot] == name) RemoveNoTurnStop(general, slot);
  }
  ForgetAliasesOfGoneStop(model, name);
}

void ForgetAliasesOfGoneStop(CityModel& model, std::string_view name) {
  // Does not refresh the derived counts itself, so they must be current on entry.
  if (name.empty() || IsCoreStopName(model, name) || RouteStopCalled(model, name)) return;
  RemoveAliasesFor(model, name);
}

void RenameGoneCoreName(CityModel& model, std::string_view from, std::string_view to) {
  if (!NoCoreStopCalled(model, from)) return;
  GeneralSetup& general = model.general;
  for (StopName& stop : general.nearStops) {
    if (stop == from) stop = to;
  }
  for (StopName& stop : general.noTurnStops) {
    if (stop == from) stop = to;
  }
}

}  // namespace qv
