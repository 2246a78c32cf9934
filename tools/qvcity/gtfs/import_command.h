#pragma once
// qvcity import-gtfs: a feed (a zip or a directory) to a city source directory and its
// IMPORT.txt. The directory is written only when the whole import succeeds.

#include <ostream>
#include <string>

namespace qv::gtfs {

struct ImportOptions {
  std::string feed;
  std::string out;
  std::string rules;           // "" for none
  std::string name;            // "" for the feed's agency
  std::string date;            // "YYYY-MM-DD", or "" for the busiest week
  std::string language;        // names from translations.txt in this language; "" for none
  bool transliterate = false;  // names in other scripts written in Latin letters
};

inline constexpr const char* kImportReportFile = "IMPORT.txt";

// 0 done, 1 a feed that makes no city or a failed write, 2 a bad --date.
int RunImportGtfs(const ImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace qv::gtfs
