/*
 * Loads the names of non-core stops and turns a stop name into a position, either in the
 * name-sorted route-stop table or among the core stops and name records. The name list in memory
 * matches the file record for record, so a 1-based index fits both, and a new name goes to the
 * file before the list. A failed load keeps its code: the search reports it only when a probe
 * needs a name that was not read, while the resolver first tries the load again.
 */
#include "database/stop_names.h"

#include <algorithm>

#include "database/model_access.h"
#include "database/record_codec.h"
#include "platform/program_stop.h"

namespace qv {

namespace {

constexpr std::size_t kRecord = StopName::kBytes;

// The name of a probe record, or nullptr when the name file failed and cannot give it.
const StopName* ProbeName(const CityModel& model, int k) {
  const RouteStop& stop = model.routeStops[k];
  const OtherStopNames& file = model.otherStopNames;
  const bool nonCore = stop.stopLine > model.general.lineCount;
  // A failed file still serves the names read before the failure, so only an index beyond them
  // gives nullptr.
  if (nonCore && file.fileCode != io::kOk && stop.stopIndex >= 1 &&
      static_cast<std::size_t>(stop.stopIndex) > file.names.size()) {
    return nullptr;
  }
  return &RouteStopName(model, k);
}

}  // namespace

bool LoadOtherStopNames(CityModel& model, const FileSystem& files, const std::string& fileName) {
  return DecodeOtherStopNames(model, fileName, files.Read(fileName, kOtherStopNamesBytes));
}

bool DecodeOtherStopNames(CityModel& model, const std::string& fileName, ReadResult read) {
  OtherStopNames& file = model.otherStopNames;
  file = OtherStopNames{};
  file.fileName = fileName;
  file.fileCode = read.code;
  const std::size_t tail = read.bytes.size() % kRecord;
  const bool cutShort = read.ok() && tail != 0;
  // Zeros complete the last record so that the count below is exact: 70 bytes leave a tail of 8
  // after two records of 31, and 23 more make three.
  if (cutShort) read.bytes.resize(read.bytes.size() + kRecord - tail, 0);
  file.names.resize(read.bytes.size() / kRecord);
  DecodeRecords(read.bytes, std::span<StopName>(file.names));
  return cutShort;
}

StopRun FindStopRun(const CityModel& model, std::string_view name, bool exact,
                    DatabaseMessages& messages) {
  const std::string_view wanted = name.substr(0, StopName::kCapacity);
  const int count = model.routeStopCount;
  StopRun run;
  if (count == 0) return run;
  // The probe rules for one and two records are the system's own: one record is probed
  // once, two records are probed first and second.
  int lo = 1;
  int hi = count;
  int probe = 0;
  do {
    probe = count == 2 ? probe + 1 : (lo + hi) / 2;
    const StopName* probeName = ProbeName(model, probe);
    if (!probeName) {
      messages.ReportNameFileError(model.otherStopNames.fileCode);
      StopProgram(kExitFatal);
    }
    run.found = exact ? *probeName == wanted : probeName->StartsWith(wanted);
    if (!run.found) {
      if (wanted <= probeName->view()) {
        hi = probe - 1;
      } else {
        lo = probe + 1;
      }
    }
  } while (count > 1 && !run.found && lo <= hi && !(count == 2 && probe == 2));
  // The probe may hit the middle of one stop's records, which the name order keeps together, so it
  // steps back to the first of them. A prefix search goes no further than that stop, even if an
  // earlier one also begins with the name.
  if (run.found) {
    while (probe > 1 && model.routeStops[probe - 1].ref() == model.routeStops[probe].ref()) --probe;
  }
  run.index = probe;
  return run;
}

StopRef ResolveStopRef(CityModel& model, FileSystem& files, std::string_view name, int skipLine) {
  const StopName wanted(name);
  const GeneralSetup& general = model.general;
  for (int line = 1; line <= general.lineCount; ++line) {
    if (line == skipLine) continue;
    for (int index = 1; index <= general.lineStopCount[line]; ++index) {
      if (model.coreStopNames[line][index] == wanted.view()) {
        return {static_cast<std::int16_t>(line), static_cast<std::int16_t>(index)};
      }
    }
  }

  // The first line number past the core lines marks a name-file record: with 4 core lines it is 5.
  const auto otherLine = static_cast<std::int16_t>(general.lineCount + 1);
  OtherStopNames& file = model.otherStopNames;
  if (file.fileCode != io::kOk) {
    // Read again: the file may exist by now (the manager creates a missing one).
    const std::string fileName = file.fileName;
    // The load resets the structure that holds the name before using its argument, hence the copy.
    LoadOtherStopNames(model, files, fileName);
    if (file.fileCode != io::kOk) RunTimeStop(file.fileCode, fileName);
  }
  auto known = std::find_if(file.names.begin(), file.names.end(),
                            [&](const StopName& n) { return n == wanted.view(); });
  if (known != file.names.end()) {
    return {otherLine, static_cast<std::int16_t>(known - file.names.begin() + 1)};
  }
  if (file.names.size() >= static_cast<std::size_t>(kMaxOtherStopNames)) {
    RunTimeStop(io::kDiskFull, file.fileName);
  }

  // A file cut short inside a record is first filled to a whole record, as it was read.
  int sizeCode = io::kOk;
  const std::optional<std::uint64_t> size = files.Size(file.fileName, &sizeCode);
  if (!size) RunTimeStop(sizeCode, file.fileName);
  const std::size_t tail = static_cast<std::size_t>(*size % kRecord);
  // Padding and record go out in one append. For a file of 70 bytes that is 23 zeros and 31 bytes
  // of name, which puts the new record at offset 93, the fourth, as in the list.
  std::vector<std::uint8_t> bytes(tail == 0 ? 0 : kRecord - tail, 0);
  bytes.resize(bytes.size() + kRecord);
  Encode(wanted, ByteSpan(bytes).last(kRecord));
  if (WriteResult result = files.Append(file.fileName, bytes); !result.ok()) {
    RunTimeStop(result.code, file.fileName);
  }
  file.names.push_back(wanted);
  return {otherLine, static_cast<std::int16_t>(file.names.size())};
}

}  // namespace qv
