// The general record and the core: the parts of a city the manager's General Setup and core
// screens enter.

#include <algorithm>

#include "builder_steps.h"
#include "database/model_access.h"
#include "database/range_order.h"
#include "database/validation.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// Shorter input fills the front of the field and leaves the rest as the fresh model has it; longer
// input is cut at N bytes. Three bytes for a field of 24 set bytes 0 to 2.
template <std::size_t N>
void CopyReserved(const Bytes& from, std::array<std::uint8_t, N>& to) {
  std::copy_n(from.begin(), std::min(from.size(), N), to.begin());
}

void BuildGeneral(const GeneralSource& source, GeneralSetup& general) {
  general.systemName = source.systemName;
  general.coreName = source.coreName;
  general.otherName = source.otherName;
  general.specialName = source.specialName;
  general.specialLetter = source.specialLetter;
  general.special2Name = source.special2Name;
  // The record has room for one byte, so an empty text becomes 0 and of a longer one the first
  // byte is stored.
  general.special2Letter =
      source.special2Letter.empty() ? 0 : static_cast<std::uint8_t>(source.special2Letter[0]);
  general.lockState = static_cast<std::uint8_t>(source.lockState);
  general.hideOtherRouteNumbers = source.hideOtherRouteNumbers;
  general.hideSpecialRouteNumbers = source.hideSpecialRouteNumbers;
  general.hideCoreStopCount = source.hideCoreStopCount;
  general.hideOtherStopCount = source.hideOtherStopCount;
  general.hideSpecialStopCount = source.hideSpecialStopCount;
  CopyReserved(source.reserved.at49, general.reserved49);
  CopyReserved(source.reserved.perLine, general.reservedPerLine);
  CopyReserved(source.reserved.at2024, general.reserved2024);
  CopyReserved(source.reserved.at2328, general.reserved2328);
}

// The index of name on the line, 0 when the line has no such stop.
int StopIndex(const CoreLineSource& line, std::string_view name) {
  // The first match wins when a line holds a name twice. RangeEndOf in the dump relies on this and
  // writes a later copy as a bare index. Adding 1 turns the vector position into the program's
  // index, which leaves 0 free for "not found".
  for (std::size_t k = 0; k < line.stops.size(); ++k) {
    if (line.stops[k].name == name) return static_cast<int>(k) + 1;
  }
  return 0;
}

// An error does not end the work: a value is still returned, so that one run can report every bad
// range end, and the compile stops later on the filled error list. On a line of 12 stops index 12
// is accepted and 13 is reported.
std::uint8_t RangeIndex(const CoreLineSource& line, const RangeEnd& end, int rangeLine,
                        SourceErrors& errors) {
  const int stops = static_cast<int>(line.stops.size());
  if (end.name.empty()) {
    if (end.index > stops) {
      errors.Add(kCoreToml, rangeLine,
                 "range index " + std::to_string(end.index) + " is beyond the line's " +
                     std::to_string(stops) + " stops");
    }
    return static_cast<std::uint8_t>(end.index);
  }
  const int index = StopIndex(line, end.name);
  if (index == 0) {
    errors.Add(kCoreToml, rangeLine,
               "range end " + QuotedText(end.name) + " is not a stop of this line");
  }
  return static_cast<std::uint8_t>(index);
}

// The entries as the line editor leaves them: packed at the front and ordered by the length
// of their range, shortest first; equal lengths keep the order they were entered in.
void BuildRanges(const CoreLineSource& line, const std::vector<StopRange>& ranges,
                 OneBased<RangeTitle, kRangesPerLine>& entries, SourceErrors& errors) {
  std::vector<RangeTitle> built;
  for (const StopRange& range : ranges) {
    built.push_back({RangeIndex(line, range.from, range.line, errors),
                     RangeIndex(line, range.to, range.line, errors), FixedString<30>(range.title)});
  }
  // The limit keeps the copy inside the fixed array. All ranges have been converted by now, so bad
  // ends are reported even for those beyond the limit.
  const std::size_t count = std::min<std::size_t>(built.size(), kRangesPerLine);
  std::copy_n(built.begin(), count, entries.all().begin());
  OrderStopRanges(entries.all());
}

void BuildLine(const CoreLineSource& line, int k, CityModel& model, SourceErrors& errors) {
  GeneralSetup& general = model.general;
  general.lineTitle[k] = line.title;
  general.lineShortTitle[k] = line.shortTitle;
  general.lineColour[k] = static_cast<std::uint8_t>(line.colour);
  // The limit keeps the indexes within the name table; the count stored is the limited one, so it
  // agrees with the names written below.
  const int stops = std::min<int>(static_cast<int>(line.stops.size()), kMaxLineStops);
  general.lineStopCount[k] = static_cast<std::uint8_t>(stops);
  for (int index = 1; index <= stops; ++index) {
    model.coreStopNames[k][index] = line.stops[static_cast<std::size_t>(index - 1)].name;
  }
  LineOptions& options = model.lineOptions[k];
  for (const NamedStop& express : line.express) {
    const int index = StopIndex(line, express.name);
    // StopIndex searches the full source list, which may be longer than kMaxLineStops, so the
    // upper bound protects the expressStop array as well.
    if (index == 0 || index > kMaxLineStops) {
      errors.Add(kCoreToml, express.line,
                 "express stop " + QuotedText(express.name) + " is not a stop of this line");
    } else {
      options.expressStop[index] = true;
    }
  }
  BuildRanges(line, line.carSigns, options.carSigns, errors);
  BuildRanges(line, line.carDirections, options.carDirections, errors);
}

