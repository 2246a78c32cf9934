#pragma once
// The directions engine: the system context a query works in and the query state it owns.
// The App owns one Engine.

#include "context/system_context.h"
#include "engine/itinerary.h"
#include "engine/query_result.h"
#include "engine/search_index.h"
#include "ui/screen_image.h"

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

struct Engine {
  Engine(SystemContext& c, ScreenImage& save)
      : context(c), screenSave(save), index(BuildSearchIndex(c.city)) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SystemContext& context;
  ScreenImage& screenSave;  // screen rows 1..23 as the directions left them

  Itinerary it;
  OtherSearchState other;
  ExpressTable express;
  DirectionsState directions;
  ScreenFlags flags;
  ShownTrips shown;  // of the query under way

  SearchIndex index;  // of context.city: rebuilt whenever the model is replaced or edited
  SearchForm searchForm = SearchForm::kIndexed;
  // The index when the indexed form runs, else null.
  const SearchIndex* Index() const { return searchForm == SearchForm::kIndexed ? &index : nullptr; }
};

// IsCoreStopName, looked up in the index when the indexed form runs.
bool IsCoreName(const Engine& engine, std::string_view name);

// Builds engine.index again from the city model: after every load and every save of the
// database manager, before the next search.
void RebuildSearchIndex(Engine& engine);

// Copies screen rows 1 to kDirectionsRows into screenSave.
void SaveDirectionsScreen(Engine& engine);

}  // namespace qv
