// The checks of the general record and the core: limits, names, near and no-turn stops,
// express flags, ranges and the transfer cache.

#include <algorithm>
#include <cstdlib>

#include "check_context.h"
#include "database/file_names.h"
#include "database/model_access.h"
#include "database/validation.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// Judges the record as the file holds it. The copy in model.general has already been brought
// within its limits, so an excess would no longer show there.
void CheckLimits(const CheckedSystem& system, Problems& problems) {
  const GeneralSetup& raw = system.rawGeneral;
  if (raw.lockState < 1 || raw.lockState > 3) {
    problems.Add(kGeneralFile, 0, "lock state " + std::to_string(raw.lockState) + "; it is 1 to 3");
  }
  if (raw.lineCount > kMaxLines) {
    problems.Add(
        kGeneralFile, 0,
        std::to_string(raw.lineCount) + " core lines; at most " + std::to_string(kMaxLines));
  }
  // An excessive line count is reported above, but the loop still stops at kMaxLines so that the
  // per-line arrays are not read past their end.
  for (int line = 1; line <= std::min<int>(raw.lineCount, kMaxLines); ++line) {
    if (raw.lineStopCount[line] > kMaxLineStops) {
      problems.AddForLine(kGeneralFile, line,
                          std::to_string(raw.lineStopCount[line]) + " stops; at most " +
                              std::to_string(kMaxLineStops));
    }
    if (raw.lineColour[line] > kMaxColour) {
      problems.AddForLine(kGeneralFile, line,
                          "colour " + std::to_string(raw.lineColour[line]) + "; it is 0 to 15");
    }
  }
  const bool coreLock = raw.lockState == static_cast<std::uint8_t>(LockState::kLockedWithCore);
  // The two locked states named here must agree with the core name: one needs a name, the other
  // needs it empty. The remaining state is accepted with or without a name.
  if ((coreLock && raw.coreName.empty()) ||
      (raw.lockState == static_cast<std::uint8_t>(LockState::kLockedWithoutCore) &&
       !raw.coreName.empty())) {
    problems.Add(kGeneralFile, 0,
                 "lock state " + std::to_string(raw.lockState) + (coreLock ? " is" : " is not") +
                     " for a system with a core, but the core name is " +
                     (coreLock ? "empty" : "given"));
  }
  // General Setup takes only A to Z for the special letters.
  auto checkLetter = [&](char letter) {
    // Zero stands for no letter and passes.
    if (letter != 0 && (letter < 'A' || letter > 'Z')) {
      problems.Add(
          kGeneralFile, 0,
          "special letter " + QuotedText(std::string(1, letter)) + " is not a letter A to Z");
    }
  };
  if (!raw.specialLetter.empty()) checkLetter(raw.specialLetter.view()[0]);
  checkLetter(static_cast<char>(raw.special2Letter));
  // Compared as unsigned bytes, because a plain char of 128 or more can be negative and would then
  // never equal the stored byte.
  if (!raw.specialLetter.empty() &&
      raw.special2Letter == static_cast<std::uint8_t>(raw.specialLetter.view()[0])) {
    problems.Add(kGeneralFile, 0, "the second special letter is the special letter too");
  }
  // Counts on the bounded record, not the raw one, so that begin() + lineCount stays inside the
  // array.
  const bool anyStops =
      std::any_of(system.model.general.lineStopCount.begin(),
                  system.model.general.lineStopCount.begin() + system.model.general.lineCount,
                  [](std::uint8_t stops) { return stops > 0; });
  if (anyStops && raw.coreName.empty()) {
    problems.Add(kGeneralFile, 0, "the core lines have stops, but the core name is empty");
  }
}

