#pragma once
// What the checks of one system share. Private to the checker.

#include <string>
#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv::city {

// The system decoded as the files hold it, then bounded so that reading it stays in range.
struct CheckedSystem {
  GeneralSetup rawGeneral;  // as the file holds it; model.general is it within its limits
  CityModel model;
  std::string extension;
  bool hasGeneral = false;
  bool hasDirect = false;
  bool hasTransfers = false;  // "three" present with its full size
  int aliasRecords = 0;       // records in "norton", the list's end aside
  FileSystem* files = nullptr;
};

class Problems {
 public:
  explicit Problems(std::string extension) : extension_(std::move(extension)) {}

  // "ralph.tr1 record 17: what"; record 0 leaves the record out.
  void Add(std::string_view base, int record, std::string what);
  // "general.tr1 line 3: what", for the parts of a record that belong to a core line.
  void AddForLine(std::string_view base, int line, std::string what);
  const std::vector<std::string>& all() const { return lines_; }

 private:
  std::string extension_;
  std::vector<std::string> lines_;
};

// Names are stored trimmed and in lower case; the reason a name is not, or empty.
std::string NameFault(std::string_view name);

// Decodes the eight files into system (sizes and undecodable fields reported).
void ReadCheckedSystem(FileSystem& directory, CheckedSystem& system, Problems& problems);

void CheckGeneral(CheckedSystem& system, Problems& problems);
void CheckLines(CheckedSystem& system, Problems& problems);
void CheckRouteStops(CheckedSystem& system, Problems& problems);
void CheckRoutesAndNames(CheckedSystem& system, Problems& problems);

}  // namespace qv::city
