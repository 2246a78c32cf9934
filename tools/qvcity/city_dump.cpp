/*
 * Turns a loaded model into a CitySource, then builds that source again to find out what it fails
 * to reproduce. SourceOf collects the parts from helpers that only read the model. DumpCity
 * compares the rebuilt non-core names first and, if they differ, adds the full name list and
 * builds once more. The file images are compared last, because patches hold offsets into the
 * compiled files and must match the final form of the source. A failed build or a file of another
 * size goes into the problems of the result, and the source is returned all the same.
 */
#include "city_dump.h"

#include <algorithm>

#include "city_builder.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "model_queries.h"
#include "source_errors.h"
#include "system_images.h"

namespace qv::city {

namespace {

// Differences closer than this are kept in one patch.
constexpr std::size_t kPatchGap = 8;

// Drops the trailing zeros and keeps those in between: 5, 0, 7, 0, 0 becomes 5, 0, 7, and a field
// of zeros becomes an empty vector. CopyReserved in the builder puts the bytes back at the front
// of the field, so the cut loses nothing.
template <std::size_t N>
Bytes ReservedBytes(const std::array<std::uint8_t, N>& bytes) {
  // The search runs from the back, and base() of the reverse iterator points one past the last
  // non-zero byte, which is the end the copy needs.
  const auto last = std::find_if(bytes.rbegin(), bytes.rend(), [](std::uint8_t b) { return b; });
  return Bytes(bytes.begin(), last.base());
}

// The lock state written. One the program never sets is left to the patches, and so is a
// lock that disagrees with the core name (a system with a core locked as one without, or the
// other way round): compile refuses that pairing, so the text says the lock that agrees with
// the core name and a patch gives the stored byte back.
int LockStateOf(const GeneralSetup& general) {
  const auto stored = static_cast<LockState>(general.lockState);
  const bool hasCoreName = !general.coreName.empty();
  switch (stored) {
    case LockState::kOpen:
      return general.lockState;
    case LockState::kLockedWithCore:
    case LockState::kLockedWithoutCore:
      return static_cast<int>(hasCoreName ? LockState::kLockedWithCore
                                          : LockState::kLockedWithoutCore);
  }
  // Reached by a stored byte that matches none of the cases above.
  return static_cast<int>(LockState::kOpen);
}

GeneralSource GeneralOf(const CityModel& model) {
  const GeneralSetup& general = model.general;
  GeneralSource source;
  source.systemName = general.systemName.str();
  source.coreName = general.coreName.str();
  source.otherName = general.otherName.str();
  source.specialName = general.specialName.str();
  source.specialLetter = general.specialLetter.str();
  source.special2Name = general.special2Name.str();
  // A zero byte stands for no letter; BuildGeneral turns the empty string back into 0.
  if (general.special2Letter != 0) source.special2Letter = std::string(1, general.special2Letter);
  source.lockState = LockStateOf(general);
  source.hideOtherRouteNumbers = general.hideOtherRouteNumbers;
  source.hideSpecialRouteNumbers = general.hideSpecialRouteNumbers;
  source.hideCoreStopCount = general.hideCoreStopCount;
  source.hideOtherStopCount = general.hideOtherStopCount;
  source.hideSpecialStopCount = general.hideSpecialStopCount;
  // The three non-core colours are kept in the spare colour of line options 1 to 3, however many
  // core lines the city has.
  source.otherRouteColour = model.lineOptions[1].spareColour;
  source.specialRouteColour = model.lineOptions[2].spareColour;
  source.special2RouteColour = model.lineOptions[3].spareColour;
  // Pair p takes slots 2p - 1 and 2p, so pair 3 is in slots 5 and 6. Pairs with an empty half are
  // skipped and the builder packs the rest at the front, so a gap in the slots is not kept by the
  // source keys and is left to the patches.
  for (int p = 1; p <= kMaxNearPairs; ++p) {
    const StopName& first = general.nearStops[2 * p - 1];
    const StopName& second = general.nearStops[2 * p];
    if (!first.empty() && !second.empty()) source.near.push_back({first.str(), second.str()});
  }
  for (const StopName& stop : general.noTurnStops) {
    if (!stop.empty()) source.noTurn.push_back({stop.str()});
  }
  source.reserved = {ReservedBytes(general.reserved49), ReservedBytes(general.reservedPerLine),
                     ReservedBytes(general.reserved2024), ReservedBytes(general.reserved2328)};
  const TransferCache& cache = model.transferCache;
  for (const TransferCacheEntry& entry : cache.entries.first(cache.transferCount)) {
    TransferSource transfer;
    int leg = 0;
    // The order first, last, middle has to agree with BuildTransfers, which fills the entry from
    // legs 0, 1 and 2 by position.
    for (const TransferLeg* part : {&entry.first, &entry.last, &entry.middle}) {
      transfer.legs[static_cast<std::size_t>(leg++)] = {part->line, part->boardIndex,
                                                        part->alightIndex};
    }
    source.transfers.push_back(transfer);
  }
  return source;
}

// A range end by its stop's name, or by its index where no stop of the line has it.
RangeEnd RangeEndOf(const CityModel& model, int line, int index) {
  const int stops = model.general.lineStopCount[line];
  if (index >= 1 && index <= stops) {
    const StopName& name = model.coreStopNames[line][index];
    const auto& names = model.coreStopNames[line];
    // A name is used just for its first place on the line, since StopIndex gives the first match
    // when the source is compiled. If stops 2 and 9 share a name, index 2 is written as the name
    // and index 9 as the bare number; writing the name for both would move the second range end to
    // 2.
    const bool first = std::find(names.begin(), names.begin() + (index - 1), name.view()) ==
                       names.begin() + (index - 1);
    if (!name.empty() && first) return {name.str(), 0};
  }
  return {{}, index};
}

std::vector<StopRange> RangesOf(const CityModel& model, int line,
                                const OneBased<RangeTitle, kRangesPerLine>& entries) {
  std::vector<StopRange> ranges;
  for (const RangeTitle& entry : entries) {
    // A start index of 0 marks an unused entry. BuildRanges packs and orders the entries again, so
    // their old positions are not kept here.
    if (entry.startIndex == 0) continue;
    ranges.push_back({RangeEndOf(model, line, entry.startIndex),
                      RangeEndOf(model, line, entry.endIndex), entry.title.str()});
  }
  return ranges;
}

std::vector<CoreLineSource> LinesOf(const CityModel& model) {
  const GeneralSetup& general = model.general;
  std::vector<CoreLineSource> lines;
  for (int k = 1; k <= general.lineCount; ++k) {
    CoreLineSource line;
    line.title = general.lineTitle[k].str();
    line.shortTitle = general.lineShortTitle[k].str();
    line.colour = general.lineColour[k];
    const LineOptions& options = model.lineOptions[k];
    for (int index = 1; index <= general.lineStopCount[k]; ++index) {
      line.stops.push_back({model.coreStopNames[k][index].str()});
      // The stop just added is copied, so the express list holds names and not indexes; BuildLine
      // looks each name up again.
      if (options.expressStop[index]) line.express.push_back(line.stops.back());
    }
    line.carSigns = RangesOf(model, k, options.carSigns);
    line.carDirections = RangesOf(model, k, options.carDirections);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Record references become stop names here, because the source holds no record numbers; the build
// resolves the names anew. The stops keep the order in which RouteStopList gives them.
std::vector<RouteStopSource> StopsOf(const CityModel& model, std::string_view routeText) {
  std::vector<RouteStopSource> stops;
  for (int k : RouteStopList(model, routeText)) {
    const RouteStop& stop = model.routeStops[k];
    stops.push_back({RouteStopName(model, k).str(), stop.place, stop.inRange});
  }
  return stops;
}

RouteSource RouteOf(const CityModel& model, const OtherRoute& record) {
  RouteSource route;
  route.route = record.routeText.str();
  route.dayOnly = IsDayOnlyCode(record.dayCode);
  // The flag covers the two usual codes. Any other stored code is kept beside it: a code that
  // IsDayOnlyCode accepts but that differs from kDayOnly gives dayOnly = true and the code itself
  // in dayCode.
  if (record.dayCode != (route.dayOnly ? kDayOnly : kDayAndNight)) route.dayCode = record.dayCode;
  route.weekdayOnly = record.weekendCode == kWeekdaysOnly;
  // Here the flag is set by one exact code, so a value is kept when it is neither kWeekdaysOnly
  // nor kEveryDay.
  if (!route.weekdayOnly && record.weekendCode != kEveryDay) {
    route.weekendCode = record.weekendCode;
  }
  route.reserved = record.reserved;
  route.stops = StopsOf(model, route.route);
  return route;
}

// Routes with a record come first, in record order. Route texts that occur in the stop table alone
// follow with routeRecord = false, since their stops would otherwise be missing from the dump.
std::vector<RouteSource> RoutesOf(const CityModel& model) {
  std::vector<RouteSource> routes;
  for (const OtherRoute& record : model.otherRoutes.first(model.otherRouteCount)) {
    routes.push_back(RouteOf(model, record));
  }
  std::vector<std::string> unrecorded;
  for (const std::string& text : RouteTextsOfStops(model)) {
    const bool recorded = std::any_of(routes.begin(), routes.end(), [&](const RouteSource& route) {
      return route.route == text;
    });
    if (!recorded) unrecorded.push_back(text);
  }
  // Sorting frees the order of these routes from the order of the stop table.
  std::sort(unrecorded.begin(), unrecorded.end());
  for (const std::string& text : unrecorded) {
    RouteSource route;
    route.route = text;
    route.routeRecord = false;
    route.stops = StopsOf(model, text);
    routes.push_back(std::move(route));
  }
  return routes;
}

// The list of non-core names stays unset here; DumpCity fills it in when a build shows that it is
// needed.
CitySource SourceOf(const CityModel& model) {
  CitySource city;
  city.general = GeneralOf(model);
  city.lines = LinesOf(model);
  city.routes = RoutesOf(model);
  for (const Alias& alias : model.aliases.first(model.aliasCount)) {
    city.aliases.push_back({alias.aliasName.str(), alias.stopName.str()});
  }
  return city;
}

// The runs of bytes where `wanted` differs from `built`, as patches of `file`.
void AddPatches(std::string_view file, const Bytes& built, const Bytes& wanted,
                std::vector<BytePatch>& patches) {
  // Both files must have the same size, which DumpCity checks first, because one index runs
  // through both.
  std::size_t k = 0;
  while (k < built.size()) {
    if (built[k] == wanted[k]) {
      ++k;
      continue;
    }
    std::size_t end = k + 1;
    // The run grows until kPatchGap equal bytes follow each other, then the loop below cuts the
    // equal tail off. With differences at offsets 10 and 14, end reaches 23 and is cut back to 15,
    // giving one patch of 5 bytes at offset 10. Differences at 10 and 19 have 8 equal bytes
    // between them and give two patches. The cut stops at k + 1 at the latest, since byte k
    // differs.
    for (std::size_t same = 0; end < built.size() && same < kPatchGap; ++end) {
      same = built[end] == wanted[end] ? same + 1 : 0;
    }
    while (built[end - 1] == wanted[end - 1]) --end;
    const auto from = static_cast<std::ptrdiff_t>(k);
    const auto to = static_cast<std::ptrdiff_t>(end);
    patches.push_back({std::string(file), static_cast<int>(k),
                       Bytes(built.begin() + from, built.begin() + to),
                       Bytes(wanted.begin() + from, wanted.begin() + to)});
    k = end;
  }
}

// Turns the errors of a failed build into problems of the dump; false tells DumpCity to stop
// there.
bool Build(const CitySource& source, CityModel& built, DumpResult& result,
           DatabaseMessages& messages) {
  SourceErrors errors;
  if (BuildCityModel(source, built, errors, messages)) return true;
  for (const SourceError& error : errors.all()) result.problems.push_back(FormatError(error, ""));
  return false;
}

}  // namespace

DumpResult DumpCity(const CityModel& model, DatabaseMessages& messages) {
  DumpResult result;
  result.source = SourceOf(model);
  CityModel built;
  if (!Build(result.source, built, result, messages)) return result;
  // Without a list the build derives the name records from the routes. Another order, or a name no
  // route uses, shows up as a difference here and calls for the list in full.
  if (built.otherStopNames.names != model.otherStopNames.names) {
    std::vector<std::string>& names = result.source.otherStopNames.emplace();
    for (const StopName& name : model.otherStopNames.names) names.push_back(name.str());
    // The same model object can be used again, because BuildCityModel resets it before filling it.
    if (!Build(result.source, built, result, messages)) return result;
  }
  const SystemImages compiled = ImagesOf(built);
  const SystemImages wanted = ImagesOf(model);
  for (std::size_t k = 0; k < kDataFileBases.size(); ++k) {
    const Bytes& from = compiled.files[k];
    const Bytes& to = wanted.files[k];
    // A patch replaces bytes but cannot change a length, so a file of another size is reported,
    // and the remaining files are still compared.
    if (from.size() != to.size()) {
      result.problems.push_back(std::string(kDataFileBases[k]) + ": the source compiles to " +
                                std::to_string(from.size()) + " bytes, the system has " +
                                std::to_string(to.size()));
      continue;
    }
    AddPatches(kDataFileBases[k], from, to, result.source.general.patches);
  }
  return result;
}

}  // namespace qv::city