// An empty name passes both tests, since these slots may be unused. A filled one can earn two
// problems, one for its form and one for matching no core stop.
void CheckCoreName(const CityModel& model, const StopName& name, std::string_view what,
                   Problems& problems) {
  if (const std::string fault = NameFault(name); !fault.empty() && !name.empty()) {
    problems.Add(kGeneralFile, 0, std::string(what) + " " + QuotedText(name) + " " + fault);
  }
  if (!name.empty() && !IsCoreStopName(model, name)) {
    problems.Add(kGeneralFile, 0,
                 std::string(what) + " " + QuotedText(name) + " names no core stop");
  }
}

void CheckNearAndNoTurn(const CityModel& model, Problems& problems) {
  const GeneralSetup& general = model.general;
  bool gap = false;
  for (int p = 1; p <= kMaxNearPairs; ++p) {
    // Pair p sits in slots 2p - 1 and 2p, so pair 3 is slots 5 and 6.
    const StopName& first = general.nearStops[2 * p - 1];
    const StopName& second = general.nearStops[2 * p];
    const std::string pair = "near pair " + std::to_string(p);
    // A half-filled pair is reported but does not count as a gap, and its one name is still
    // checked below.
    if (first.empty() != second.empty()) {
      problems.Add(kGeneralFile, 0, pair + " has one stop only");
    } else if (first.empty()) {
      gap = true;
      continue;
    }
    // The searches count the filled slots and read that many pairs from the first.
    if (gap) problems.Add(kGeneralFile, 0, pair + " follows an empty pair; no search reads it");
    CheckCoreName(model, first, pair, problems);
    CheckCoreName(model, second, pair, problems);
  }
  // These slots belong to no pair; with ten pairs the first of them is slot 21.
  for (int slot = 2 * kMaxNearPairs + 1; slot <= kNearStopSlots; ++slot) {
    if (!general.nearStops[slot].empty()) {
      problems.Add(kGeneralFile, 0,
                   "near stop slot " + std::to_string(slot) + " is beyond the ten pairs");
    }
  }
  for (int k = 1; k <= kNoTurnStops; ++k) {
    CheckCoreName(model, general.noTurnStops[k], "no-turn stop " + std::to_string(k), problems);
  }
}

void CheckStopNames(const CityModel& model, int line, Problems& problems) {
  const int stops = model.general.lineStopCount[line];
  for (int index = 1; index <= stops; ++index) {
    const StopName& name = model.coreStopNames[line][index];
    const std::string stop = "stop " + std::to_string(index);
    if (const std::string fault = NameFault(name); !fault.empty()) {
      problems.AddForLine(kSubwayFile, line, stop + " " + QuotedText(name) + " " + fault);
    }
    // Looks for the first earlier twin and stops there, so a name at stops 2, 5 and 9 gives two
    // problems, both pointing to stop 2. Empty names are left out, as NameFault has already
    // reported them.
    for (int earlier = 1; earlier < index; ++earlier) {
      if (!name.empty() && model.coreStopNames[line][earlier] == name.view()) {
        problems.AddForLine(
            kSubwayFile, line,
            stop + " " + QuotedText(name) + " is stop " + std::to_string(earlier) + " too");
        break;
      }
    }
  }
}

// Filled entries must come first, with no empty one between them, ordered by length. A start index
// of 0 marks an entry as empty, whatever its end index holds.
void CheckRanges(const OneBased<RangeTitle, kRangesPerLine>& entries, int line, int stops,
                 std::string_view what, Problems& problems) {
  bool empty = false;
  int lastLength = 0;
  for (int k = 1; k <= kRangesPerLine; ++k) {
    const RangeTitle& entry = entries[k];
    const std::string name = std::string(what) + " " + std::to_string(k);
    if (entry.startIndex == 0) {
      empty = true;
      continue;
    }
    if (empty) problems.AddForLine(kDirectFile, line, name + " follows an empty entry");
    for (int index : {entry.startIndex, entry.endIndex}) {
      if (index < 1 || index > stops) {
        problems.AddForLine(
            kDirectFile, line,
            name + " names stop " + std::to_string(index) + " of " + std::to_string(stops));
        // One problem per entry is enough, even when both ends are off the line.
        break;
      }
    }
    // A range may run either way, hence the absolute difference. After 2 to 5 (length 3), an entry
    // 9 to 7 (length 2) is reported; equal lengths pass.
    const int length = std::abs(entry.startIndex - entry.endIndex);
    if (length < lastLength) {
      problems.AddForLine(kDirectFile, line,
                          name + " is shorter than the entry before; they go shortest first");
    }
    // Updated even after a problem, so each entry is measured against its direct neighbour:
    // lengths 5, 2, 3 give one problem, at the 2.
    lastLength = length;
  }
}

