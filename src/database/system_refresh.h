#pragma once
// The refresh of the built-in city: its eight working files (".tr1") become copies of the
// pristine files (".trn") again.

#include <string_view>

#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// Copies every ".trn" file over its ".tr1" file, all together or none (platform/file_set.h);
// a ".tr1" name that reaches its ".trn" file itself is left alone. A failure leaves the
// working city as it was: "refresh failed: no drv file" for a missing pristine file, "Out
// of disk space" and the end of the program for a full disk, "refresh failed: " and the
// file's name otherwise. "MBTA data refreshed" after the copy. Returns true when copied.
bool RefreshBuiltInCity(FileSystem& files, DatabaseMessages& messages);

}  // namespace qv
