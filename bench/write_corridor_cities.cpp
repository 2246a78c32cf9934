// Writes each corridor city of the benchmarks (support/bench_cities.h) as the data files of
// user system 1 in a directory of its own, for timing whole `qvdir --route` processes on
// them (bench/corridor_processes):
//
//   write_corridor_cities DIR   ->   DIR/corridors-8, DIR/linked-8, ... DIR/hub-44

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/file_system.h"
#include "support/bench_cities.h"

int main(int argc, char** argv) {
  using namespace qv;
  if (argc != 2) {
    std::cerr << "usage: write_corridor_cities DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  auto write = [&](const std::string& name, int routes, const CityBuilder& city) {
    const std::filesystem::path dir = root / (name + "-" + std::to_string(routes));
    std::filesystem::create_directories(dir);
    FileSystem files(dir.string());
    city.WriteFiles(files, ".tr2");
    std::cout << dir.string() << "\n";
  };
  for (int routes : {8, 16, 24, kMostRoutesPerCorridor}) {
    write("corridors", routes, SharedCorridors(routes, false));
    write("linked", routes, SharedCorridors(routes, true));
    write("hub", routes, HubWithCorridorFeeders(routes));
  }
  for (int routes : {8, 16, 24, 44, kMostRoutesOnOneCorridor}) {
    write("one-corridor", routes, OneCorridor(routes));
  }
  return 0;
}
