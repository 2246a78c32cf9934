#pragma once
// The directions engine: one stream of queries over a loaded system, with the state each
// query changes (the itinerary, the searches' working state, the transfer cache, the screen
// it draws on). The App owns one Engine, the command line one per session; several over one
// LoadedSystem may search at once, each with its own screen.

#include "database/database_messages.h"
#include "database/travel_settings.h"
#include "engine/itinerary.h"
#include "engine/loaded_system.h"
#include "engine/query_result.h"
#include "engine/search_index.h"
#include "engine/search_primitives.h"
#include "platform/file_system.h"
#include "ui/screen_image.h"
#include "ui/ui.h"

namespace qv {

// The rows of the directions area and the sidebar beside it, which screenSave keeps.
inline constexpr int kDirectionsRows = 23;

// What came of the main menu, for the field editor that opened it.
enum class MainMenuChoice {
  kBack,     // back to the directions, as they were or as the item left them
  kReverse,  // search now, the names swapped
  kManager,  // the database manager ran and the system was reloaded: all is drawn anew
};

struct MainMenuResult {
  MainMenuChoice choice = MainMenuChoice::kBack;
  StopName notedStop;  // a stop the traveller noted in the stop browser, for the field
};

// The directions screen's commands that reach above the engine: the main menu (and the
// database manager behind it), printing.
class DirectionsHost {
 public:
  virtual ~DirectionsHost() = default;
  virtual MainMenuResult RunMainMenu() = 0;
  virtual void PrintDirections() = 0;
};

// Which form of the searches a query runs: the indexed one, or the plain loops of the
// tables that it must always agree with (the differential test and the benchmarks run
// them).
enum class SearchForm { kIndexed, kPlain };

// What a stream of queries works in besides the loaded system: its screen, the traveller's
// switches, the data directory (the transfer cache is written there) and where the
// messages go.
struct QueryContext {
  Ui& ui;
  TravelSettings& travel;
  FileSystem& files;
  DatabaseMessages& messages;
};

struct Engine {
  Engine(const LoadedSystem& s, QueryContext c, ScreenImage& save)
      : system(s), context(c), screenSave(save) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const LoadedSystem& system;
  QueryContext context;
  ScreenImage& screenSave;  // screen rows 1..23 as the directions left them

  const CityModel& city() const { return system.city(); }

  Itinerary it;
  OtherSearchState other;
  ExpressTable express;
  DirectionsState directions;
  ScreenFlags flags;
  ShownTrips shown;  // of the query under way
  // The loaded cache and the three-line routes this engine's searches remembered since;
  // taken from the model at every load (ResetAfterLoad).
  TransferCache transferCache;

  SearchForm searchForm = SearchForm::kIndexed;
  // The tables as the searches read them, in the form searchForm chooses.
  SearchPrimitives Primitives() const {
    return {system.city(), context.travel,
            searchForm == SearchForm::kIndexed ? &system.index() : nullptr};
  }
};

// Copies screen rows 1 to kDirectionsRows into screenSave.
void SaveDirectionsScreen(Engine& engine);

// Clears the query state before every query.
void ResetQuery(Engine& engine);

}  // namespace qv
