#pragma once
// The edits of the core lines' tables the manager makes: whole lines added and deleted, and
// stops added, renamed, inserted and deleted on one line. Each keeps the other network's
// references right (core_stop_upkeep.h), empties the ranges of a line whose stops changed
// and keeps the values derived from the general record in step, so that lookups by name
// see the edit at once. Results: true when route stops were re-pointed or renumbered.

#include <string_view>

#include "database/city_model.h"
#include "platform/file_system.h"

namespace qv {

// A new last line with these titles (stored as given), no stops, empty names and cleared
// options; route stops off the core stay above the core lines. Pre: lineCount < 10.
bool AppendCoreLine(CityModel& model, std::string_view longTitle, std::string_view shortTitle);

// Removes the line: its route stops go to where their names live without it, the later
// lines move down one place with everything they own, the vacated last line is cleared. The
// three route colours stay in LineOptions records 1 to 3.
// Pre: 1 <= line <= lineCount.
bool DeleteCoreLine(CityModel& model, FileSystem& files, int line);

// The stop index on the line with exactly this name, 0 when none.
int FindLineStop(const CityModel& model, int line, std::string_view name);

// Pre for the stop edits: the name is not a stop of the line; stop counts and indexes as
// the editor checks them (fewer than 33 stops to add or insert; 1 <= index <= count).
bool AddLineStop(CityModel& model, int line, std::string_view name);
void RenameLineStop(CityModel& model, int line, int index, std::string_view name);
bool InsertLineStop(CityModel& model, int line, int index, std::string_view name);
bool DeleteLineStop(CityModel& model, FileSystem& files, int line, int index);

}  // namespace qv
