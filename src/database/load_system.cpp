#include "database/load_system.h"

#include <algorithm>

#include "database/file_names.h"
#include "database/record_codec.h"
#include "database/stop_names.h"
#include "database/table_images.h"
#include "database/validation.h"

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

bool CoreUnusable(const GeneralSetup& general) {
  bool anyStops = false;
  for (int line = 1; line <= general.lineCount; ++line) anyStops |= general.lineStopCount[line] > 0;
  return general.coreName.empty() || general.lineCount == 0 || !anyStops;
}

void LoadGeneral(CityModel& model, const FileSystem& files, const std::string& extension,
                 TravelSettings& travel, DatabaseMessages& messages) {
  DataFile file = ReadDataFile(files, DataFileName(kGeneralFile, extension), GeneralSetup::kBytes);
  if (file.opened == Opened::kMissing || file.opened == Opened::kEmpty) return;
  if (file.opened == Opened::kRefused || !file.read.ok() ||
      file.read.bytes.size() < GeneralSetup::kBytes) {
    messages.ShowMessage("problem reading general");
    return;
  }
  bool repaired = file.size > GeneralSetup::kBytes;
  Decode(file.read.bytes, model.general, &repaired);
  repaired |= RepairGeneralSetup(model.general);
  if (repaired) NoteDamage(model, file.name);
  travel.ignoreCore = CoreUnusable(model.general);
}

void LoadTransferCache(CityModel& model, const FileSystem& files, const std::string& extension) {
  // A cache that cannot be read is only an empty cache: no message in any case.
  DataFile file = ReadDataFile(files, DataFileName(kThreeFile, extension), TransferCache::kBytes);
  if (file.opened != Opened::kPresent || !file.read.ok()) return;
  if (file.size != TransferCache::kBytes || file.read.bytes.size() != TransferCache::kBytes) {
    NoteDamage(model, file.name);
    return;
  }
  DecodeTransferCache(file.read.bytes, model.transferCache);
  if (RepairTransferCache(model.transferCache, model.general)) NoteDamage(model, file.name);
}

void LoadLineOptions(CityModel& model, const FileSystem& files, const std::string& extension,
                     DatabaseMessages& messages) {
  // Unless the file is read whole, the options stay cleared and the route colours 15.
  DataFile file = ReadDataFile(files, DataFileName(kDirectFile, extension), kLineOptionsBytes);
  if (file.opened == Opened::kMissing || file.opened == Opened::kEmpty) return;
  if (file.opened == Opened::kRefused || !file.read.ok() ||
      file.read.bytes.size() < kLineOptionsBytes) {
    messages.ShowMessage("problem reading direct");
    return;
  }
  bool repaired = file.size > kLineOptionsBytes;
  DecodeRecords(file.read.bytes, model.lineOptions.all(), &repaired);
  repaired |= RepairLineOptions(model.lineOptions, model.general);
  if (repaired) NoteDamage(model, file.name);
  model.routeColours = {model.lineOptions[1].spareColour, model.lineOptions[2].spareColour,
                        model.lineOptions[3].spareColour};
}

void LoadAliases(CityModel& model, const FileSystem& files, const std::string& extension) {
  // Errors are silent; whatever was read before one is kept.
  DataFile file = ReadDataFile(files, DataFileName(kNortonFile, extension), kAliasesBytes);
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

void LoadCoreStopNames(CityModel& model, const FileSystem& files, const std::string& extension,
                       TravelSettings& travel, DatabaseMessages& messages) {
  const GeneralSetup& general = model.general;
  if (general.coreName.empty()) return;
  // Without its names the core cannot be searched; the rest of the system still can.
  auto withoutCore = [&](std::string_view message) {
    messages.ShowMessage(message);
    travel.ignoreCore = true;
  };
  DataFile file = ReadDataFile(files, DataFileName(kSubwayFile, extension), kCoreStopNamesBytes);
  if (file.opened == Opened::kMissing || file.opened == Opened::kRefused) {
    bool anyStops = false;
    for (int line = 1; line <= general.lineCount; ++line) {
      anyStops |= general.lineStopCount[line] > 0;
    }
    if (anyStops) withoutCore("Subway not found");
    return;
  }
  if (file.opened == Opened::kEmpty) return;
  if (!file.read.ok() || file.read.bytes.size() < kCoreStopNamesBytes) {
    withoutCore("subway incorrect");
    return;
  }
  bool repaired = file.size > kCoreStopNamesBytes;
  DecodeCoreStopNames(file.read.bytes, model, &repaired);
  if (repaired) NoteDamage(model, file.name);
}

// Reads up to `limit` records of a route table. A read error keeps the whole records read
// before it and names the file.
template <typename Record, int N>
int LoadRouteTable(CityModel& model, const FileSystem& files, std::string_view base,
                   const std::string& extension, OneBased<Record, N>& table, int limit,
                   DatabaseMessages& messages) {
  const std::size_t limitBytes = static_cast<std::size_t>(limit) * Record::kBytes;
  DataFile file = ReadDataFile(files, DataFileName(base, extension), limitBytes);
  if (file.opened != Opened::kPresent) return 0;
  if (!file.read.ok()) messages.ShowMessage("problem reading " + std::string(base));
  bool repaired = CutInsideRecord(file, Record::kBytes, limitBytes);
  const int count = DecodeRecords(file.read.bytes, table.first(limit), &repaired);
  if (repaired) NoteDamage(model, file.name);
  return count;
}

}  // namespace

void LoadCoreData(CityModel& model, const FileSystem& files, const std::string& extension,
                  TravelSettings& travel, DatabaseMessages& messages) {
  model = CityModel();
  travel.ignoreCore = true;
  LoadGeneral(model, files, extension, travel, messages);
  LoadTransferCache(model, files, extension);
  LoadLineOptions(model, files, extension, messages);
  LoadAliases(model, files, extension);
  ComputeGeneralDerivedValues(model);
  LoadCoreStopNames(model, files, extension, travel, messages);
}

void LoadOtherData(CityModel& model, const FileSystem& files, const std::string& extension,
                   DatabaseMessages& messages) {
  model.routeStops = {};
  model.otherRoutes = {};
  model.StopGroupFirst = {};
  model.DayOnlyRoute = {};
  model.otherRouteCount = 0;

  SetRouteStopCount(model, LoadRouteTable(model, files, kRalphFile, extension, model.routeStops,
                                          kMaxRouteStops, messages));
  if (model.routeStopCount > 0) {
    model.otherRouteCount = LoadRouteTable(model, files, kAliceFile, extension, model.otherRoutes,
                                           kMaxOtherRoutes, messages);
    ComputeDayOnlyRoutes(model);
  }
  // Only the first 3 characters of a route text count ("C10" stays "C10", "C10X" is "C10").
  for (RouteStop& stop : model.routeStops.first(model.routeStopCount)) {
    stop.routeText = stop.routeText.view().substr(0, 3);
  }

  const std::string namesFile = DataFileName(kCramdonFile, extension);
  if (LoadOtherStopNames(model, files, namesFile)) NoteDamage(model, namesFile);
  if (RepairRouteStops(model)) NoteDamage(model, DataFileName(kRalphFile, extension));
  const int namesCode = model.otherStopNames.fileCode;
  if ((namesCode == io::kOk || namesCode == io::kFileNotFound) && NamesMissing(model)) {
    NoteDamage(model, namesFile);
  }
  ComputeStopGroupFirst(model);

  if (!model.damagedFiles.empty()) messages.ShowMessage(DamageMessage(model.damagedFiles));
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
