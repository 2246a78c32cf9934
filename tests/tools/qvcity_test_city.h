#pragma once
// A small city for the qvcity tests: its four source files, and the helpers that write a
// source, run the qvcity binary and load a compiled system.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "city_builder.h"
#include "console_messages.h"
#include "database/city_model.h"
#include "source_reader.h"
#include "system_images.h"

namespace qv::city {

// Two core lines that share "central"; three routes whose text order ("10", "9", "R1") is
// not their order here; a limited range; two aliases out of name order.
inline const std::map<std::string, std::string> kSmallCity = {{"general.toml", R"(no_turn = ["kent"]

[system]
name = "Testville"
core_name = "Metro"
other_name = "Bus"
special_name = "Rail"
special_letter = "R"
lock_state = 2
special_route_colour = 13

[[near]]
first = "alpha"
second = "kent"
)"},
                                                              {"core.toml", R"([[line]]
title = "North South"
short_title = "NS"
colour = 12
stops = ["alpha", "central", "omega"]
express = ["alpha", "omega"]
[[line.car_sign]]
from = "omega"
to = "alpha"
title = "Alpha"
[[line.car_sign]]
from = "alpha"
to = "central"
title = "Central"

[[line]]
title = "East West"
short_title = "EW"
colour = 9
stops = ["kent", "central", "west end"]
express = []
)"},
                                                              {"routes.toml", R"([[route]]
route = "9"
name = "Mill Road - Zoo"
stops = [
  { stop = "mill road", place = 1 },
  { stop = "central", place = 4 },
  { stop = "zoo", place = 7 },
]

[[route]]
route = "10"
day_only = true
stops = [
  { stop = "zoo", place = 0 },
  { stop = "mill road", place = 2 },
  { stop = "west end", place = 5, in_range = true },
  { stop = "kent", place = 6, in_range = true },
]

[[route]]
route = "R1"
weekday_only = true
stops = [{ stop = "central", place = 1 }]
)"},
                                                              {"aliases.toml", R"([[alias]]
name = "zz"
stop = "zoo"

[[alias]]
name = "cc"
stop = "central"
)"}};

inline void WriteSource(const std::string& directory,
                        const std::map<std::string, std::string>& files) {
  std::filesystem::create_directories(directory);
  for (const auto& [name, text] : files) {
    std::ofstream(std::filesystem::path(directory) / name, std::ios::binary) << text;
  }
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs the qvcity binary of the build with the arguments (already quoted where needed).
inline RunResult RunQvcity(const std::string& arguments) {
  RunResult result;
  const std::string command = std::string(QVCITY_PATH) + " " + arguments + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
    result.output.append(buffer, n);
  }
  const int status = pclose(pipe.release());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The model the compiler builds from a source directory; the test fails on any error.
inline void BuildFromSource(const std::string& directory, CityModel& model) {
  SourceErrors errors;
  const CitySource source = ReadCitySource(directory, errors);
  std::ostringstream messages;
  ConsoleMessages console(messages);
  ASSERT_TRUE(errors.empty() && BuildCityModel(source, model, errors, console))
      << (errors.empty() ? messages.str() : FormatError(errors.all().front(), directory));
}

// The system as the program loads it; the test fails when the load reports anything.
inline void LoadCompiled(const std::string& directory, const std::string& extension,
                         CityModel& model) {
  std::ostringstream messages;
  ConsoleMessages console(messages);
  LoadSystemModel(FileSystem(directory), extension, model, console);
  EXPECT_EQ(messages.str(), "");
}

// The eight files of a system, by name.
inline std::map<std::string, std::string> SystemFiles(const std::string& directory,
                                                      const std::string& extension) {
  std::map<std::string, std::string> files;
  for (std::string_view base : kDataFileBases) {
    const std::string name = std::string(base) + extension;
    files[name] = ReadText(directory + "/" + name);
  }
  return files;
}

// The content a source stands for: the compiler orders routes by text, aliases by name and
// each line's ranges by length, and route names are notes only.
inline CitySource Canonical(CitySource city) {
  std::stable_sort(city.routes.begin(), city.routes.end(),
                   [](const RouteSource& a, const RouteSource& b) { return a.route < b.route; });
  for (RouteSource& route : city.routes) route.name.clear();
  std::stable_sort(city.aliases.begin(), city.aliases.end(),
                   [](const AliasSource& a, const AliasSource& b) { return a.name < b.name; });
  for (CoreLineSource& line : city.lines) {
    for (auto* ranges : {&line.carSigns, &line.carDirections}) {
      auto index = [&](const RangeEnd& end) {
        const auto at = std::find(line.stops.begin(), line.stops.end(), NamedStop{end.name});
        return end.name.empty() ? end.index : static_cast<int>(at - line.stops.begin()) + 1;
      };
      std::stable_sort(ranges->begin(), ranges->end(), [&](const StopRange& a, const StopRange& b) {
        return std::abs(index(a.from) - index(a.to)) < std::abs(index(b.from) - index(b.to));
      });
    }
  }
  return city;
}

inline CitySource ReadSource(const std::string& directory) {
  SourceErrors errors;
  CitySource city = ReadCitySource(directory, errors);
  EXPECT_TRUE(errors.empty()) << FormatError(errors.all().front(), directory);
  return city;
}

}  // namespace qv::city
