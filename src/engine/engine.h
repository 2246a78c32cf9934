#pragma once
// The directions engine: the system context a query works in and the query state it owns.
// The App owns one Engine.

#include "context/system_context.h"
#include "engine/itinerary.h"
#include "engine/query_result.h"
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

struct Engine {
  Engine(SystemContext& c, ScreenImage& save) : context(c), screenSave(save) {}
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
};

// Copies screen rows 1 to kDirectionsRows into screenSave.
void SaveDirectionsScreen(Engine& engine);

}  // namespace qv
