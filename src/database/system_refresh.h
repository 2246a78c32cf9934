#pragma once
// The refresh of the built-in city: its eight working files (".tr1") become copies of the
// pristine files (".trn") again.

#include <string_view>

#include "database/database_messages.h"
#include "platform/file_system.h"

namespace qv {

// What a copy of one file came to: 0 copied, kSameFile when both names reach one file
// (nothing is touched), otherwise the DOS code of the failure.
inline constexpr int kSameFile = -1;

// Replaces the destination atomically with the source's bytes; on any failure the
// destination is left as it was.
int CopyFile(FileSystem& files, std::string_view source, std::string_view destination);

// Copies every ".trn" file over its ".tr1" file, in the order alice, ralph, general,
// subway, direct, norton, three, cramdon. The first copy that fails stops the refresh:
// "refresh failed: no drv file" for a missing pristine file, "Out of disk space" and the
// end of the program for a full disk, "refresh failed: " and the file's name otherwise.
// "MBTA data refreshed" after the last. Returns true when all were copied.
bool RefreshBuiltInCity(FileSystem& files, DatabaseMessages& messages);

}  // namespace qv