void BuildLines(const CitySource& source, CityModel& model, SourceErrors& errors) {
  const int lines = std::min<int>(static_cast<int>(source.lines.size()), kMaxLines);
  model.general.lineCount = static_cast<std::uint8_t>(lines);
  for (int k = 1; k <= lines; ++k) {
    BuildLine(source.lines[static_cast<std::size_t>(k - 1)], k, model, errors);
  }
  // The source is asked, not the model, so stops on lines beyond kMaxLines count too.
  const bool anyStops = std::any_of(source.lines.begin(), source.lines.end(),
                                    [](const CoreLineSource& line) { return !line.stops.empty(); });
  if (anyStops && source.general.coreName.empty()) {
    errors.Add(kGeneralToml, source.general.line,
               "core_name is empty, but core.toml gives stops: the program reads no core stops "
               "in a system without a core name");
  }
  const GeneralSource& general = source.general;
  model.lineOptions[1].spareColour = static_cast<std::uint8_t>(general.otherRouteColour);
  model.lineOptions[2].spareColour = static_cast<std::uint8_t>(general.specialRouteColour);
  model.lineOptions[3].spareColour = static_cast<std::uint8_t>(general.special2RouteColour);
}

// An empty name passes without an error. The lookup goes to the model, so the core stop names must
// have been entered before.
void RequireCoreStop(const CityModel& model, std::string_view name, std::string_view what, int line,
                     SourceErrors& errors) {
  if (!name.empty() && !IsCoreStopName(model, name)) {
    errors.Add(kGeneralToml, line,
               std::string(what) + " " + QuotedText(name) + " is not a core stop");
  }
}

// Each pair fills two neighbouring slots: pair 1 goes to 1 and 2, pair 2 to 3 and 4. Entries
// beyond the limits of the record are neither checked nor stored.
void BuildNearAndNoTurn(const GeneralSource& source, CityModel& model, SourceErrors& errors) {
  GeneralSetup& general = model.general;
  const int pairs = std::min<int>(static_cast<int>(source.near.size()), kMaxNearPairs);
  for (int p = 1; p <= pairs; ++p) {
    const NearPair& pair = source.near[static_cast<std::size_t>(p - 1)];
    RequireCoreStop(model, pair.first, "near stop", pair.line, errors);
    RequireCoreStop(model, pair.second, "near stop", pair.line, errors);
    general.nearStops[2 * p - 1] = pair.first;
    general.nearStops[2 * p] = pair.second;
  }
  const int noTurn = std::min<int>(static_cast<int>(source.noTurn.size()), kNoTurnStops);
  for (int k = 1; k <= noTurn; ++k) {
    const NamedStop& stop = source.noTurn[static_cast<std::size_t>(k - 1)];
    RequireCoreStop(model, stop.name, "no_turn stop", stop.line, errors);
    general.noTurnStops[k] = stop.name;
  }
}

// The casts are required, since a braced list does not accept an int variable for a 16-bit field
// without one.
TransferLeg LegOf(const std::array<int, 3>& leg) {
  return {static_cast<std::int16_t>(leg[0]), static_cast<std::int16_t>(leg[1]),
          static_cast<std::int16_t>(leg[2])};
}

void BuildTransfers(const GeneralSource& source, CityModel& model, SourceErrors& errors) {
  TransferCache& cache = model.transferCache;
  cache.transferCount = std::min<int>(static_cast<int>(source.transfers.size()), kMaxTransfers);
  for (int k = 1; k <= cache.transferCount; ++k) {
    const TransferSource& transfer = source.transfers[static_cast<std::size_t>(k - 1)];
    TransferCacheEntry& entry = cache.entries[k];
    entry = {LegOf(transfer.legs[0]), LegOf(transfer.legs[1]), LegOf(transfer.legs[2])};
    // The loader drops an entry whose legs leave the lines; one it would drop is refused.
    TransferCache alone;
    // Each entry is tried in a cache of its own, so a repair cannot change the model's cache, and
    // the error can name the source line of the very transfer that fails. The lines and their stop
    // counts must already be in the general record, as the repair is given that record to judge
    // the legs.
    alone.transferCount = 1;
    alone.entries[1] = entry;
    if (RepairTransferCache(alone, model.general)) {
      errors.Add(kGeneralToml, transfer.line, "a transfer leg names no stop of a core line");
    }
  }
}

}  // namespace

// The order matters: the near and no-turn stops are looked up among the core names, and the
// transfer legs are tested against the general record, so BuildLines has to come before both. No
// step ends the sequence on an error; the errors of all parts are collected, and BuildCityModel
// tests the list afterwards.
void BuildCore(const CitySource& source, CityModel& model, SourceErrors& errors) {
  BuildGeneral(source.general, model.general);
  BuildLines(source, model, errors);
  ComputeGeneralDerivedValues(model);
  BuildNearAndNoTurn(source.general, model, errors);
  BuildTransfers(source.general, model, errors);
}

}  // namespace qv::city
