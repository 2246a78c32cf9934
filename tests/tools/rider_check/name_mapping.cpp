/*
 * Rebuilds the mapping by comparing names when the import left no table of them. Feed stop names
 * go through the importer's cleaning and cutting and count only if the city lists the result;
 * routes are matched to route texts and line titles. Nothing is noted as a problem: whatever finds
 * no match is simply absent.
 */
#include "name_mapping.h"

#include <set>

#include "engine/stops.h"
#include "stop_names.h"

namespace qv::rider {

CityMapping MappingByNames(const FeedReference& reference, const CityModel& city) {
  const gtfs::Feed& feed = reference.feed;
  CityMapping mapping;
  std::set<std::string> names;
  for (const ListedStop& stop : DistinctStops(city)) names.insert(stop.name.str());
  for (std::size_t stop = 0; stop < feed.stops.size(); ++stop) {
    const std::optional<std::string> clean = gtfs::CleanStopName(feed.stops[stop].name, {});
    if (!clean) continue;
    const std::string name = gtfs::CutStopName(*clean);
    if (names.contains(name)) mapping.stations[name].push_back(reference.stationOf[stop]);
  }

  std::set<std::string> texts;
  for (int k = 1; k <= city.otherRouteCount; ++k) {
    texts.insert(Lowered(city.otherRoutes[k].routeText.view()));
  }
  for (std::size_t route = 0; route < feed.routes.size(); ++route) {
    const gtfs::Route& r = feed.routes[route];
    const std::string shortName = Lowered(r.shortName);
    const std::string longName = Lowered(r.longName);
    // At most three characters are looked up: "1234" is sought as "123", "7" as itself.
    if (!shortName.empty() && texts.contains(shortName.substr(0, 3))) {
      mapping.routes[shortName].push_back(static_cast<int>(route));
    }
    for (int line = 1; line <= city.general.lineCount; ++line) {
      const std::string title = Lowered(city.general.lineTitle[line].view());
      // The space after the short name keeps "1" from matching "10 Line" while it still matches "1
      // Line". Empty names are ruled out first, as they would equal an empty title.
      const bool named =
          (!shortName.empty() && (title == shortName || title.starts_with(shortName + " "))) ||
          (!longName.empty() && title == longName);
      if (named) mapping.routes[title].push_back(static_cast<int>(route));
    }
  }
  SortLists(mapping.routes);
  SortLists(mapping.stations);
  return mapping;
}

}  // namespace qv::rider
