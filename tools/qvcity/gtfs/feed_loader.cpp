/*
 * Turns the text of a GTFS feed's files into the tables of one Feed, in which rows refer to each
 * other by their position in a vector instead of by id. The readers look up their columns through
 * a TableReader, then append a row or count it in feed.skipped under a reason. Those for stops,
 * routes, services and trips also return an IdIndex from id to position, which later readers use
 * to resolve references. This fixes the order in LoadFeed: trips need routes and services, and
 * stop times need trips and stops.
 */
#include "feed_loader.h"

#include <algorithm>

#include "csv_reader.h"
#include "feed_values.h"
#include "id_index.h"
#include "import_error.h"

namespace qv::gtfs {

namespace {

// One table being read: its columns by name, required ones checked at once.
class TableReader {
 public:
  // Keeps a reference to the feed, where Skip does its counting, so the feed must outlive the
  // reader.
  TableReader(const FeedText& file, Feed& feed) : csv_(file.name, file.text), feed_(feed) {}

  int Required(std::string_view column) {
    const int index = csv_.Column(column);
    if (index < 0) {
      throw ImportError(csv_.fileName() + ": the required column \"" + std::string(column) +
                        "\" is missing");
    }
    return index;
  }
  int Optional(std::string_view column) const { return csv_.Column(column); }

  // Steps over rows with an unclosed quote and counts them here, so that the loops of the table
  // readers need no check of their own.
  bool Next() {
    while (csv_.Next()) {
      if (csv_.unclosedQuote()) {
        Skip("a quoted field that is never closed");
        continue;
      }
      return true;
    }
    return false;
  }
  std::string_view Field(int column) const { return csv_.Field(column); }
  // An owned copy without the spaces at either end: a stop_id written as " S1 " is stored as "S1".
  // Only spaces are cut, not tabs.
  std::string Text(int column) const {
    std::string_view text = csv_.Field(column);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
  }

  // The file name and the reason together are the key, so rows with the same fault share one
  // entry, which keeps their count and the place of the first. The reason should be a fixed text:
  // an id in it would make an entry for every row.
  void Skip(std::string_view why) {
    SkippedRows& rows = feed_.skipped[csv_.fileName() + ": " + std::string(why)];
    if (rows.count++ == 0) rows.first = csv_.Where();
  }

