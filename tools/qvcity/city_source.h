#pragma once
// A city as its text source holds it: the four TOML files read into plain values. Texts are
// already the stored bytes (code page 437, stop names normalised); every item keeps the line
// it came from, so the compiler can say where a problem lies.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::city {

inline constexpr const char* kGeneralToml = "general.toml";
inline constexpr const char* kCoreToml = "core.toml";
inline constexpr const char* kRoutesToml = "routes.toml";
inline constexpr const char* kAliasesToml = "aliases.toml";

using Bytes = std::vector<std::uint8_t>;

// A stop name with the source line that gave it (0 when made in code).
struct NamedStop {
  std::string name;
  int line = 0;
  friend bool operator==(const NamedStop& a, const NamedStop& b) { return a.name == b.name; }
};

struct NearPair {
  std::string first;
  std::string second;
  int line = 0;
  friend bool operator==(const NearPair& a, const NearPair& b) {
    return a.first == b.first && a.second == b.second;
  }
};

// One end of a car-sign or car-direction range: a stop name of the line, or a bare index
// when the stored index names no stop.
struct RangeEnd {
  std::string name;
  int index = 0;  // used when name is empty
  friend bool operator==(const RangeEnd&, const RangeEnd&) = default;
};

struct StopRange {
  RangeEnd from;
  RangeEnd to;
  std::string title;
  int line = 0;
  friend bool operator==(const StopRange& a, const StopRange& b) {
    return a.from == b.from && a.to == b.to && a.title == b.title;
  }
};

struct CoreLineSource {
  std::string title;
  std::string shortTitle;
  int colour = 15;
  std::vector<NamedStop> stops;
  std::vector<NamedStop> express;
  std::vector<StopRange> carSigns;
  std::vector<StopRange> carDirections;
  int line = 0;
  friend bool operator==(const CoreLineSource& a, const CoreLineSource& b) {
    return a.title == b.title && a.shortTitle == b.shortTitle && a.colour == b.colour &&
           a.stops == b.stops && a.express == b.express && a.carSigns == b.carSigns &&
           a.carDirections == b.carDirections;
  }
};

struct RouteStopSource {
  std::string stop;
  int place = 0;
  bool inRange = false;
  int line = 0;
  friend bool operator==(const RouteStopSource& a, const RouteStopSource& b) {
    return a.stop == b.stop && a.place == b.place && a.inRange == b.inRange;
  }
};

struct RouteSource {
  std::string route;
  std::string name;  // a note for the reader; not stored
  bool dayOnly = false;
  bool weekdayOnly = false;
  std::optional<int> dayCode;      // the stored code when it is not the one dayOnly gives
  std::optional<int> weekendCode;  // the same for weekdayOnly
  std::array<std::uint8_t, 3> reserved{};
  bool routeRecord = true;  // false: route stops without a record in "alice"
  std::vector<RouteStopSource> stops;
  int line = 0;
  friend bool operator==(const RouteSource& a, const RouteSource& b) {
    return a.route == b.route && a.dayOnly == b.dayOnly && a.weekdayOnly == b.weekdayOnly &&
           a.dayCode == b.dayCode && a.weekendCode == b.weekendCode && a.reserved == b.reserved &&
           a.routeRecord == b.routeRecord && a.stops == b.stops;
  }
};

struct AliasSource {
  std::string name;
  std::string stop;
  int line = 0;
  friend bool operator==(const AliasSource& a, const AliasSource& b) {
    return a.name == b.name && a.stop == b.stop;
  }
};

// One remembered three-line core route: legs (line, boarding index, alighting index).
struct TransferSource {
  std::array<std::array<int, 3>, 3> legs{};  // first, last, middle, as the file orders them
  int line = 0;
  friend bool operator==(const TransferSource& a, const TransferSource& b) {
    return a.legs == b.legs;
  }
};

// Bytes of a compiled file that the text cannot say otherwise: at `offset` of `file` (a base
// name such as "ralph"), the compiled bytes `from` are replaced by `to`.
struct BytePatch {
  std::string file;
  int offset = 0;
  Bytes from;
  Bytes to;
  int line = 0;
  friend bool operator==(const BytePatch& a, const BytePatch& b) {
    return a.file == b.file && a.offset == b.offset && a.from == b.from && a.to == b.to;
  }
};

// The reserved fields of the general record, written only when not all zero.
struct GeneralReserved {
  Bytes at49;     // 24 bytes
  Bytes perLine;  // 10 bytes
  Bytes at2024;   // 300 bytes
  Bytes at2328;   // 3 bytes
  friend bool operator==(const GeneralReserved&, const GeneralReserved&) = default;
};

struct GeneralSource {
  std::string systemName;
  std::string coreName;
  std::string otherName;
  std::string specialName;
  std::string specialLetter;
  std::string special2Name;
  std::string special2Letter;
  int lockState = 1;
  bool hideOtherRouteNumbers = false;
  bool hideSpecialRouteNumbers = false;
  bool hideCoreStopCount = false;
  bool hideOtherStopCount = false;
  bool hideSpecialStopCount = false;
  int otherRouteColour = 15;
  int specialRouteColour = 15;
  int special2RouteColour = 15;
  std::vector<NearPair> near;
  std::vector<NamedStop> noTurn;
  GeneralReserved reserved;
  std::vector<TransferSource> transfers;
  std::vector<BytePatch> patches;
  int line = 0;  // of [system]
  friend bool operator==(const GeneralSource& a, const GeneralSource& b) {
    return a.systemName == b.systemName && a.coreName == b.coreName && a.otherName == b.otherName &&
           a.specialName == b.specialName && a.specialLetter == b.specialLetter &&
           a.special2Name == b.special2Name && a.special2Letter == b.special2Letter &&
           a.lockState == b.lockState && a.hideOtherRouteNumbers == b.hideOtherRouteNumbers &&
           a.hideSpecialRouteNumbers == b.hideSpecialRouteNumbers &&
           a.hideCoreStopCount == b.hideCoreStopCount &&
           a.hideOtherStopCount == b.hideOtherStopCount &&
           a.hideSpecialStopCount == b.hideSpecialStopCount &&
           a.otherRouteColour == b.otherRouteColour &&
           a.specialRouteColour == b.specialRouteColour &&
           a.special2RouteColour == b.special2RouteColour && a.near == b.near &&
           a.noTurn == b.noTurn && a.reserved == b.reserved && a.transfers == b.transfers &&
           a.patches == b.patches;
  }
};

struct CitySource {
  GeneralSource general;
  std::vector<CoreLineSource> lines;
  // The non-core name file in full, when its order is not the order the routes first use
  // the names in, or it holds names no route uses.
  std::optional<std::vector<std::string>> otherStopNames;
  std::vector<RouteSource> routes;
  std::vector<AliasSource> aliases;
  friend bool operator==(const CitySource&, const CitySource&) = default;
};

}  // namespace qv::city
