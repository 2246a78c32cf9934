#pragma once
// The plain-text copy of the directions area that Alt-P prints.

#include <string>
#include <vector>

#include "platform/screen_cells.h"

namespace qv {

// True when rows 1-22, columns 1-62 hold a character from 33 to 126.
bool DirectionsAreaHasText(const ScreenCells& cells);

// Rows 1-23, columns 1-62, characters 32-126 as they are and every other one (frame lines,
// shading, markers) as a blank. Each row keeps its 62 characters.
std::vector<std::string> PrintoutRows(const ScreenCells& cells);

}  // namespace qv
