#pragma once
// Reading the screen cells in tests: text of a row or rectangle, attributes, and a fixture
// with a scripted platform and a toolkit state in a fresh directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/screen_cells.h"
#include "platform/scripted_platform.h"
#include "support/temp_dir.h"
#include "ui/ui.h"

namespace qv {

// `length` characters from (column, row), absolute and 1-based.
std::string ScreenText(const ScreenCells& cells, int column, int row, int length);
std::string RowText(const ScreenCells& cells, int row);
// The rows of the rectangle, each followed by '\n'.
std::string RectText(const ScreenCells& cells, int left, int top, int right, int bottom);

std::uint8_t AttrAt(const ScreenCells& cells, int column, int row);
// The cells of the rectangle whose attribute is not `attribute`, as "(c,r)=0xNN ..."; empty
// when every cell has it.
std::string CellsNotInAttr(const ScreenCells& cells, int left, int top, int right, int bottom,
                           std::uint8_t attribute);

// Every cell different: characters and attributes run through all byte values, so a cell
// put back in the wrong place or a lost attribute shows.
void FillWithPattern(ScreenCells& cells);

class UiTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPlatform platform{dir.path()};
  Ui ui{platform};
};

}  // namespace qv
