// Every ordered pair of Boston stops as a whole query, one switch combination a run (night,
// weekend, ignore-core as bits 1, 2, 4 of the first argument), in the indexed form (second
// argument 0) and the plain loops (1). Each query is timed on its own; the counters give
// the median, the 99th percentile and the slowest in microseconds, from the start of the
// search to the directions on the screen, and the slowest in processor time of the thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "database/model_access.h"
#include "engine/boston_engine.h"
#include "engine/query_driver.h"

namespace qv {
namespace {

std::vector<std::string> StopNames(const CityModel& city) {
  std::vector<std::string> names;
  for (int line = 1; line <= city.general.lineCount; ++line) {
    for (int index = 1; index <= city.lineStopCounts[line]; ++index) {
      names.push_back(city.coreStopNames[line][index].str());
    }
  }
  for (int k = 1; k <= city.routeStopCount; ++k) names.push_back(RouteStopName(city, k).str());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// The processor time of this thread: unlike the clock it leaves out the time another
// process had the processor.
double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_AllPairs(benchmark::State& state) {
  const int combination = static_cast<int>(state.range(0));
  HeadlessCityEngine e(LoadBostonCity());
  e.engine.searchForm = state.range(1) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  e.travel = {.dayTravel = (combination & 1) == 0,
              .weekdayTravel = (combination & 2) == 0,
              .ignoreCore = (combination & 4) != 0};
  const std::vector<std::string> names = StopNames(e.city);
  std::vector<double> micros;
  double slowestCpu = 0;
  for (auto _ : state) {
    micros.clear();
    for (const std::string& start : names) {
      for (const std::string& dest : names) {
        ResetQuery(e.engine);
        e.engine.it.queryStart = StopName(start);
        e.engine.it.queryDest = StopName(dest);
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuMicros();
        benchmark::DoNotOptimize(SearchQuery(e.engine));
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - begin;
        micros.push_back(took.count());
        slowestCpu = std::max(slowestCpu, ThreadCpuMicros() - cpuBegin);
        // After the answer, as the driver does: the write of "three" delays no answer.
        SaveGrownTransferCache(e.engine);
      }
    }
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double share) {
    return micros[static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1))];
  };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
  state.counters["max_cpu_us"] = slowestCpu;
  state.counters["queries"] = static_cast<double>(micros.size());
}
BENCHMARK(BM_AllPairs)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qv
