#pragma once
// What the indexed searches look up instead of scanning the tables. It is built from one
// city model and holds numbers only (no pointer into the model); a search never writes
// it. The LoadedSystem that owns the model builds it again at every load and edit.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/city_model.h"
#include "database/travel_settings.h"
#include "engine/ring_reach.h"

namespace qv {

// Lists 1..count() of items, kept in one array: list n is items[begin[n] .. begin[n+1]).
template <typename T>
struct GroupedLists {
  std::vector<int> begin{0, 0};
  std::vector<T> items;

  int count() const { return static_cast<int>(begin.size()) - 2; }
  std::span<const T> operator[](int n) const {
    const auto from = static_cast<std::size_t>(begin[static_cast<std::size_t>(n)]);
    const auto to = static_cast<std::size_t>(begin[static_cast<std::size_t>(n) + 1]);
    return std::span<const T>(items).subspan(from, to - from);
  }
  // Appends a list holding nothing yet; push_back then fills the last list.
  void StartList() { begin.push_back(begin.back()); }
  void push_back(const T& item) {
    items.push_back(item);
    ++begin.back();
  }
};

// Core stop names numbered 1..count; 0 is a name no core line in use holds.
struct CoreNameIndex {
  // Looked up by any text without a copy of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  std::unordered_map<std::string, std::int16_t, TextHash, std::equal_to<>> byName;
  OneBased<OneBased<std::int16_t, kMaxLineStops>, kMaxLines> idAt;  // [line][index]
  // The next index of the same name on the same line, 0 after the last.
  OneBased<OneBased<std::int8_t, kMaxLineStops>, kMaxLines> nextOnLine;
  // [id][line]: the first index of the name on the line, 0 when the line does not hold it.
  std::vector<std::array<std::int8_t, kMaxLines + 1>> firstIndex;
  std::vector<std::uint16_t> lineMask;  // [id]: bit line-1 set when the line holds it
  std::vector<std::uint8_t> noTurn;     // [id]: one of the no-turn slots consulted
  // List (j - 1) * kMaxLines + n: the changes from line j to line n, the pairs (i, k) of
  // indexes of one name that is not a no-turn stop, in order of i, then k.
  GroupedLists<std::pair<std::int8_t, std::int8_t>> changes;
  std::span<const std::pair<std::int8_t, std::int8_t>> Changes(int j, int n) const {
    return changes[(j - 1) * kMaxLines + n];
  }

  // The number of a name, cut to 30 characters as every name comparison cuts it.
  int IdOf(std::string_view name) const;
};

// The route-stop table by route, ring and stop. Vectors indexed by record hold an unused
// slot 0.
struct RouteStopIndex {
  std::vector<std::int16_t> routeOf;          // [record]: number of its route text
  GroupedLists<std::int16_t> recordsOfRoute;  // [route number]: ascending records
  std::vector<std::int16_t> routeEntry;       // [record]: its otherRoutes entry, 0 none
  std::vector<bool> coreReach;                // [record]: CoreReach
  std::vector<std::int16_t> coreNameId;       // [record]: CoreNameIndex id of its name
  std::vector<std::int16_t> nameOf;           // [record]: number of its name's text
  // A closed ring is a cycle of prevSameRoute links; ringPos counts the links from the
  // ring's first record. ring 0: the record's walk does not go round a closed ring.
  std::vector<std::int16_t> ring;
  std::vector<std::int16_t> ringPos;
  std::vector<std::int16_t> ringLength;  // [ring]
  std::vector<std::int16_t> stopOf;      // [record]: number of its stop (records of one StopRef)
  int stopCount = 0;                     // stops are numbered 1..stopCount
  std::vector<std::int16_t> runLength;   // [record]: the records of its run (RunFirst, NextInRun)
  // [ring]: its records in order of stop number, where two rings meet is where their lists
  // share a number.
  GroupedLists<std::pair<std::int16_t, std::int16_t>> ringByStop;  // (stop, record)
};

struct SearchIndex {
  CoreNameIndex core;
  RouteStopIndex routes;
  RingReach reach;  // built from routes
};

SearchIndex BuildSearchIndex(const CityModel& city);

// RouteUsable for record k, from the index.
bool RouteUsableIndexed(const SearchIndex& index, const CityModel& city,
                        const TravelSettings& travel, int k);

}  // namespace qv
