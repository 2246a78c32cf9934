#pragma once
// The texts travellers know routes by: at most 3 characters, upper case, unique. A feed's
// short name that fits is kept; a longer one or a repeated one is made from its letters.
// Rail and ferry routes begin with their special letter, a letter no bus route text
// begins with. A made text is no number on the vehicle: when a system has one, the
// directions of that system show no route numbers (the terminal names guide).

#include <string>
#include <vector>

#include "feed.h"
#include "other_routes.h"

namespace qv::gtfs {

inline constexpr std::size_t kRouteTextLength = 3;

struct RenamedRoute {
  std::string feedName;
  std::string text;
};

struct RouteTexts {
  std::vector<std::string> texts;  // per route of the choice
  std::string specialLetter;       // "" when the city has no rail routes
  std::string special2Letter;      // "" when it has no ferries
  std::vector<RenamedRoute> renamed;
  bool hideOtherNumbers = false;    // a bus route's text is not its number
  bool hideSpecialNumbers = false;  // a rail route's text is not its number
};

RouteTexts AssignRouteTexts(const Feed& feed, const std::vector<CityRoute>& routes);

}  // namespace qv::gtfs