 private:
  CsvReader csv_;
  Feed& feed_;
};

// The result refers into files, so it is good only as long as they are.
const FeedText& RequiredFile(const FeedFiles& files, const std::string& name) {
  const FeedText* file = files.Find(name);
  if (!file) throw ImportError("the feed has no " + name);
  return *file;
}

void ReadAgency(const FeedFiles& files, Feed& feed) {
  const FeedText* file = files.Find("agency.txt");
  if (!file) return;
  TableReader table(*file, feed);
  const int name = table.Optional("agency_name");
  // Only the first row is read: a feed with several agencies takes the name of the one listed
  // first.
  if (table.Next()) feed.agencyName = table.Text(name);
}

IdIndex ReadStops(const FeedFiles& files, Feed& feed) {
  TableReader table(RequiredFile(files, "stops.txt"), feed);
  const int id = table.Required("stop_id");
  const int name = table.Required("stop_name");
  const int lat = table.Required("stop_lat");
  const int lon = table.Required("stop_lon");
  const int type = table.Optional("location_type");
  const int parent = table.Optional("parent_station");
  IdIndex index;
  // Runs parallel to feed.stops: parents[i] is the parent_station text of stop i. Both grow only
  // at the end of the loop, so a skipped row leaves them in step.
  std::vector<std::string> parents;
  while (table.Next()) {
    Stop stop;
    stop.id = table.Text(id);
    stop.name = table.Text(name);
    // A blank or unreadable location_type counts as 0.
    stop.locationType = ParseInteger(table.Field(type)).value_or(0);
    const auto latitude = ParseNumber(table.Field(lat));
    const auto longitude = ParseNumber(table.Field(lon));
    if (stop.id.empty()) {
      table.Skip("a stop without stop_id");
      continue;
    }
    // Only types 0 and 1 must have a position. A stop of another type may lack one and then gets 0
    // for the missing coordinate.
    const bool served = stop.locationType == 0 || stop.locationType == 1;
    if (served && (!latitude || !longitude)) {
      table.Skip("a stop without a position");
      continue;
    }
    const int number = static_cast<int>(feed.stops.size());
    // Insert hands back the older position when the id is known, and number is larger than any
    // given so far, so a difference means a duplicate. With rows A, B, A the third offers 2 and
    // gets 0. The checks above must come first: an id inserted for a rejected row would point at
    // the wrong stop.
    if (index.Insert(stop.id, number) != number) {
      table.Skip("a stop_id defined twice");
      continue;
    }
    stop.lat = latitude.value_or(0);
    stop.lon = longitude.value_or(0);
    feed.stops.push_back(std::move(stop));
    parents.push_back(table.Text(parent));
  }
  // A parent that is blank, "NULL" or not a station of the file leaves the stop its own station.
  for (std::size_t i = 0; i < feed.stops.size(); ++i) {
    // Parents are resolved only now because a stop may be listed before its station. A blank
    // parent finds nothing, since blank ids never enter the index.
    const int at = index.Find(parents[i]);
    // A boarding area (4) belongs to its platform, everything else to a station.
    const int wanted = feed.stops[i].locationType == 4 ? 0 : 1;
    // The test for kNone must stay first, as it guards the access to feed.stops. A stop that names
    // itself as parent is refused as well.
    if (at != kNone && feed.stops[at].locationType == wanted && static_cast<int>(i) != at) {
      feed.stops[i].parent = at;
    } else if (!parents[i].empty() && parents[i] != "NULL" && parents[i] != "null") {
      SkippedRows& rows = feed.skipped
                              ["stops.txt: a parent_station that is no station (the stop "
                               "stands alone)"];
      if (rows.count++ == 0) rows.first = "stops.txt: stop " + feed.stops[i].id;
    }
  }
  return index;
}

// Reads exactly six hex digits of either case, without a leading "#"; anything else, a blank field
// included, gives no colour. "FF8000" becomes 0xFF8000, or 16744448.
std::optional<std::uint32_t> ParseColour(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    // The cast to unsigned char is needed because the character tests are undefined for negative
    // values, which bytes above 127 can have.
    const int digit = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                     : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

IdIndex ReadRoutes(const FeedFiles& files, Feed& feed) {
  TableReader table(RequiredFile(files, "routes.txt"), feed);
  const int id = table.Required("route_id");
  const int type = table.Required("route_type");
  const int shortName = table.Optional("route_short_name");
  const int longName = table.Optional("route_long_name");
  // Either name column will do, but one must exist, so the check is made once for the file and not
  // for each row.
  if (shortName < 0 && longName < 0) {
    throw ImportError(
        "routes.txt: the required column \"route_short_name\" or "
        "\"route_long_name\" is missing");
  }
  const int colour = table.Optional("route_color");
  IdIndex index;
  while (table.Next()) {
    Route route;
    route.id = table.Text(id);
    route.shortName = table.Text(shortName);
    route.longName = table.Text(longName);
    route.colour = ParseColour(table.Text(colour));
    const auto routeType = ParseInteger(table.Field(type));
    if (!routeType) {
      table.Skip("a route without a route_type");
      continue;
    }
    route.type = *routeType;
    const int number = static_cast<int>(feed.routes.size());
    // The blank test comes first so that a blank id never reaches Insert. The route_type was
    // checked earlier for a like reason: a route skipped for its type must not take up its id.
    if (route.id.empty() || index.Insert(route.id, number) != number) {
      table.Skip("a route_id that is blank or defined twice");
      continue;
    }
    feed.routes.push_back(std::move(route));
  }
  return index;
}

// Fills services along with feed.services; the position in the vector and the index given to
// Insert must stay the same number, also for ReadCalendarDates, which goes on with both.
void ReadCalendar(const FeedText& file, Feed& feed, IdIndex& services) {
  TableReader table(file, feed);
  const int id = table.Required("service_id");
  const char* const kDays[] = {"monday", "tuesday",  "wednesday", "thursday",
                               "friday", "saturday", "sunday"};
  int days[7];
  for (int d = 0; d < 7; ++d) days[d] = table.Required(kDays[d]);
  const int start = table.Required("start_date");
  const int end = table.Required("end_date");
  while (table.Next()) {
    const auto startDay = ParseDate(table.Field(start));
    const auto endDay = ParseDate(table.Field(end));
    const std::string serviceId = table.Text(id);
    if (serviceId.empty() || !startDay || !endDay) {
      table.Skip("a service without its id or dates");
      continue;
    }
    const int number = static_cast<int>(feed.services.size());
    if (services.Insert(serviceId, number) != number) {
      table.Skip("a service_id defined twice");
      continue;
    }
    Service service;
    service.id = serviceId;
    for (int d = 0; d < 7; ++d) {
      // Bit 0 is Monday and bit 6 Sunday: a service on Monday and Wednesday gets 1 | 4 = 5. Any
      // value other than exactly "1" leaves the day off.
      if (table.Field(days[d]) == "1") service.weekdays |= static_cast<std::uint8_t>(1 << d);
    }
    service.startDay = *startDay;
    service.endDay = *endDay;
    feed.services.push_back(std::move(service));
  }
}

// Adds single dates to services, whether calendar.txt defined them or not. A type of 1 goes to the
// added days and 2 to the removed ones.
void ReadCalendarDates(const FeedText& file, Feed& feed, IdIndex& services) {
  TableReader table(file, feed);
  const int id = table.Required("service_id");
  const int date = table.Required("date");
  const int exception = table.Required("exception_type");
  while (table.Next()) {
    const std::string serviceId = table.Text(id);
    const auto day = ParseDate(table.Field(date));
    const auto type = ParseInteger(table.Field(exception));
    if (serviceId.empty() || !day || !type || (*type != 1 && *type != 2)) {
      table.Skip("a date without its service, date or exception type");
      continue;
    }
    const int number = static_cast<int>(feed.services.size());
    const int at = services.Insert(serviceId, number);
    // Getting its own number back means the id is new, so the service exists only through its
    // dates. It is appended at once, with its weekdays and date range left at their defaults, to
    // keep the index and the vector in step.
    if (at == number) {
      Service service;
      service.id = serviceId;
      feed.services.push_back(std::move(service));
    }
    // Taken only after the push_back above, which may move the services in memory.
    Service& service = feed.services[at];
    (*type == 1 ? service.added : service.removed).push_back(*day);
  }
}

IdIndex ReadServices(const FeedFiles& files, Feed& feed) {
  const FeedText* calendar = files.Find("calendar.txt");
  const FeedText* dates = files.Find("calendar_dates.txt");
  if (!calendar && !dates)
    throw ImportError("the feed has neither calendar.txt nor calendar_dates.txt");
  IdIndex services;
  // The calendar must be read first. The other way round, a service found in both files would
  // already be in the index, and its calendar row would be skipped as a duplicate, losing its
  // weekdays and dates.
  if (calendar) ReadCalendar(*calendar, feed, services);
  if (dates) ReadCalendarDates(*dates, feed, services);
  // Sorted only now, when both files have been read. Dates given twice stay in the lists twice.
  for (Service& service : feed.services) {
    std::sort(service.added.begin(), service.added.end());
    std::sort(service.removed.begin(), service.removed.end());
  }
  return services;
}

IdIndex ReadTrips(const FeedFiles& files, Feed& feed, const IdIndex& routes,
                  const IdIndex& services) {
  TableReader table(RequiredFile(files, "trips.txt"), feed);
  const int route = table.Required("route_id");
  const int service = table.Required("service_id");
  const int id = table.Required("trip_id");
  const int direction = table.Optional("direction_id");
  const int headsign = table.Optional("trip_headsign");
  IdIndex index;
  while (table.Next()) {
    Trip trip;
    trip.id = table.Text(id);
    const int routeAt = routes.Find(table.Text(route));
    const int serviceAt = services.Find(table.Text(service));
    // Only asks whether the id is taken; it is inserted further down, once the row has passed
    // every check. A trip dropped for an unknown route thus leaves its id free for a later row.
    if (trip.id.empty() || index.Contains(trip.id)) {
      table.Skip("a trip_id that is blank or defined twice");
      continue;
    }
    if (routeAt == kNone) {
      table.Skip("a trip of a route that routes.txt does not define");
      continue;
    }
    if (serviceAt == kNone) {
      table.Skip("a trip of a service that the calendar does not define");
      continue;
    }
    trip.route = routeAt;
    trip.service = serviceAt;
    const auto directionId = ParseInteger(table.Field(direction));
    // Any direction other than 0 or 1, a blank one included, is stored as kNone.
    trip.direction = directionId && (*directionId == 0 || *directionId == 1) ? *directionId : kNone;
    trip.headsign = table.Text(headsign);
    // Must come before the push_back: the size is still the position the trip will get, and
    // trip.id has not been moved away yet.
    index.Insert(trip.id, static_cast<int>(feed.trips.size()));
    feed.trips.push_back(std::move(trip));
  }
  return index;
}

// Reads the rows, sorts them by trip and stop_sequence, then drops repeats in place. Afterwards
// the rows of a trip stand together in the order of travel, with no sequence number twice.
void ReadStopTimes(const FeedFiles& files, Feed& feed, const IdIndex& trips, const IdIndex& stops) {
  TableReader table(RequiredFile(files, "stop_times.txt"), feed);
  const int trip = table.Required("trip_id");
  const int stop = table.Required("stop_id");
  const int sequence = table.Required("stop_sequence");
  const int arrival = table.Required("arrival_time");
  const int departure = table.Required("departure_time");
  const int timepoint = table.Optional("timepoint");
  // Whether a kept row marked "1" and a kept row marked otherwise have been seen.
  bool exact = false;
  bool approximate = false;
  // The rows of a trip mostly stand together: its id is looked up once for them.
  std::string lastTripId;
  int lastTrip = kNone;
  while (table.Next()) {
    const std::string_view tripId = table.Field(trip);
    // A trip that was not found is looked up again for each of its rows, because kNone also stands
    // for "nothing remembered yet".
    if (lastTrip == kNone || tripId != lastTripId) {
      lastTrip = trips.Find(tripId);
      lastTripId = lastTrip == kNone ? std::string_view() : tripId;
    }
    const int tripAt = lastTrip;
    const int stopAt = stops.Find(table.Field(stop));
    const auto order = ParseInteger(table.Field(sequence));
    if (tripAt == kNone) {
      table.Skip("a time of a trip that trips.txt does not define");
      continue;
    }
    if (stopAt == kNone) {
      table.Skip("a time at a stop that stops.txt does not define");
      continue;
    }
    if (!order || *order < 0) {
      table.Skip("a time without a stop_sequence");
      continue;
    }
    StopTime row;
    row.trip = tripAt;
    row.stop = stopAt;
    row.sequence = *order;
    // The departure counts, and the arrival stands in when the departure is blank or unreadable.
    auto time = ParseTime(table.Field(departure));
    if (!time) time = ParseTime(table.Field(arrival));
    // A row with both times empty is kept with the time kNone, so the stop stays part of the trip.
    // If something is written but neither field can be read, the row is skipped.
    const bool blankTime = table.Field(departure).empty() && table.Field(arrival).empty();
    if (!time && !blankTime) {
      table.Skip("a time that is no time of day");
      continue;
    }
    row.time = time.value_or(kNone);
    const std::string_view mark = table.Field(timepoint);
    // Without a timepoint column, a stop counts as a timepoint when it has a time.
    row.timepoint = mark == "1" || (timepoint < 0 && time);
    (mark == "1" ? exact : approximate) = true;
    feed.stopTimes.push_back(row);
  }
  // The column tells something only if it separates the rows: a feed that marks all of them "1",
  // or none, is treated as having no timepoints.
  feed.hasTimepoints = timepoint >= 0 && exact && approximate;
  const auto inOrder = [](const StopTime& a, const StopTime& b) {
    return a.trip != b.trip ? a.trip < b.trip : a.sequence < b.sequence;
  };
  // Most feeds write the rows in this order already.
  if (!std::is_sorted(feed.stopTimes.begin(), feed.stopTimes.end(), inOrder)) {
    // The sort must be stable, because the step below keeps the first of equal rows and that has
    // to be the first in the file.
    std::stable_sort(feed.stopTimes.begin(), feed.stopTimes.end(), inOrder);
  }
  // A repeated stop_sequence keeps the row the file gives first.
  std::size_t kept = 0;
  // Moves the kept rows to the front. For one trip with the sequences 1, 2, 2, 3 the third row
  // equals the last one kept and is counted as skipped, the fourth goes to place 2, and kept ends
  // at 3. Since kept never passes i, no row is overwritten before it is read.
  for (std::size_t i = 0; i < feed.stopTimes.size(); ++i) {
    const StopTime& row = feed.stopTimes[i];
    if (kept > 0 && feed.stopTimes[kept - 1].trip == row.trip &&
        feed.stopTimes[kept - 1].sequence == row.sequence) {
      SkippedRows& rows = feed.skipped["stop_times.txt: a stop_sequence repeated within its trip"];
      if (rows.count++ == 0) rows.first = "stop_times.txt: trip " + feed.trips[row.trip].id;
      continue;
    }
    feed.stopTimes[kept++] = row;
  }
  feed.stopTimes.resize(kept);
  feed.stopTimes.shrink_to_fit();
}

void ReadFrequencies(const FeedFiles& files, Feed& feed, const IdIndex& trips) {
  const FeedText* file = files.Find("frequencies.txt");
  if (!file) return;
  TableReader table(*file, feed);
  const int trip = table.Required("trip_id");
  const int start = table.Required("start_time");
  const int end = table.Required("end_time");
  const int headway = table.Required("headway_secs");
  while (table.Next()) {
    const int tripAt = trips.Find(table.Text(trip));
    const auto from = ParseTime(table.Field(start));
    const auto to = ParseTime(table.Field(end));
    const auto every = ParseInteger(table.Field(headway));
    if (tripAt == kNone) {
      table.Skip("a frequency of a trip that trips.txt does not define");
      continue;
    }
    // A window of no length passes, one that ends before it starts does not. A headway must be
    // above zero.
    if (!from || !to || !every || *every <= 0 || *to < *from) {
      table.Skip("a frequency without a time window and headway");
      continue;
    }
    // A trip from 06:00:00 to 09:00:00 with a headway of 600 is stored as 21600, 32400 and 600,
    // all in seconds.
    feed.frequencies.push_back({tripAt, *from, *to, *every});
  }
}

void ReadTransfers(const FeedFiles& files, Feed& feed, const IdIndex& stops) {
  const FeedText* file = files.Find("transfers.txt");
  if (!file) return;
  TableReader table(*file, feed);
  const int from = table.Required("from_stop_id");
  const int to = table.Required("to_stop_id");
  const int type = table.Optional("transfer_type");
  while (table.Next()) {
    const int fromAt = stops.Find(table.Text(from));
    const int toAt = stops.Find(table.Text(to));
    if (fromAt == kNone || toAt == kNone) {
      table.Skip("a transfer between stops that stops.txt does not define");
      continue;
    }
    // A blank or unreadable transfer_type, like a blank location_type, counts as 0.
    feed.transfers.push_back({fromAt, toAt, ParseInteger(table.Field(type)).value_or(0)});
  }
}

}  // namespace

// The id indexes live only during this call. What remains in the feed are positions, so stops,
// routes, services and trips must not be reordered or thinned out afterwards without renumbering
// the rows that refer to them.
Feed LoadFeed(const FeedFiles& files) {
  Feed feed;
  feed.warnings = files.warnings;
  ReadAgency(files, feed);
  const IdIndex stops = ReadStops(files, feed);
  const IdIndex routes = ReadRoutes(files, feed);
  const IdIndex services = ReadServices(files, feed);
  const IdIndex trips = ReadTrips(files, feed, routes, services);
  ReadStopTimes(files, feed, trips, stops);
  ReadFrequencies(files, feed, trips);
  ReadTransfers(files, feed, stops);
  return feed;
}

}  // namespace qv::gtfs
