#pragma once
// Loading one system from its eight data files. The load starts from empty tables, so
// nothing of the previous system survives. No file is trusted: what a damaged file would
// make unsafe is repaired in memory and the damaged files are named in one message at the
// end. Every message is shown as it arises and is also part of the report.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// What one load found.
struct LoadReport {
  // The messages of files that could not be read ("problem reading general", "Subway not
  // found", ...), in the order they were shown. What is left of the system may answer
  // wrongly.
  std::vector<std::string> unreadable;
  // Files that were damaged and have been repaired in memory; the system answers.
  std::vector<std::string> damagedFiles;
  // The core has a name, lines, stops and its stop names: it can be searched.
  bool coreUsable = false;

  bool allRead() const { return unreadable.empty(); }
};

// Loads the system of `extension` (".tr1" to ".tr4", or ".trn" for the pristine copies)
// into model; an interrupted set of files (platform/file_set.h) is completed first, and
// no set lands while the eight files are read (all of them, before anything is decoded or
// shown). betweenHalves runs after "general", "three", "direct",
// "norton" and "subway" and before "ralph", "alice" and "cramdon": the full screen shows its
// palette, title and loading banner there.
LoadReport LoadSystemFiles(CityModel& model, const FileSystem& files, std::string_view extension,
                           DatabaseMessages& messages,
                           const std::function<void()>& betweenHalves = {});

// The one message that names the damaged files, at most 28 characters.
std::string DamageMessage(const std::vector<std::string>& damagedFiles);

}  // namespace qv
