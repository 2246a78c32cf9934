/*
 * Turns values into TOML text. Strings pass through SourceText before they are escaped, and the
 * array writer quotes its names with the same function, so single and listed names come out alike.
 */
#include "toml_text.h"

#include <cstdio>

#include "text_bytes.h"

namespace qv::city {

namespace {

// Arrays of names wrap at the column limit of the sources.
constexpr std::size_t kArrayWidth = 100;

}  // namespace

std::string TomlString(std::string_view stored) {
  std::string out = "\"";
  for (char c : SourceText(stored)) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control byte
    // below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string TomlLine(std::string_view key, std::string_view value) {
  return std::string(key) + " = " + std::string(value) + "\n";
}

std::string TomlBool(bool value) {
  return value ? "true" : "false";
}

std::string TomlStringArray(const std::vector<std::string>& stored) {
  if (stored.empty()) return "[]";
  std::string out = "[";
  std::size_t column = kArrayWidth;  // a new line before the first name
  for (const std::string& name : stored) {
    const std::string item = TomlString(name) + ",";
    // An item such as "Boston", takes 9 characters and a space: nine of them bring the column from
    // 1 to 91, and a tenth would make 101, so it wraps.
    if (column + 1 + item.size() > kArrayWidth) {
      out += "\n ";
      column = 1;
    }
    out += " " + item;
    column += 1 + item.size();
  }
  return out + "\n]";
}

}  // namespace qv::city
