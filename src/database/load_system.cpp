#include "database/load_system.h"

#include <algorithm>

#include "database/file_names.h"
#include "database/record_codec.h"
#include "database/stop_names.h"
#include "database/table_images.h"
#include "database/validation.h"
#include "platform/file_set.h"

namespace qv {

namespace {

constexpr std::size_t kMessageWidth = 28;

enum class Opened { kMissing, kRefused, kEmpty, kPresent };

struct DataFile {
  std::string name;
  Opened opened = Opened::kMissing;
  std::uint64_t size = 0;
  ReadResult read;  // only when kPresent
};

// What the DOS loaders learnt from opening a file: missing, refused (any other open
// error), empty, or present with its first maxBytes bytes.
DataFile ReadDataFile(const FileSystem& files, std::string name, std::size_t maxBytes) {
  DataFile file;
  file.name = std::move(name);
  int code = io::kOk;
  std::optional<std::uint64_t> size = files.Size(file.name, &code);
  if (!size) {
    file.opened = code == io::kFileNotFound ? Opened::kMissing : Opened::kRefused;
    return file;
  }
  file.size = *size;
  if (file.size == 0) {
    file.opened = Opened::kEmpty;
    return file;
  }
  file.opened = Opened::kPresent;
  file.read = files.Read(file.name, maxBytes);
  return file;
}

// The eight files as one read found them. They are all read before anything is decoded or
// shown, so the set-commit lock is held for no longer than the reads: the full screen may
// wait for a key between the halves, and a writer must not wait for it.
struct Snapshot {
  DataFile general, three, direct, norton, subway, ralph, alice;
  std::string namesFile;
  ReadResult names;
};

Snapshot ReadSnapshot(const FileSystem& files, std::string_view extension) {
  // A set of files that a writer left part-way lands first; no set lands during the reads.
  const FileSetReading reading(files);
  auto name = [&](std::string_view base) { return DataFileName(base, extension); };
  Snapshot snapshot;
  snapshot.general = ReadDataFile(files, name(kGeneralFile), GeneralSetup::kBytes);
  snapshot.three = ReadDataFile(files, name(kThreeFile), TransferCache::kBytes);
  snapshot.direct = ReadDataFile(files, name(kDirectFile), kLineOptionsBytes);
  snapshot.norton = ReadDataFile(files, name(kNortonFile), kAliasesBytes);
  snapshot.subway = ReadDataFile(files, name(kSubwayFile), kCoreStopNamesBytes);
  snapshot.ralph = ReadDataFile(files, name(kRalphFile),
                                static_cast<std::size_t>(kMaxRouteStops) * RouteStop::kBytes);
  snapshot.alice = ReadDataFile(files, name(kAliceFile),
                                static_cast<std::size_t>(kMaxOtherRoutes) * OtherRoute::kBytes);
  snapshot.namesFile = name(kCramdonFile);
  snapshot.names = files.Read(snapshot.namesFile, kOtherStopNamesBytes);
  return snapshot;
}

// A file that should be made of whole records but ends inside one (the size limit aside).
bool CutInsideRecord(const DataFile& file, std::size_t recordBytes, std::size_t limitBytes) {
  return file.read.ok() && file.size < limitBytes && file.size % recordBytes != 0;
}

void NoteDamage(CityModel& model, const std::string& fileName) {
  auto& damaged = model.damagedFiles;
  if (std::find(damaged.begin(), damaged.end(), fileName) == damaged.end()) {
    damaged.push_back(fileName);
  }
}

bool AnyLineHasStops(const GeneralSetup& general) {
  bool anyStops = false;
  for (int line = 1; line <= general.lineCount; ++line) anyStops |= general.lineStopCount[line] > 0;
  return anyStops;
}

bool CoreUnusable(const GeneralSetup& general) {
  return general.coreName.empty() || general.lineCount == 0 || !AnyLineHasStops(general);
}

// One load in progress: where its messages go and what it has found so far.
struct Load {
  CityModel& model;
  Snapshot snapshot;
  DatabaseMessages& messages;
  LoadReport report;

