// Reading a system for the checks: each file's size, then its records decoded as they are,
// with every length byte beyond its field reported by record.

#include <algorithm>

#include "check_context.h"
#include "database/file_names.h"
#include "database/record_codec.h"
#include "database/stop_names.h"
#include "database/table_images.h"
#include "database/validation.h"
#include "text_bytes.h"

namespace qv::city {

namespace {

// present is set only after a successful read; a file that is absent or unreadable has no bytes.
struct RawFile {
  bool present = false;
  Bytes bytes;
};

// Reports a failed read but not an absent file. Whether absence matters differs by file, so the
// callers decide.
RawFile ReadRaw(const FileSystem& directory, std::string_view base, const std::string& extension,
                Problems& problems) {
  RawFile file;
  const std::string name = DataFileName(base, extension);
  if (!directory.Exists(name)) return file;
  ReadResult read = directory.Read(name);
  if (!read.ok()) {
    problems.Add(base, 0, "cannot be read (error " + std::to_string(read.code) + ")");
    return file;
  }
  file.present = true;
  file.bytes = std::move(read.bytes);
  return file;
}

// For files of one fixed layout, where a single byte more or less is a problem. Callers must stop
// on false, since their decoding counts on the full size.
bool RequireSize(const RawFile& file, std::string_view base, std::size_t size, Problems& problems) {
  if (file.bytes.size() == size) return true;
  problems.Add(
      base, 0,
      std::to_string(file.bytes.size()) + " bytes; the file holds " + std::to_string(size));
  return false;
}

// Whole records, at most limit of them; a cut record and records past the limit reported.
template <typename Record>
int RecordCount(const RawFile& file, std::string_view base, int limit, std::string_view limitText,
                Problems& problems) {
  // The division drops a partial record at the end. A file of three and a half records counts as
  // 3, and the problem names record 4.
  const std::size_t records = file.bytes.size() / Record::kBytes;
  if (file.bytes.size() % Record::kBytes != 0) {
    problems.Add(base, static_cast<int>(records) + 1,
                 "cut short: the file ends inside this record of " +
                     std::to_string(Record::kBytes) + " bytes");
  }
  if (records > static_cast<std::size_t>(limit)) {
    problems.Add(base, 0,
                 std::to_string(records) + " records; at most " + std::to_string(limit) + " " +
                     std::string(limitText));
  }
  // Capped because most callers decode into tables of fixed size; records past the limit are
  // reported above and then ignored.
  return static_cast<int>(std::min<std::size_t>(records, static_cast<std::size_t>(limit)));
}

// The length of records decides how much is read, so the file must hold at least that many whole
// records; subspan does not check its range. Callers get the count from RecordCount or have passed
// RequireSize. Problems number records from 1, hence k + 1.
template <typename Record>
void DecodeEach(const RawFile& file, std::string_view base, std::span<Record> records,
                Problems& problems) {
  for (std::size_t k = 0; k < records.size(); ++k) {
    bool cut = false;
    Decode(ConstByteSpan(file.bytes).subspan(k * Record::kBytes, Record::kBytes), records[k], &cut);
    if (cut) problems.Add(base, static_cast<int>(k) + 1, "a length byte is beyond its field");
  }
}

void ReadGeneral(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  const RawFile file = ReadRaw(directory, kGeneralFile, system.extension, problems);
  if (!file.present) {
    problems.Add(kGeneralFile, 0, "missing: the system has no general record");
    return;
  }
  if (!RequireSize(file, kGeneralFile, GeneralSetup::kBytes, problems)) return;
  // Set only once the size is right, as CheckGeneral takes it to mean that rawGeneral was really
  // decoded.
  system.hasGeneral = true;
  bool cut = false;
  Decode(file.bytes, system.rawGeneral, &cut);
  if (cut) problems.Add(kGeneralFile, 0, "a length byte is beyond its field");
  // CheckGeneral reports the limits; everything else reads the record within them.
  system.model.general = system.rawGeneral;
  // The repair comes before the derived values so that they are computed from counts within range.
  RepairGeneralSetup(system.model.general);
  ComputeGeneralDerivedValues(system.model);
}

void ReadSubway(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  const RawFile file = ReadRaw(directory, kSubwayFile, system.extension, problems);
  const GeneralSetup& general = system.model.general;
  if (!file.present) {
    // A missing name file is a problem only when some line has stops to name. This reads the
    // general record, which must have been decoded and bounded before.
    const bool anyStops = std::any_of(general.lineStopCount.begin(),
                                      general.lineStopCount.begin() + general.lineCount,
                                      [](std::uint8_t stops) { return stops > 0; });
    if (anyStops) problems.Add(kSubwayFile, 0, "missing, but the core lines have stops");
    return;
  }
  if (!RequireSize(file, kSubwayFile, kCoreStopNamesBytes, problems)) return;
  // All slots are decoded, including those past a line's last stop, so a bad length byte in an
  // unused slot is reported too.
  for (int line = 1; line <= kMaxLines; ++line) {
    for (int index = 1; index <= kMaxLineStops; ++index) {
      const std::size_t offset = (static_cast<std::size_t>(line - 1) * kMaxLineStops +
                                  static_cast<std::size_t>(index - 1)) *
                                 StopName::kBytes;
      bool cut = false;
      Decode(ConstByteSpan(file.bytes).subspan(offset, StopName::kBytes),
             system.model.coreStopNames[line][index], &cut);
      if (cut) {
        problems.AddForLine(kSubwayFile, line,
                            "stop " + std::to_string(index) + ": a length byte is beyond 30");
      }
    }
  }
}

void ReadDirect(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  const RawFile file = ReadRaw(directory, kDirectFile, system.extension, problems);
  // An absent file is no problem here; hasDirect stays false and CheckLines then skips the line
  // options.
  if (!file.present || !RequireSize(file, kDirectFile, kLineOptionsBytes, problems)) return;
  system.hasDirect = true;
  DecodeEach(file, kDirectFile, system.model.lineOptions.all(), problems);
}

void ReadThree(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  const RawFile file = ReadRaw(directory, kThreeFile, system.extension, problems);
  // The manager erases the cache when it is left; an empty one is no cache either.
  if (!file.present || file.bytes.empty()) return;
  if (!RequireSize(file, kThreeFile, TransferCache::kBytes, problems)) return;
  system.hasTransfers = true;
  DecodeTransferCache(file.bytes, system.model.transferCache);
}

void ReadNorton(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  const RawFile file = ReadRaw(directory, kNortonFile, system.extension, problems);
  const int records = RecordCount<Alias>(file, kNortonFile, kMaxAliases, "aliases", problems);
  DecodeEach(file, kNortonFile, system.model.aliases.first(records), problems);
  system.aliasRecords = records;
  system.model.aliasCount = records;
  // The alias list ends at the first record with an empty name. With five records and the third
  // empty, aliasCount becomes 2 while aliasRecords stays 5, so records behind the end can still be
  // noticed.
  for (int k = 1; k <= records; ++k) {
    if (system.model.aliases[k].aliasName.empty()) {
      system.model.aliasCount = k - 1;
      break;
    }
  }
}

// An absent file has no bytes and so gives zero records without a problem. Each count is taken
// first, since it sets how much of the model's table is decoded.
void ReadRouteTables(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  CityModel& model = system.model;
  const RawFile ralph = ReadRaw(directory, kRalphFile, system.extension, problems);
  const int stops =
      RecordCount<RouteStop>(ralph, kRalphFile, kMaxRouteStops, "route stops", problems);
  DecodeEach(ralph, kRalphFile, model.routeStops.first(stops), problems);
  SetRouteStopCount(model, stops);

  const RawFile alice = ReadRaw(directory, kAliceFile, system.extension, problems);
  model.otherRouteCount =
      RecordCount<OtherRoute>(alice, kAliceFile, kMaxOtherRoutes, "routes", problems);
  DecodeEach(alice, kAliceFile, model.otherRoutes.first(model.otherRouteCount), problems);

  const RawFile cramdon = ReadRaw(directory, kCramdonFile, system.extension, problems);
  const int names = RecordCount<StopName>(cramdon, kCramdonFile, kMaxOtherStopNames,
                                          "names (a stop index is 16 bits)", problems);
  model.otherStopNames.fileName = DataFileName(kCramdonFile, system.extension);
  model.otherStopNames.fileCode = io::kOk;
  // The vector gets its final size before a span is taken over it; resizing afterwards could leave
  // the span pointing at freed memory.
  model.otherStopNames.names.resize(static_cast<std::size_t>(names));
  DecodeEach(cramdon, kCramdonFile, std::span<StopName>(model.otherStopNames.names), problems);
}

}  // namespace

void Problems::Add(std::string_view base, int record, std::string what) {
  std::string where = DataFileName(base, extension_);
  if (record > 0) where += " record " + std::to_string(record);
  lines_.push_back(where + ": " + what);
}

void Problems::AddForLine(std::string_view base, int line, std::string what) {
  lines_.push_back(DataFileName(base, extension_) + " line " + std::to_string(line) + ": " + what);
}

// Gives the first fault found, so " Main" is reported for its blank and not for its capital. The
// test for empty must come first, because front() and back() need at least one character. Just A
// to Z count as capitals; other bytes pass.
std::string NameFault(std::string_view name) {
  if (name.empty()) return "is empty";
  if (name.front() == ' ' || name.back() == ' ') return "has blanks at an end";
  if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return "is not in lower case";
  }
  return {};
}

// The general record goes first, since the subway step uses its line and stop counts. The caller
// must have set system.extension, from which the file names are built. The system keeps a pointer
// to directory for the later checks, so directory must outlive it.
void ReadCheckedSystem(FileSystem& directory, CheckedSystem& system, Problems& problems) {
  system.files = &directory;
  ReadGeneral(directory, system, problems);
  ReadSubway(directory, system, problems);
  ReadDirect(directory, system, problems);
  ReadThree(directory, system, problems);
  ReadNorton(directory, system, problems);
  ReadRouteTables(directory, system, problems);
}

}  // namespace qv::city
