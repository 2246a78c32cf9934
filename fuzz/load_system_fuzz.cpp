// Loads a system whose eight data files are cut from the fuzz input (see system_input.h),
// then checks every ring and walks the names and lookups the searches use. Nothing may
// crash, read out of bounds or loop for ever.

#include <algorithm>
#include <cstdint>

#include "database/model_access.h"
#include "database/route_order.h"
#include "database/stop_names.h"
#include "platform/program_stop.h"
#include "system_input.h"

namespace {

using qv::fuzz::Require;

void Walk(qv::CityModel& model) {
  using namespace qv;
  fuzz::SilentMessages messages;
  const int count = model.routeStopCount;
  Require(count >= 0 && count <= kMaxRouteStops);
  Require(model.routeStops[count + 1].stopLine == kSentinelStopLine);
  // Every ring closes (linear); the searches' ring walks and table scans run for records
  // spread over the table, since each costs a pass over the table and a run must stay quick.
  Require(RouteRingsSound(model));
  const int spread = std::max(1, count / 64);
  std::size_t nameBytes = 0;
  for (int k = 1; k <= count; ++k) {
    const RouteStop& stop = model.routeStops[k];
    Require(model.StopGroupFirst[k] >= 1 && model.StopGroupFirst[k] <= k);
    if (k % spread == 0) {
      nameBytes += TerminalName(model, k, stop.prevSameRoute).size();
      nameBytes += static_cast<std::size_t>(CountStopsBetween(model, k, stop.prevSameRoute));
    }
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
  Require(nameBytes < SIZE_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!qv::fuzz::PutSystemFiles(data, size)) return 0;
  static qv::CityModel model;  // large: kept out of the fuzzer's stack
  qv::fuzz::LoadScratchSystem(model);
  Walk(model);
  return 0;
}
