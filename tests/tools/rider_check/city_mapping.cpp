/*
 * Reads stops.csv and routes.csv into a lookup from the city's lower-case names to feed numbers,
 * noting rows that do not fit the feed. ReadCityMapping fetches the texts and stops there if
 * either cannot be read; otherwise ParseCityMapping indexes the feed's ids, runs both texts
 * through ReadRows and checks the stop rows against each other and against the stop times. Faulty
 * rows do not throw: they end up in the problem list, and the rest of the mapping is still
 * returned.
 */
#include "city_mapping.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "csv_reader.h"

namespace qv::rider {

namespace {

// The header must be exactly the columns named, in order.
bool HeaderIs(const gtfs::CsvReader& csv, const std::vector<std::string_view>& names) {
  for (std::size_t column = 0; column < names.size(); ++column) {
    // The row handlers take fields by position, so each name must sit at its own index.
    if (csv.Column(names[column]) != static_cast<int>(column)) return false;
  }
  return true;
}

// False when the header is not the one expected.
template <typename Row>
bool ReadRows(std::string_view fileName, std::string_view text,
              const std::vector<std::string_view>& header, CityMapping& mapping, Row row) {
  gtfs::CsvReader csv(std::string(fileName), text);
  if (!HeaderIs(csv, header)) {
    mapping.Note(std::string(fileName) + ": the header is not the expected one");
    return false;
  }
  while (csv.Next()) {
    if (csv.unclosedQuote()) mapping.Note(csv.Where() + ": an unclosed quote");
    row(csv);
  }
  return true;
}

std::string FileText(const std::filesystem::path& path, CityMapping& mapping) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    mapping.Note(path.string() + ": cannot be read");
    // An unreadable file gives the same empty text as an empty one; only the note tells them
    // apart.
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// With 25 problems, 20 are kept as text and moreProblems ends at 5.
void CityMapping::Note(std::string problem) {
  constexpr std::size_t kMostProblems = 20;  // the rest are counted
  if (problems.size() < kMostProblems) {
    problems.push_back(std::move(problem));
  } else {
    ++moreProblems;
  }
}

void SortLists(std::map<std::string, std::vector<int>>& lists) {
  for (auto& [key, list] : lists) {
    // unique drops only neighbouring equals, so the sort must come first. Duplicates are normal:
    // two platforms of one station under one city name add the same station twice.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    // Only ASCII letters change. The bytes of other UTF-8 letters stay as they are, so the text
    // remains valid, but an accented capital does not match its small form.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

CityMapping ParseCityMapping(std::string_view stopsCsv, std::string_view routesCsv,
                             const FeedReference& reference) {
  const gtfs::Feed& feed = reference.feed;
  // The keys are views into the feed's own id strings, which outlive this map. If an id occurs
  // twice, emplace keeps the first.
  std::unordered_map<std::string_view, int> stopIndex;
  for (std::size_t stop = 0; stop < feed.stops.size(); ++stop) {
    stopIndex.emplace(feed.stops[stop].id, static_cast<int>(stop));
  }
  std::unordered_map<std::string_view, int> routeIndex;
  for (std::size_t route = 0; route < feed.routes.size(); ++route) {
    routeIndex.emplace(feed.routes[route].id, static_cast<int>(route));
  }

  CityMapping mapping;
  std::vector<bool> listed(feed.stops.size(), false);
  // Checked only after the last row, because the kept stop a row names may itself be listed
  // further down.
  std::vector<std::pair<std::string, std::string>> nearest;  // where, the kept stop's name
  const bool stopsRead = ReadRows(
      kStopsCsv, stopsCsv, {"stop_id", "stop_name", "city_name", "left_out_reason", "nearest_kept"},
      mapping, [&](const gtfs::CsvReader& csv) {
        const auto stop = stopIndex.find(csv.Field(0));
        if (stop == stopIndex.end()) {
          mapping.Note(csv.Where() + ": no feed stop " + std::string(csv.Field(0)));
          return;
        }
        // Marked before the city name is looked at, so a stop left out counts as listed too.
        listed[static_cast<std::size_t>(stop->second)] = true;
        if (const std::string_view city = csv.Field(2); !city.empty()) {
          // A kept stop is filed under its parent station, not its own number, as the trip
          // patterns and walks are in stations.
          mapping.stations[Lowered(city)].push_back(
              reference.stationOf[static_cast<std::size_t>(stop->second)]);
          return;
        }
        if (csv.Field(3).empty()) mapping.Note(csv.Where() + ": left out with no reason");
        if (csv.Field(4).empty()) {
          mapping.Note(csv.Where() + ": left out with no nearest kept stop");
        } else {
          nearest.emplace_back(csv.Where(), Lowered(csv.Field(4)));
        }
      });
  for (const auto& [where, name] : nearest) {
    if (!mapping.stations.contains(name)) {
      mapping.Note(where + ": the nearest kept stop \"" + name + "\" is no city name");
    }
  }
  // Under a wrong header no row was read, and each stop with a call would be reported as unlisted.
  if (stopsRead) {
    for (const gtfs::StopTime& time : feed.stopTimes) {
      if (time.stop != gtfs::kNone && !listed[static_cast<std::size_t>(time.stop)]) {
        mapping.Note(std::string(kStopsCsv) + ": trips call at " +
                     feed.stops[static_cast<std::size_t>(time.stop)].id + ", which it lists not");
        // Marking it now reports the stop once, however many trips call there.
        listed[static_cast<std::size_t>(time.stop)] = true;
      }
    }
  }
  ReadRows(kRoutesCsv, routesCsv, {"route_id", "route_short_name", "route_text", "left_out_reason"},
           mapping, [&](const gtfs::CsvReader& csv) {
             const std::string_view text = csv.Field(2);
             // A route left out has no text, and is passed over before its id is looked up.
             if (text.empty()) return;
             const auto route = routeIndex.find(csv.Field(0));
             if (route == routeIndex.end()) {
               mapping.Note(csv.Where() + ": no feed route " + std::string(csv.Field(0)));
               return;
             }
             mapping.routes[Lowered(text)].push_back(route->second);
           });
  SortLists(mapping.stations);
  SortLists(mapping.routes);
  if (mapping.moreProblems > 0) {
    // Added directly, since Note would only raise the count once the list is full.
    mapping.problems.push_back("and " + std::to_string(mapping.moreProblems) + " more problems");
  }
  return mapping;
}

CityMapping ReadCityMapping(const std::string& sourceDirectory, const FeedReference& reference) {
  CityMapping files;
  const std::filesystem::path directory(sourceDirectory);
  const std::string stops = FileText(directory / kStopsCsv, files);
  const std::string routes = FileText(directory / kRoutesCsv, files);
  // Parsing an unreadable file's empty text would bury the real cause under header problems.
  if (!files.problems.empty()) return files;
  return ParseCityMapping(stops, routes, reference);
}

}  // namespace qv::rider
