#pragma once
// Small cities built in code for the tests:
//
//   CityModel city = CityBuilder()
//                        .Line("red", {"a", "b", "c"})
//                        .Route("77", {{"x", 0}, {"a", 3}, {"y", 9}})
//                        .Build();
//
// Lines are numbered in the order they are added. A route stop whose name is a core stop
// points at the first core stop of that name; any other name gets a record of the non-core
// name file, in the order names first appear. The tables come out as the manager saves
// them: route stops in stop-name order with their rings and terminal markers, routes and
// aliases sorted, and the values a load derives.

#include <string>
#include <vector>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv {

struct StopAtPlace {
  std::string name;
  int place = 0;
};

class CityBuilder {
 public:
  // "Test City" with core "Subway" and other system "Bus", its general setup locked.
  CityBuilder();

  CityBuilder& Line(std::string_view title, const std::vector<std::string>& stops);
  CityBuilder& Route(std::string_view text, const std::vector<StopAtPlace>& stops,
                     std::int16_t dayCode = kDayAndNight, std::int16_t weekendCode = kEveryDay);
  CityBuilder& AliasFor(std::string_view aliasName, std::string_view stopName);
  CityBuilder& NearPair(std::string_view first, std::string_view near);
  CityBuilder& NoTurn(std::string_view stop);
  // Express trains stop at these stops of the line. Pre: the line was added.
  CityBuilder& Express(int line, const std::vector<int>& stops);

  // Everything else (names, switches, letters) is set here directly.
  GeneralSetup& general() { return general_; }

  // The model as a load of the extension's files gives it.
  CityModel Build(const std::string& extension = ".tr1") const;
  // The system's data files, as the manager leaves them (no empty route, alias or name file).
  void WriteFiles(FileSystem& files, const std::string& extension = ".tr1") const;

 private:
  struct PlannedRoute {
    std::string text;
    std::vector<StopAtPlace> stops;
    std::int16_t dayCode;
    std::int16_t weekendCode;
  };

  GeneralSetup general_;
  std::vector<std::vector<std::string>> lines_;
  std::vector<std::vector<int>> express_;
  std::vector<PlannedRoute> routes_;
  std::vector<std::pair<std::string, std::string>> aliases_;
};

// Writes a model's tables as the data files of the extension: "general", "subway" and
// "direct" always; "three", "norton", "ralph", "alice" and "cramdon" when they hold anything.
void WriteCityFiles(const CityModel& model, FileSystem& files, const std::string& extension);

}  // namespace qv
