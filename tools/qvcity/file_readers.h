#pragma once
// The reader of each source file, given its parsed root table. Private to the source reader.

#include <toml++/toml.h>

#include "city_source.h"
#include "source_errors.h"

namespace qv::city {

void ReadGeneralToml(const toml::table& root, GeneralSource& general, SourceErrors& errors);
void ReadCoreToml(const toml::table& root, std::vector<CoreLineSource>& lines,
                  SourceErrors& errors);
void ReadRoutesToml(const toml::table& root, CitySource& city, SourceErrors& errors);
void ReadAliasesToml(const toml::table& root, std::vector<AliasSource>& aliases,
                     SourceErrors& errors);

// Each table of an array of tables ("[[line]]"); a value that is not a table is reported.
template <typename Visit>
void ForEachTable(const toml::array* array, std::string_view file, std::string_view what,
                  SourceErrors& errors, Visit visit) {
  if (!array) return;
  for (const toml::node& node : *array) {
    if (const toml::table* table = node.as_table()) {
      visit(*table);
    } else {
      errors.Add(file, static_cast<int>(node.source().begin.line),
                 std::string(what) + " must be a table");
    }
  }
}

// "an 11th", "a 34th": the ordinal of the item that breaks a limit.
std::string Ordinal(int n);

}  // namespace qv::city
