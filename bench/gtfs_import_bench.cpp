// qvcity import-gtfs on the real feeds: reading the zip, the tables, and every choice of the
// import up to the city source (writing the text is left out: it is the same for any city).
// The process's peak memory is reported with each feed, so run one feed at a time
// (--benchmark_filter) to read a feed's own peak.
//
// The New York feed holds two of the subway's lines; nyc_subway_x8 is that feed with every
// trip run eight times over (new trip ids, the same stops and times), about the size of the
// whole subway's stop_times.txt, written as a directory feed before it is timed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "csv_reader.h"
#include "feed_loader.h"
#include "gtfs_import.h"
#include "support/temp_dir.h"

namespace qv::gtfs {
namespace {

const std::string kFeeds = std::string(QV_SOURCE_DIR) + "/tests/data/gtfs/";

// A copy of the file with the rows of column `column` repeated `times` times, the column's
// value suffixed by the copy's number.
void WriteRepeated(const FeedText& file, const char* column, int times, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::size_t lineEnd = file.text.find('\n');
  out << file.text.substr(0, lineEnd + 1);
  for (int copy = 0; copy < times; ++copy) {
    CsvReader csv(file.name, file.text);
    const int id = csv.Column(column);
    while (csv.Next()) {
      for (std::size_t i = 0; i < csv.FieldCount(); ++i) {
        out << (i == 0 ? "" : ",") << csv.Field(static_cast<int>(i));
        if (static_cast<int>(i) == id && copy > 0) out << "~" << copy;
      }
      out << '\n';
    }
  }
}

const std::string& LargeFeed() {
  static TempDir directory;
  static const std::string path = [] {
    const FeedFiles feed = ReadFeedFiles(kFeeds + "nyc_subway_gtfs.zip");
    for (const auto& [name, file] : feed.files) {
      const std::string target = directory.File(name);
      if (name == "trips.txt" || name == "stop_times.txt") {
        WriteRepeated(file, "trip_id", 8, target);
      } else {
        std::ofstream(target, std::ios::binary) << file.text;
      }
    }
    return directory.path();
  }();
  return path;
}

std::string FeedPath(const char* zip) {
  return std::string(zip) == "x8" ? LargeFeed() : kFeeds + zip;
}

// The feed's bytes read once (unzipped and decoded): what the whole import is measured against.
void ReadBench(benchmark::State& state, const char* zip) {
  const std::string path = FeedPath(zip);
  for (auto _ : state) {
    FeedFiles files = ReadFeedFiles(path);
    benchmark::DoNotOptimize(files);
  }
}

// The tables from the text already read: the loader's share of the import.
void LoadBench(benchmark::State& state, const char* zip) {
  const FeedFiles files = ReadFeedFiles(FeedPath(zip));
  for (auto _ : state) {
    Feed feed = LoadFeed(files);
    benchmark::DoNotOptimize(feed);
  }
}

void ImportBench(benchmark::State& state, const char* zip) {
  const std::string path = FeedPath(zip);
  for (auto _ : state) {
    const Feed feed = LoadFeed(ReadFeedFiles(path));
    ImportedCity city = ImportCity(feed, {});
    benchmark::DoNotOptimize(city);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Each feed's read, load and whole import one after the other, so that their ratio is taken
// on one machine at one time.
#define QV_FEED_BENCHES(name, zip)                                        \
  BENCHMARK_CAPTURE(ReadBench, name, zip)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(LoadBench, name, zip)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(ImportBench, name, zip)->Unit(benchmark::kMillisecond)

QV_FEED_BENCHES(nyc_subway, "nyc_subway_gtfs.zip");
QV_FEED_BENCHES(nyc_subway_x8, "x8");
QV_FEED_BENCHES(cairns, "cairns_gtfs.zip");
QV_FEED_BENCHES(caltrain, "caltrain-2017-07-24.zip");
QV_FEED_BENCHES(norway_nord, "region-nord-v2.zip");
QV_FEED_BENCHES(sample, "sample-gtfs-feed.zip");

}  // namespace
}  // namespace qv::gtfs
