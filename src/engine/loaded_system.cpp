/*
 * Keeps a city model and its search index in one shared block, and rebuilds the index after each
 * load, replacement or edit. These changes first go through OwnTables, which swaps in another
 * block while someone else holds the current one, so holders go on reading what they took.
 */
#include "engine/loaded_system.h"

#include <utility>

namespace qv {

LoadedSystem::LoadedSystem() : tables_(std::make_shared<SystemTables>()) {
  tables_->index = BuildSearchIndex(tables_->city);
}

SystemTables& LoadedSystem::OwnTables(bool keepContents) {
  // A count of 1 is this object's own pointer. keepContents matters only above that: a sole owner
  // gets the old contents back either way.
  if (tables_.use_count() > 1) {
    tables_ =
        keepContents ? std::make_shared<SystemTables>(*tables_) : std::make_shared<SystemTables>();
  }
  return *tables_;
}

const LoadReport& LoadedSystem::Load(SystemSlot slot, const FileSystem& files,
                                     DatabaseMessages& messages,
                                     const std::function<void()>& betweenHalves) {
  SystemTables& tables = OwnTables(false);
  slot_ = slot;
  report_ = LoadSystemFiles(tables.city, files, slot.Extension(), messages, betweenHalves);
  tables.index = BuildSearchIndex(tables.city);
  return report_;
}

void LoadedSystem::Replace(CityModel model, SystemSlot slot) {
  SystemTables& tables = OwnTables(false);
  slot_ = slot;
  tables.city = std::move(model);
  tables.index = BuildSearchIndex(tables.city);
  report_ = LoadReport{};
  report_.coreUsable = CoreHasStops(tables.city);
}

void LoadedSystem::Edit(const std::function<void(CityModel&)>& edit) {
  // Passing true copies a shared model first, because edit changes what is already there.
  edit(OwnTables(true).city);
  // A load inside the edit may have replaced the tables only if someone took them meanwhile.
  tables_->index = BuildSearchIndex(tables_->city);
}

bool LoadedSystem::Undefined() const {
  return SystemUndefined(city().general);
}

bool LoadedSystem::Applies(TravelSwitch travelSwitch) const {
  const CityModel& model = city();
  // Without route stops none of the three switches applies.
  const bool routes = model.routeStopCount > 0;
  switch (travelSwitch) {
    case TravelSwitch::kNight:
    case TravelSwitch::kWeekend:
      return routes;
    case TravelSwitch::kIgnoreCore:
      return routes && CoreHasStops(model) && !model.general.otherName.empty();
  }
  return false;
}

}  // namespace qv
