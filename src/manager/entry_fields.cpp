/*
 * Provides typed entry on one screen row: a coloured blank field is painted, the line editor runs
 * on it, and the result is returned raw or normalised. Separate helpers trim a title or turn
 * digits into a number.
 */
#include "manager/entry_fields.h"

#include <algorithm>

#include "ui/console_helpers.h"
#include "ui/line_editor.h"

namespace qv {

std::string EditField(Ui& ui, int column, int row, int width, std::uint8_t attribute, int limit,
                      std::string text) {
  TextConsole& console = ui.console;
  console.SetWholeScreen();
  console.SetAttribute(attribute);
  WriteAt(console, column, row, std::string(static_cast<std::size_t>(width), ' '));
  console.GotoCell(column, row);
  EditLine(ui, text, static_cast<int>(text.size()), limit, ui.insertMode);
  return text;
}

std::string AskEntry(Ui& ui, int column, int row, int width, std::uint8_t attribute, int limit,
                     std::string text) {
  text = EditField(ui, column, row, width, attribute, limit, std::move(text));
  NormaliseEntry(text);
  return text;
}

std::string TrimmedTitle(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

std::optional<int> NumberOf(const std::string& text) {
  // At most four digits are taken, so std::stoi cannot overflow: "0042" gives 42, while "-5", "12
  // " and "10000" give nothing.
  if (text.empty() || text.size() > 4 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(text);
}

}  // namespace qv
