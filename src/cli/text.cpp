/*
 * Turns screen cells into trimmed directions rows, and code page 437 bytes into UTF-8 one
 * character at a time.
 */
#include "cli/text.h"

#include <algorithm>
#include <cstdint>

#include "platform/terminal/cp437.h"
#include "shell/printout.h"

namespace qv {

namespace {

void TrimTrailingBlanks(std::string& row) {
  // In a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
  row.erase(row.find_last_not_of(' ') + 1);
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    // Code page 437 has nothing beyond the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    // Six bits go into each following byte: 0x2500 becomes E2 94 80.
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

std::vector<std::string> DirectionsText(const ScreenCells& cells) {
  std::vector<std::string> rows = PrintoutRows(cells);
  for (std::string& row : rows) TrimTrailingBlanks(row);
  const auto holdsText = [](const std::string& row) { return !row.empty(); };
  const auto first = std::find_if(rows.begin(), rows.end(), holdsText);
  // base() is one past the last row with text. With no text at all, first is the end and last the
  // beginning, which the next test catches.
  const auto last = std::find_if(rows.rbegin(), rows.rend(), holdsText).base();
  if (first >= last) return {};
  return {first, last};
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace qv
