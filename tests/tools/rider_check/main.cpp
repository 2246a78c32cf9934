// rider_check FEED SOURCE DATA [--system S]: every pair of stop names of a city imported
// from FEED (SOURCE: what `qvcity import-gtfs` wrote, stops.csv and routes.csv included;
// DATA: the directory of the compiled city) asked in every setting that applies and judged
// against the feed. Prints the summary and the first problems; status 0 when the city meets
// the goal, 1 when it does not, 2 when it cannot be checked. A source without stops.csv (an
// older import) is mapped by names, roughly.

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "city_asker.h"
#include "city_mapping.h"
#include "feed_reference.h"
#include "name_mapping.h"
#include "pair_check.h"

int main(int argc, char** argv) {
  CLI::App app{"Judges every trip of a city imported from a GTFS feed against the feed"};
  std::string feed;
  std::string source;
  qv::rider::PairCheckOptions options;
  std::string system = "1";
  app.add_option("FEED", feed, "the feed (zip or directory)")->required();
  app.add_option("SOURCE", source, "the city's source directory, with stops.csv and routes.csv")
      ->required();
  app.add_option("DATA", options.dataDirectory, "the directory of the compiled city")->required();
  app.add_option("--system", system, "boston or 1 to 3 (default 1)");
  app.add_option("--threads", options.threads, "threads asking the city (default 4)");
  app.add_option("--most-asks", options.mostAsks,
                 "above this many asks, each pair in one setting, in turn (default: no limit)");
  app.add_option("--examples", options.examples, "problems of each kind listed (default 3)");
  std::string verdicts;
  app.add_option("--verdicts", verdicts, "a file to write every ask's verdict to, one a line");
  CLI11_PARSE(app, argc, argv);
  options.keepVerdicts = !verdicts.empty();

  const std::optional<qv::SystemSlot> slot = qv::SystemSlot::FromOption(system);
  if (!slot) {
    std::cerr << "rider_check: no system " << system << '\n';
    return 2;
  }
  options.system = *slot;
  try {
    const qv::rider::FeedReference reference = qv::rider::LoadReference(feed);
    qv::rider::CityMapping mapping = qv::rider::ReadCityMapping(source, reference);
    for (const std::string& problem : mapping.problems)
      std::cerr << "rider_check: " << problem << '\n';
    if (mapping.stations.empty() && !std::filesystem::exists(source + "/" + qv::rider::kStopsCsv)) {
      std::cerr << "rider_check: names matched by the import's name rules instead\n";
      qv::rider::CityAsker city(options.dataDirectory, options.system, std::cerr);
      if (!city.Load()) return 2;
      mapping = qv::rider::MappingByNames(reference, city.city());
    }
    if (mapping.stations.empty()) return 2;
    const qv::rider::PairCheckSummary summary =
        qv::rider::CheckAllPairs(reference, mapping, options, std::cerr);
    if (!summary.loaded) return 2;
    if (!verdicts.empty()) {
      std::ofstream file(verdicts);
      for (const std::string& line : summary.verdicts) file << line << '\n';
    }
    qv::rider::PrintSummaryHeader(std::cout);
    qv::rider::PrintSummaryRow(std::cout, feed, summary);
    qv::rider::PrintWrong(std::cout, summary);
    qv::rider::PrintNotFound(std::cout, summary);
    return qv::rider::MeetsGoal(summary) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "rider_check: " << error.what() << '\n';
    return 2;
  }
}