  void Unreadable(std::string text) {
    messages.ShowMessage(text);
    report.unreadable.push_back(std::move(text));
  }
};

// Returns whether the general setup was read.
bool LoadGeneral(Load& load) {
  CityModel& model = load.model;
  const DataFile& file = load.snapshot.general;
  if (file.opened == Opened::kMissing || file.opened == Opened::kEmpty) return false;
  if (file.opened == Opened::kRefused || !file.read.ok() ||
      file.read.bytes.size() < GeneralSetup::kBytes) {
    load.Unreadable("problem reading general");
    return false;
  }
  bool repaired = file.size > GeneralSetup::kBytes;
  Decode(file.read.bytes, model.general, &repaired);
  repaired |= RepairGeneralSetup(model.general);
  if (repaired) NoteDamage(model, file.name);
  return true;
}

void LoadTransferCache(Load& load) {
  CityModel& model = load.model;
  // A cache that cannot be read is only an empty cache: no message in any case.
  const DataFile& file = load.snapshot.three;
  if (file.opened != Opened::kPresent || !file.read.ok()) return;
  if (file.size != TransferCache::kBytes || file.read.bytes.size() != TransferCache::kBytes) {
    NoteDamage(model, file.name);
    return;
  }
  DecodeTransferCache(file.read.bytes, model.transferCache);
  if (RepairTransferCache(model.transferCache, model.general)) NoteDamage(model, file.name);
}

void LoadLineOptions(Load& load) {
  CityModel& model = load.model;
  // Unless the file is read whole, the options stay cleared and the route colours 15.
  const DataFile& file = load.snapshot.direct;
  if (file.opened == Opened::kMissing || file.opened == Opened::kEmpty) return;
  if (file.opened == Opened::kRefused || !file.read.ok() ||
      file.read.bytes.size() < kLineOptionsBytes) {
    load.Unreadable("problem reading direct");
    return;
  }
  bool repaired = file.size > kLineOptionsBytes;
  DecodeRecords(file.read.bytes, model.lineOptions.all(), &repaired);
  repaired |= RepairLineOptions(model.lineOptions, model.general);
  if (repaired) NoteDamage(model, file.name);
  model.routeColours = {model.lineOptions[1].spareColour, model.lineOptions[2].spareColour,
                        model.lineOptions[3].spareColour};
}

void LoadAliases(Load& load) {
  CityModel& model = load.model;
  // Errors are silent; whatever was read before one is kept.
  const DataFile& file = load.snapshot.norton;
  if (file.opened != Opened::kPresent) return;
  std::vector<std::uint8_t> block = file.read.bytes;
  block.resize(kAliasesBytes, 0);
  bool repaired = CutInsideRecord(file, Alias::kBytes, kAliasesBytes);
  DecodeRecords(block, model.aliases.all(), &repaired);
  if (repaired) NoteDamage(model, file.name);
  model.aliasCount = kMaxAliases;
  for (int k = 1; k <= kMaxAliases; ++k) {
    if (model.aliases[k].aliasName.empty()) {
      model.aliasCount = k - 1;
      break;
    }
  }
}

// Returns false when the core's stop names could not be read: without them the core cannot
// be searched, though the rest of the system still can.
bool LoadCoreStopNames(Load& load) {
  CityModel& model = load.model;
  const GeneralSetup& general = model.general;
  if (general.coreName.empty()) return true;
  const DataFile& file = load.snapshot.subway;
  if (file.opened == Opened::kMissing || file.opened == Opened::kRefused) {
    if (!AnyLineHasStops(general)) return true;
    load.Unreadable("Subway not found");
    return false;
  }
  if (file.opened == Opened::kEmpty) return true;
  if (!file.read.ok() || file.read.bytes.size() < kCoreStopNamesBytes) {
    load.Unreadable("subway incorrect");
    return false;
  }
  bool repaired = file.size > kCoreStopNamesBytes;
  DecodeCoreStopNames(file.read.bytes, model, &repaired);
  if (repaired) NoteDamage(model, file.name);
  return true;
}

// Reads up to `limit` records of a route table. A read error keeps the whole records read
// before it and names the file.
template <typename Record, int N>
int LoadRouteTable(Load& load, const DataFile& file, std::string_view base,
                   OneBased<Record, N>& table, int limit) {
  const std::size_t limitBytes = static_cast<std::size_t>(limit) * Record::kBytes;
  if (file.opened != Opened::kPresent) return 0;
  if (!file.read.ok()) load.Unreadable("problem reading " + std::string(base));
  bool repaired = CutInsideRecord(file, Record::kBytes, limitBytes);
  const int count = DecodeRecords(file.read.bytes, table.first(limit), &repaired);
  if (repaired) NoteDamage(load.model, file.name);
  return count;
}

void LoadCoreHalf(Load& load) {
  CityModel& model = load.model;
  const bool generalRead = LoadGeneral(load);
  LoadTransferCache(load);
  LoadLineOptions(load);
  LoadAliases(load);
  ComputeGeneralDerivedValues(model);
  const bool namesRead = LoadCoreStopNames(load);
  load.report.coreUsable = generalRead && !CoreUnusable(model.general) && namesRead;
}

void LoadOtherHalf(Load& load) {
  CityModel& model = load.model;
  SetRouteStopCount(model, LoadRouteTable(load, load.snapshot.ralph, kRalphFile, model.routeStops,
                                          kMaxRouteStops));
  if (model.routeStopCount > 0) {
    model.otherRouteCount =
        LoadRouteTable(load, load.snapshot.alice, kAliceFile, model.otherRoutes, kMaxOtherRoutes);
    ComputeDayOnlyRoutes(model);
  }
  // Only the first 3 characters of a route text count ("C10" stays "C10", "C10X" is "C10").
  for (RouteStop& stop : model.routeStops.first(model.routeStopCount)) {
    stop.routeText = stop.routeText.view().substr(0, 3);
  }

  const std::string& namesFile = load.snapshot.namesFile;
  if (DecodeOtherStopNames(model, namesFile, std::move(load.snapshot.names))) {
    NoteDamage(model, namesFile);
  }
  if (RepairRouteStops(model)) NoteDamage(model, load.snapshot.ralph.name);
  const int namesCode = model.otherStopNames.fileCode;
  if ((namesCode == io::kOk || namesCode == io::kFileNotFound) && NamesMissing(model)) {
    NoteDamage(model, namesFile);
  }
  ComputeStopGroupFirst(model);
}

}  // namespace

LoadReport LoadSystemFiles(CityModel& model, const FileSystem& files, std::string_view extension,
                           DatabaseMessages& messages, const std::function<void()>& betweenHalves) {
  model = CityModel();
  Load load{model, ReadSnapshot(files, extension), messages, {}};
  LoadCoreHalf(load);
  if (betweenHalves) betweenHalves();
  LoadOtherHalf(load);
  load.report.damagedFiles = model.damagedFiles;
  if (!model.damagedFiles.empty()) messages.ShowMessage(DamageMessage(model.damagedFiles));
  return load.report;
}

std::string DamageMessage(const std::vector<std::string>& damagedFiles) {
  auto joined = [&](bool withExtension) {
    std::string text;
    for (const std::string& name : damagedFiles) {
      if (!text.empty()) text += ',';
      text += withExtension ? name : name.substr(0, name.find('.'));
    }
    return text;
  };
  for (std::string text : {"Repaired damaged " + joined(true), "Repaired " + joined(false)}) {
    if (text.size() <= kMessageWidth) return text;
  }
  return "Repaired damaged data files";
}

}  // namespace qv
