// Loads a system whose eight data files are cut from the fuzz input, then walks every ring,
// name and lookup the searches use. Nothing may crash, read out of bounds or loop for ever.
//
// Input: eight little-endian 16-bit lengths (0xFFFF: the file is missing), then the files'
// bytes one after another; a file gets what is left when the input runs short.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/file_names.h"
#include "database/load_system.h"
#include "database/model_access.h"
#include "database/route_order.h"
#include "database/stop_names.h"
#include "platform/program_stop.h"

namespace {

class SilentMessages : public qv::DatabaseMessages {
 public:
  void ShowMessage(std::string_view) override {}
  void ShowFatalMessage(std::string_view) override {}
  void ShowStatus(std::string_view) override {}
  void ReportNameFileError(int) override {}
};

const std::string& Directory() {
  static const std::string directory = [] {
    const char* shm = "/dev/shm";
    std::string pattern = std::string(access(shm, W_OK) == 0 ? shm : "/tmp") + "/qvfuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return directory;
}

// Plain writes: the load under test reads them; a replacement's fsync would only slow it.
void PutFile(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
  const std::string path = Directory() + "/" + name;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) std::abort();
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n <= 0) std::abort();
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  close(fd);
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void Walk(qv::CityModel& model) {
  using namespace qv;
  SilentMessages messages;
  const int count = model.routeStopCount;
  Require(count >= 0 && count <= kMaxRouteStops);
  Require(model.routeStops[count + 1].stopLine == kSentinelStopLine);
  Require(RouteRingsSound(model));
  std::size_t nameBytes = 0;
  for (int k = 1; k <= count; ++k) {
    const RouteStop& stop = model.routeStops[k];
    Require(model.StopGroupFirst[k] >= 1 && model.StopGroupFirst[k] <= k);
    // Every ring comes back to its start within routeStopCount steps.
    int at = k;
    int steps = 0;
    do {
      at = model.routeStops[at].prevSameRoute;
      Require(at >= 1 && at <= count && ++steps <= count);
    } while (at != k);
    nameBytes += TerminalName(model, k, stop.prevSameRoute).size();
    nameBytes += static_cast<std::size_t>(CountStopsBetween(model, k, stop.prevSameRoute));
    const StopName& name = RouteStopName(model, k);
    nameBytes += name.size() + IsCoreStopName(model, name);
    if (stop.stopLine <= model.general.lineCount) Require(IsCoreStopRef(model, stop.ref()));
    try {
      StopRun exact = FindStopRun(model, name, true, messages);
      StopRun prefix = FindStopRun(model, name.view().substr(0, 2), false, messages);
      Require(exact.index >= 0 && exact.index <= count && prefix.index >= 0 &&
              prefix.index <= count);
    } catch (const ProgramStop&) {
      // The name file could not be read: the program would end here, as it should.
    }
  }
  for (int line = 1; line <= model.general.lineCount; ++line) {
    for (int index = 1; index <= model.lineStopCounts[line]; ++index) {
      nameBytes += CoreStopName(model, line, index).size();
    }
  }
  for (int k = 1; k <= model.aliasCount; ++k) nameBytes += model.aliases[k].stopName.size();
  // What the manager's save does to the table keeps it sound.
  SortRouteStops(model);
  RebuildRouteRings(model);
  Require(RouteRingsSound(model));
  Require(nameBytes < SIZE_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 16;
  const std::string_view bases[] = {qv::kGeneralFile, qv::kSubwayFile, qv::kDirectFile,
                                    qv::kThreeFile,   qv::kNortonFile, qv::kRalphFile,
                                    qv::kAliceFile,   qv::kCramdonFile};
  if (size < kHeader) return 0;
  std::size_t offset = kHeader;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::string name = qv::DataFileName(bases[i], ".tr1");
    const std::size_t length = data[2 * i] | (data[2 * i + 1] << 8);
    if (length == 0xFFFF) {
      unlink((Directory() + "/" + name).c_str());
      continue;
    }
    const std::size_t take = std::min(length, size - offset);
    PutFile(name, data + offset, take);
    offset += take;
  }

  static qv::CityModel model;  // large: kept out of the fuzzer's stack
  qv::FileSystem files(Directory());
  SilentMessages messages;
  qv::LoadSystemFiles(model, files, ".tr1", messages);
  Walk(model);
  return 0;
}
