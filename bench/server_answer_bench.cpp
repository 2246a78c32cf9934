// What a route request of qvdir --serve costs beyond the network and the HTTP library: the
// same 400 random Boston pairs as bench_server_load, asked in turn of the server's answerer
// (parameters checked, an engine taken from the pool, the search, the JSON document), and
// the document written out as the response body.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>

#include "cli/session.h"
#include "cli/text.h"
#include "engine/stops.h"
#include "server/route_service.h"
#include "support/boston_city.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

struct BostonServer {
  BostonServer() {
    CopyBostonCity(dir.path());
    std::ostringstream loadErr;
    CommandSession session(dir.path(), SystemSlot::BuiltIn(), loadErr);
    if (!session.Load()) return;
    const std::vector<ListedStop> stops = DistinctStops(session.city());
    std::mt19937 random(22);
    std::uniform_int_distribution<std::size_t> pick(0, stops.size() - 1);
    systems = std::make_unique<SystemRegistry>(dir.path());
    while (pairs.size() < 400) {
      QueryParams params = {{"system", "boston"},
                            {"from", Cp437ToUtf8(stops[pick(random)].name.view())},
                            {"to", Cp437ToUtf8(stops[pick(random)].name.view())}};
      // Asked once first, as the load benchmark does: the transfer cache grows as it will.
      if (Ask(params).status == 200) pairs.push_back(std::move(params));
    }
  }
  RouteService Ask(const QueryParams& params) const {
    return AnswerRoute(*systems, params, std::chrono::milliseconds(2000));
  }

  TempDir dir;
  std::unique_ptr<SystemRegistry> systems;
  std::vector<QueryParams> pairs;
};

const BostonServer& Boston() {
  static const BostonServer boston;
  return boston;
}

void RouteAnswer(benchmark::State& state) {
  const BostonServer& boston = Boston();
  std::size_t next = 0;
  for (auto _ : state) {
    RouteService service = boston.Ask(boston.pairs[next++ % boston.pairs.size()]);
    benchmark::DoNotOptimize(service);
  }
}

void RouteAnswerWritten(benchmark::State& state) {
  const BostonServer& boston = Boston();
  std::size_t next = 0;
  for (auto _ : state) {
    const RouteService service = boston.Ask(boston.pairs[next++ % boston.pairs.size()]);
    std::string body = service.reply->document.dump(-1, ' ', false, Json::error_handler_t::replace);
    benchmark::DoNotOptimize(body);
  }
}

BENCHMARK(RouteAnswer);
BENCHMARK(RouteAnswerWritten)->Threads(1)->Threads(64)->UseRealTime();

}  // namespace
}  // namespace qv