// The express mark is checked for all kMaxLines records, and the colour for the first three, even
// where the system has fewer lines. The checks against stops are limited to lines in use.
void CheckLineOptions(const CityModel& model, Problems& problems) {
  for (int line = 1; line <= kMaxLines; ++line) {
    const LineOptions& options = model.lineOptions[line];
    const long express = std::count(options.expressStop.begin(), options.expressStop.end(), true);
    // The mark must be on exactly when two or more stops are express, so one express stop with the
    // mark on is reported. Flags beyond the line's last stop are counted here as well.
    if (options.hasExpress != (express >= 2)) {
      problems.AddForLine(
          kDirectFile, line,
          "the express mark disagrees with its " + std::to_string(express) + " express stops");
    }
    if (line <= 3 && options.spareColour > kMaxColour) {
      problems.AddForLine(
          kDirectFile, line,
          "route colour " + std::to_string(options.spareColour) + "; it is 0 to 15");
    }
    if (line > model.general.lineCount) continue;
    const int stops = model.general.lineStopCount[line];
    for (int index = stops + 1; index <= kMaxLineStops; ++index) {
      if (options.expressStop[index]) {
        problems.AddForLine(kDirectFile, line,
                            "express stop " + std::to_string(index) + " is beyond the line's " +
                                std::to_string(stops) + " stops");
      }
    }
    CheckRanges(options.carSigns, line, stops, "car sign", problems);
    CheckRanges(options.carDirections, line, stops, "car direction", problems);
  }
}

void CheckTransfers(const CheckedSystem& system, Problems& problems) {
  const TransferCache& cache = system.model.transferCache;
  if (cache.transferCount > kMaxTransfers) {
    problems.Add(
        kThreeFile, 0,
        std::to_string(cache.transferCount) + " entries; at most " + std::to_string(kMaxTransfers));
  }
  // RepairTransferCache tells only whether it changed something, not which entry. Giving it a
  // cache with a single entry pins the problem to that entry, and working on a copy leaves the
  // system's own cache as it was read.
  for (int k = 1; k <= std::min(cache.transferCount, kMaxTransfers); ++k) {
    TransferCache alone;
    alone.transferCount = 1;
    alone.entries[1] = cache.entries[k];
    if (RepairTransferCache(alone, system.model.general)) {
      problems.Add(kThreeFile, 0,
                   "entry " + std::to_string(k) + " has a leg off the stops of the core lines");
    }
  }
}

}  // namespace

void CheckGeneral(CheckedSystem& system, Problems& problems) {
  // Without a decoded record the checks would judge default values and report faults that no file
  // holds.
  if (!system.hasGeneral) return;
  CheckLimits(system, problems);
  CheckNearAndNoTurn(system.model, problems);
}

// Relies on ReadCheckedSystem having bounded lineCount. The option and transfer checks are skipped
// when their file was absent or of the wrong size, because the model then holds nothing read from
// it.
void CheckLines(CheckedSystem& system, Problems& problems) {
  for (int line = 1; line <= system.model.general.lineCount; ++line) {
    CheckStopNames(system.model, line, problems);
  }
  if (system.hasDirect) CheckLineOptions(system.model, problems);
  if (system.hasTransfers) CheckTransfers(system, problems);
}

}  // namespace qv::city
