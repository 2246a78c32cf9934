#pragma once
// Reading one TOML table of a city source: typed getters that report a wrong type, a value
// out of its range or a text too long for its field, with the line, and a final check that
// names every key no getter asked for.

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "city_source.h"
#include "source_errors.h"

namespace qv::city {

int LineOf(const toml::node& node);

// A stop name as the program stores it: blanks trimmed and A-Z lowered, as typed entries
// are; then at most 30 characters and no apostrophe (a traveller's typed name loses its
// apostrophe, so such a stop could never be found). Empty and errors reported when it
// breaks a rule. `what` names the value in messages ("stop", "alias name").
std::string StopNameOf(const toml::node& node, std::string_view what, std::string_view file,
                       SourceErrors& errors);

class FieldReader {
 public:
  // `where` names the table in messages: "[system]", "[[line]]".
  FieldReader(const toml::table& table, std::string_view file, std::string_view where,
              SourceErrors& errors);

  int line() const { return LineOf(table_); }
  SourceErrors& errors() const { return errors_; }
  bool Has(std::string_view key) const { return table_.contains(key); }

  // A text stored as typed, at most maxBytes bytes.
  std::string Text(std::string_view key, std::size_t maxBytes, std::string_view fallback = {});
  std::string StopName(std::string_view key, bool required);
  int Integer(std::string_view key, int min, int max, int fallback);
  std::optional<int> OptionalInteger(std::string_view key, int min, int max);
  bool Flag(std::string_view key, bool fallback);
  // Hex digits of at most maxBytes bytes.
  Bytes Hex(std::string_view key, std::size_t maxBytes);
  // nullptr when the key is missing (or, reported, not of that kind).
  const toml::array* Array(std::string_view key);
  const toml::table* Table(std::string_view key);
  const toml::node* Node(std::string_view key);

  void RejectUnknownKeys();

 private:
  const toml::node* Get(std::string_view key, toml::node_type type, std::string_view kind);
  void Fail(const toml::node& node, std::string message) const;

  const toml::table& table_;
  std::string file_;
  std::string where_;
  SourceErrors& errors_;
  std::set<std::string, std::less<>> asked_;
};

// Reads a text node into stored bytes: at most maxBytes, every character with a byte.
std::optional<std::string> StoredTextOf(const toml::node& node, std::string_view what,
                                        std::size_t maxBytes, std::string_view file,
                                        SourceErrors& errors);

}  // namespace qv::city
