#pragma once
// Text from the hidden screen for the command line: the directions as the printout gives
// them, and names in the caller's UTF-8 rather than the program's code page 437.

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_cells.h"

namespace qv {

// The printout's rows of the directions area with their trailing blanks trimmed, without
// the empty rows above the first and below the last row that holds text.
std::vector<std::string> DirectionsText(const ScreenCells& cells);

// Code page 437 bytes as UTF-8 (the bytes 0 and 255 as blanks).
std::string Cp437ToUtf8(std::string_view text);

}  // namespace qv
