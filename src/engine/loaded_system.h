#pragma once
// One loaded system: the city model its load left and the search index built from it, the
// slot it was loaded from, the load's report, and what is asked of the system as a whole.
// The full screen, the command line and the tests each own one; every Engine reads it.
//
// The model and the index change only together and only through Load, Replace or Edit,
// each of which builds the index again before it returns: an index never describes any
// model but its own. Between those calls the two are read-only, so any number of Engines
// (each with its own query state, screen and transfer cache) may search one LoadedSystem
// at once on different threads. Tables() shares them read-only: a holder keeps the
// tables it took, unchanged, across later loads and edits (which then work on tables of
// their own). While no one else holds them, a load or an edit keeps the model and the
// index where they are, so a reference from city() or index() stays good.

#include <functional>
#include <memory>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "database/load_system.h"
#include "database/system_slot.h"
#include "database/travel_settings.h"
#include "engine/search_index.h"
#include "platform/file_system.h"

namespace qv {

// What a load leaves and no query changes.
struct SystemTables {
  CityModel city;
  SearchIndex index;
};

// The main menu's travel switches (the command line's --night, --weekend, --ignore-core).
enum class TravelSwitch { kNight, kWeekend, kIgnoreCore };

class LoadedSystem {
 public:
  // The empty model of no slot's files: nothing defined.
  LoadedSystem();
  LoadedSystem(const LoadedSystem&) = delete;
  LoadedSystem& operator=(const LoadedSystem&) = delete;

  // Loads slot's data files from files (LoadSystemFiles, betweenHalves included).
  const LoadReport& Load(SystemSlot slot, const FileSystem& files, DatabaseMessages& messages,
                         const std::function<void()>& betweenHalves = {});
  // A model built or loaded elsewhere, as if loaded from slot: the report has no messages
  // and says whether the core can be searched.
  void Replace(CityModel model, SystemSlot slot = SystemSlot::BuiltIn());
  // Runs edit over the model (the database manager's screens, a test's change), then
  // builds the index again. Loads inside edit load into the same model.
  // Pre: no one takes Tables() while edit runs.
  void Edit(const std::function<void(CityModel&)>& edit);

  const CityModel& city() const { return tables_->city; }
  const SearchIndex& index() const { return tables_->index; }
  std::shared_ptr<const SystemTables> Tables() const { return tables_; }
  SystemSlot slot() const { return slot_; }
  const LoadReport& report() const { return report_; }

  // The core has a name, lines, stops and its stop names: it can be searched. Without it a
  // query starts with the core ignored.
  bool CoreUsable() const { return report_.coreUsable; }
  // Neither a core nor an other network is named: there is nothing to search yet.
  bool Undefined() const;
  // Where a switch does not apply, the main menu answers "Does not apply" and the command
  // line refuses its option.
  bool Applies(TravelSwitch travelSwitch) const;
  // The switches a query starts with after a load: day, weekday, and the core ignored
  // when it cannot be searched.
  TravelSettings StartingTravel() const { return {.ignoreCore = !CoreUsable()}; }

 private:
  // The tables, made this object's own: the same ones unless someone else holds them.
  SystemTables& OwnTables(bool keepContents);

  std::shared_ptr<SystemTables> tables_;
  SystemSlot slot_;
  LoadReport report_;
};

}  // namespace qv
