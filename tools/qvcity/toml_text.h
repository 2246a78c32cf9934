#pragma once
// Writing TOML by hand, so that a dumped city reads like the sources people write: keys in
// the order of the schema, one stop to a line.

#include <string>
#include <string_view>
#include <vector>

namespace qv::city {

// A TOML basic string of stored bytes (code page 437 to UTF-8, control bytes escaped).
std::string TomlString(std::string_view stored);

// `key = value` and a line end.
std::string TomlLine(std::string_view key, std::string_view value);

std::string TomlBool(bool value);

// An array of strings, as many to a line as fit in 100 columns.
std::string TomlStringArray(const std::vector<std::string>& stored);

}  // namespace qv::city
