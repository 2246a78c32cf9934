#pragma once
// The non-core stop names ("cramdon") and the lookups of the route-stop table by name.

#include <string>
#include <string_view>

#include "database/city_model.h"
#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// The name file holds at most this many records: a StopRef's index is 16 bits.
inline constexpr int kMaxOtherStopNames = 32767;

// Reads the whole name file into model.otherStopNames. A final record cut short is read as
// if it ended in zero bytes (returns true: the file is damaged); a file that cannot be read
// leaves the names that were read and its code in fileCode.
bool LoadOtherStopNames(CityModel& model, const FileSystem& files, const std::string& fileName);
// The same from what a read of the file gave (at most kOtherStopNamesBytes).
bool DecodeOtherStopNames(CityModel& model, const std::string& fileName, ReadResult read);
inline constexpr std::size_t kOtherStopNamesBytes =
    static_cast<std::size_t>(kMaxOtherStopNames) * StopName::kBytes;

struct StopRun {
  int index = 0;  // the first record of the matching run (the last probe when not found)
  bool found = false;
};

// Binary search of the route-stop table (in stop-name order) for name, cut to 30
// characters; with exact false a stop whose name begins with name matches. When a probe
// needs a non-core name the name file could not give, the error is reported and the
// program stops.
StopRun FindStopRun(const CityModel& model, std::string_view name, bool exact,
                    DatabaseMessages& messages);

// Where a name lives now: the first core stop of that name on a line other than skipLine,
// else its record in the name file, appended when missing (a file error is a run-time stop).
StopRef ResolveStopRef(CityModel& model, FileSystem& files, std::string_view name, int skipLine);

}  // namespace qv
