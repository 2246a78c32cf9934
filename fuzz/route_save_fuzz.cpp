// The manager's save of the other network over a loaded system (input: see system_input.h):
// deleted records purged, the table sorted by stop name and the route rings rebuilt. The
// table must come out sorted with every ring sound.
//
// Apart from the loader's fuzzer because the plain sort and ring rebuild take time in the
// square of the table: in the loader's fuzzer they took more than half of every run.

#include <cstdint>

#include "database/model_access.h"
#include "database/route_order.h"
#include "system_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  if (!fuzz::PutSystemFiles(data, size)) return 0;
  static CityModel model;  // large: kept out of the fuzzer's stack
  fuzz::LoadScratchSystem(model);
  PurgeDeletedRecords(model);
  SortRouteStops(model);
  RebuildRouteRings(model);
  fuzz::Require(RouteRingsSound(model));
  for (int k = 2; k <= model.routeStopCount; ++k) {
    fuzz::Require(!(RouteStopName(model, k) < RouteStopName(model, k - 1).view()));
  }
  return 0;
}
