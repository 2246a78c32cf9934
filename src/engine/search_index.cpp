/*
 * Works out once the numbers and lists that the searches would otherwise look up by text or by
 * scanning tables. Core stop names are numbered first, because the route-stop part refers to those
 * numbers; it then numbers routes and stops, follows the rings and groups their records by stop.
 * The reach sets are built last from the finished rings and stops. Number 0 means none throughout,
 * so the tables keep a slot 0. The index describes the city as it was when built, and must be
 * built again when the city changes.
 */
#include "engine/search_index.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "database/model_access.h"
#include "engine/core_lines.h"
#include "engine/route_rules.h"
#include "engine/route_walk.h"

namespace qv {

namespace {

std::size_t Slot(int k) {
  return static_cast<std::size_t>(k);
}

void IndexCoreNames(const CityModel& city, CoreNameIndex& core) {
  const int noTurnSlots = NoTurnSlotCount(city.general);
  int names = 0;
  // Room for a different name at every place on every line, so the map does not rehash while it
  // fills.
  core.byName.reserve(Slot(kMaxLines * kMaxLineStops));
  for (int line = 1; line <= city.general.lineCount; ++line) {
    const int stops = LineStopsInUse(city, line);
    for (int index = stops; index >= 1; --index) {
      const StopName& name = city.coreStopNames[line][index];
      int id = core.IdOf(name.view());
      if (id == 0) {
        id = ++names;
        core.byName.emplace(name.str(), static_cast<std::int16_t>(id));
        // The new entry starts as zeros, and a zero ends the chain of indexes on a line.
        core.firstIndex.emplace_back();
        core.lineMask.push_back(0);
        core.noTurn.push_back(IsNoTurnStopAmong(city.general, noTurnSlots, name) ? 1 : 0);
      }
      // Walking the line backwards leaves the first index last.
      auto& first = core.firstIndex[Slot(id - 1)][Slot(line)];
      // Links the places of one name on one line. With the name at indexes 3 and 9, the walk meets
      // 9 first and links it to 0, then links 3 to 9 and leaves 3 as the first.
      core.nextOnLine[line][index] = first;
      first = static_cast<std::int8_t>(index);
      core.idAt[line][index] = static_cast<std::int16_t>(id);
      core.lineMask[Slot(id - 1)] |= static_cast<std::uint16_t>(1U << (line - 1));
    }
  }
  // Slot 0 of the per-name tables stands for id 0, the name no line holds.
  core.firstIndex.insert(core.firstIndex.begin(), std::array<std::int8_t, kMaxLines + 1>{});
  core.lineMask.insert(core.lineMask.begin(), 0);
  core.noTurn.insert(core.noTurn.begin(), 0);

  for (int j = 1; j <= kMaxLines; ++j) {
    for (int n = 1; n <= kMaxLines; ++n) {
      // A list is started for every pair, even for lines not in use, so that the list for lines j
      // and n is always number (j - 1) * kMaxLines + n.
      core.changes.StartList();
      if (j > city.general.lineCount || n > city.general.lineCount) continue;
      for (int i = 1; i <= LineStopsInUse(city, j); ++i) {
        const int change = core.idAt[j][i];
        if (core.noTurn[Slot(change)]) continue;
        // Follows the chain built above, so a name that line n holds twice gives two changes, in
        // ascending order of k.
        for (int k = core.firstIndex[Slot(change)][Slot(n)]; k != 0; k = core.nextOnLine[n][k]) {
          core.changes.push_back({static_cast<std::int8_t>(i), static_cast<std::int8_t>(k)});
        }
      }
    }
  }
}

// Numbers the distinct keys of records 1..count; recordsOf holds each number's records in
// ascending order.
template <typename Key>
void NumberRecords(int count, Key key, std::vector<std::int16_t>& numberOf,
                   GroupedLists<std::int16_t>& recordsOf) {
  std::vector<std::pair<std::uint64_t, std::int16_t>> order;
  order.reserve(Slot(count));
  for (int k = 1; k <= count; ++k) order.emplace_back(key(k), static_cast<std::int16_t>(k));
  // Pairs sort by key and then by record, which puts equal keys together with their records
  // ascending.
  std::sort(order.begin(), order.end());
  numberOf.assign(Slot(count + 1), 0);
  recordsOf = {};
  recordsOf.items.reserve(order.size());
  for (std::size_t n = 0; n < order.size(); ++n) {
    // A new key opens the next list, and the number of lists so far is the key's number. Keys 7,
    // 5, 7 for records 1 to 3 sort as record 2, then 1 and 3: record 2 gets number 1, the others
    // number 2.
    if (n == 0 || order[n - 1].first != order[n].first) recordsOf.StartList();
    recordsOf.push_back(order[n].second);
    numberOf[Slot(order[n].second)] = static_cast<std::int16_t>(recordsOf.count());
  }
}

// Keys equal exactly when the route texts are equal.
std::uint64_t RouteTextKey(const RouteStop& stop) {
  const std::string_view text = stop.routeText.view();
  // The length goes in front of the characters, so texts of different lengths cannot share a key.
  // "M1" becomes 0x024D31. The 64 bits hold the length and up to seven characters.
  std::uint64_t key = text.size();
  // Without the unsigned cast a character above 127 could be sign-extended and overwrite the bits
  // already gathered.
  for (const char c : text) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

std::uint64_t StopKey(const RouteStop& stop) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(stop.stopLine)) << 16 |
         static_cast<std::uint16_t>(stop.stopIndex);
}

// Follows every chain of prevSameRoute links once; the records on a cycle form a ring.
void IndexRings(const CityModel& city, RouteStopIndex& routes) {
  const int count = city.routeStopCount;
  routes.ring.assign(Slot(count + 1), 0);
  routes.ringPos.assign(Slot(count + 1), 0);
  routes.ringLength.assign(1, 0);
  // Marked with the walk's starting record, which is at least 1, so 0 means not reached yet.
  std::vector<int> walkOf(Slot(count + 1), 0);  // the walk that reached a record first
  std::vector<int> path;
  for (int start = 1; start <= count; ++start) {
    if (walkOf[Slot(start)] != 0) continue;
    path.clear();
    int k = start;
    while (k != 0 && walkOf[Slot(k)] == 0) {
      walkOf[Slot(k)] = start;
      path.push_back(k);
      k = RingPrev(city, k);
    }
    if (k == 0 || walkOf[Slot(k)] != start) continue;  // ends outside, or in an older walk
    // The walk may enter the cycle from a tail, which does not belong to the ring. With links 1 to
    // 2, 2 to 3 and 3 to 2, the path is 1, 2, 3 and stops at 2: the ring has length 2, record 2 is
    // at position 0 and 3 at position 1, while record 1 keeps ring 0.
    const auto cycle = std::find(path.begin(), path.end(), k);
    const int ring = static_cast<int>(routes.ringLength.size());
    routes.ringLength.push_back(static_cast<std::int16_t>(path.end() - cycle));
    for (auto at = cycle; at != path.end(); ++at) {
      routes.ring[Slot(*at)] = static_cast<std::int16_t>(ring);
      routes.ringPos[Slot(*at)] = static_cast<std::int16_t>(at - cycle);
    }
  }
}

// Fills the route-stop tables in order of dependence: route and stop numbers, facts for each route
// and each stop, then those facts copied to every record, and at the end rings, run lengths and
// the rings' records by stop.
void IndexRouteStops(const CityModel& city, const CoreNameIndex& core, RouteStopIndex& routes) {
  const int count = city.routeStopCount;
  NumberRecords(
      count, [&](int k) { return RouteTextKey(city.routeStops[k]); }, routes.routeOf,
      routes.recordsOfRoute);
  GroupedLists<std::int16_t> recordsAtStop;
  NumberRecords(
      count, [&](int k) { return StopKey(city.routeStops[k]); }, routes.stopOf, recordsAtStop);
  routes.stopCount = recordsAtStop.count();

  // What a route or a stop is known by is worked out once for it, not for every record.
  const int routeCount = routes.recordsOfRoute.count();
  std::vector<std::int16_t> routeEntry(Slot(routeCount + 1), 0);
  std::vector<bool> routeHasCore(Slot(routeCount + 1), false);
  for (int route = 1; route <= routeCount; ++route) {
    const auto records = routes.recordsOfRoute[route];
    // One record is enough, as all records of a route carry the same text and so find the same
    // entry.
    routeEntry[route] = static_cast<std::int16_t>(RouteTableEntry(city, records.front()));
    for (const int k : records)
      routeHasCore[route] = routeHasCore[route] || city.routeStops[k].isCore;
  }
  // Each stop's name: a core stop's is numbered already. Names are numbered by text, equal
  // texts sharing a number, in a table open at every other slot (views into the model).
  const int stops = recordsAtStop.count();
  std::vector<std::int16_t> coreNameId(Slot(stops + 1), 0);
  std::vector<std::int16_t> nameOfStop(Slot(stops + 1), 0);
  // The size is a power of two, so the mask below can stand in for a remainder, and at least twice
  // the number of stops, so a probe always meets an empty slot. For 100 stops, 202 rounds up to
  // 256.
  std::vector<std::pair<std::string_view, std::int16_t>> texts(std::bit_ceil(Slot(2 * stops + 2)));
  std::int16_t numbered = 0;
  for (int stop = 1; stop <= stops; ++stop) {
    const int k = recordsAtStop[stop].front();
    const RouteStop& record = city.routeStops[k];
    const std::string_view name = RouteStopName(city, k).view();
    // Only a line and index in use may address idAt. Other stops are looked up by name, which
    // gives 0 when no line holds it.
    const bool onLine = record.stopLine >= 1 && record.stopLine <= city.general.lineCount &&
                        record.stopIndex >= 1 &&
                        record.stopIndex <= LineStopsInUse(city, record.stopLine);
    coreNameId[Slot(stop)] = static_cast<std::int16_t>(
        onLine ? core.idAt[record.stopLine][record.stopIndex] : core.IdOf(name));
    std::size_t slot = std::hash<std::string_view>()(name) & (texts.size() - 1);
    while (texts[slot].second != 0 && texts[slot].first != name) {
      slot = (slot + 1) & (texts.size() - 1);
    }
    // An empty slot means the text is new and takes the next number; otherwise the probe stopped
    // at the same text, whose number is shared.
    if (texts[slot].second == 0) texts[slot] = {name, ++numbered};
    nameOfStop[Slot(stop)] = texts[slot].second;
  }
  // -1 means not worked out yet, then 0 or 1, so a run's routes are examined only at its first
  // visited record.
  std::vector<std::int8_t> runReach(Slot(count + 1), -1);  // by the run's first record
  routes.routeEntry.assign(Slot(count + 1), 0);
  routes.coreReach.assign(Slot(count + 1), false);
  routes.coreNameId.assign(Slot(count + 1), 0);
  routes.nameOf.assign(Slot(count + 1), 0);
  for (int k = 1; k <= count; ++k) {
    routes.routeEntry[Slot(k)] = routeEntry[Slot(routes.routeOf[Slot(k)])];
    const int first = RunFirst(city, k);
    if (runReach[Slot(first)] < 0) {
      bool reach = false;
      for (int a = first; a != 0 && !reach; a = NextInRun(city, a)) {
        reach = routeHasCore[Slot(routes.routeOf[Slot(a)])];
      }
      runReach[Slot(first)] = reach;
    }
    routes.coreNameId[Slot(k)] = coreNameId[Slot(routes.stopOf[Slot(k)])];
    routes.nameOf[Slot(k)] = nameOfStop[Slot(routes.stopOf[Slot(k)])];
    // A record reaches the core when its stop has a core name or a route anywhere in its run has a
    // core stop, the two ways that CoreReach tests too.
    routes.coreReach[Slot(k)] = routes.coreNameId[Slot(k)] != 0 || runReach[Slot(first)] != 0;
  }
  IndexRings(city, routes);
  routes.runLength.assign(Slot(count + 1), 0);
  for (int first = 1; first <= count; ++first) {
    if (RunFirst(city, first) != first) continue;
    int length = 0;
    for (int k = first; k != 0; k = NextInRun(city, k)) ++length;
    // A second pass, because the length is known only after the whole run has been counted.
    for (int k = first; k != 0; k = NextInRun(city, k)) {
      routes.runLength[Slot(k)] = static_cast<std::int16_t>(length);
    }
  }
  std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> members;  // ring, stop, k
  for (int k = 1; k <= count; ++k) {
    const std::int16_t ring = routes.ring[Slot(k)];
    if (ring != 0) members.emplace_back(ring, routes.stopOf[Slot(k)], static_cast<std::int16_t>(k));
  }
  // Ordered by ring, then stop, then record, so the single forward pass below can fill every list,
  // and list n belongs to ring n.
  std::sort(members.begin(), members.end());
  routes.ringByStop = {};
  routes.ringByStop.items.reserve(members.size());
  auto member = members.begin();
  for (int ring = 1; ring < static_cast<int>(routes.ringLength.size()); ++ring) {
    routes.ringByStop.StartList();
    for (; member != members.end() && std::get<0>(*member) == ring; ++member) {
      routes.ringByStop.push_back({std::get<1>(*member), std::get<2>(*member)});
    }
  }
}

}  // namespace

int CoreNameIndex::IdOf(std::string_view name) const {
  // The name is cut to the capacity of StopName, since the keys come from StopName values and a
  // longer text could not match.
  const auto found = byName.find(name.substr(0, StopName::kCapacity));
  return found != byName.end() ? found->second : 0;
}

SearchIndex BuildSearchIndex(const CityModel& city) {
  SearchIndex index;
  IndexCoreNames(city, index.core);
  IndexRouteStops(city, index.core, index.routes);
  index.reach = BuildRingReach(city, index.routes);
  return index;
}

// The table entry is taken from the index, but the travel settings are tested at each call, so
// changing the settings does not require a new index.
bool RouteUsableIndexed(const SearchIndex& index, const CityModel& city,
                        const TravelSettings& travel, int k) {
  return RouteEntryUsable(city, travel, index.routes.routeEntry[Slot(k)]);
}

}  // namespace qv
