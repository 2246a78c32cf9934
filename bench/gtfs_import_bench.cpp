// qvcity import-gtfs on the real feeds: reading the zip, the tables, and every choice of the
// import up to the city source (writing the text is left out: it is the same for any city).
// The process's peak memory is reported with each feed, so run one feed at a time
// (--benchmark_filter) to read a feed's own peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "feed_loader.h"
#include "gtfs_import.h"

namespace qv::gtfs {
namespace {

const std::string kFeeds = std::string(QV_SOURCE_DIR) + "/../shared/gtfs/";

void ImportBench(benchmark::State& state, const char* zip) {
  for (auto _ : state) {
    const Feed feed = LoadFeed(ReadFeedFiles(kFeeds + zip));
    ImportedCity city = ImportCity(feed, {});
    benchmark::DoNotOptimize(city);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK_CAPTURE(ImportBench, nyc_subway, "nyc_subway_gtfs.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBench, cairns, "cairns_gtfs.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBench, caltrain, "caltrain-2017-07-24.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBench, norway_nord, "region-nord-v2.zip")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBench, sample, "sample-gtfs-feed.zip")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::gtfs
