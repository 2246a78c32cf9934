/*
 * Reads the operator's TOML rules file into an ImportRules and answers whether a list of names
 * means a given route. ReadImportRules goes in a fixed order: read within a size limit, check the
 * bounds, parse, reject unknown keys, then convert each value. Any fault found on the way ends the
 * reading with an ImportError that gives the path and, once there is text to point into, the line.
 * No partly filled rules are ever returned.
 */
#include "import_rules.h"

#include <toml++/toml.h>

#include <algorithm>
#include <set>

#include "import_error.h"
#include "input_file.h"
#include "toml_guard.h"

namespace qv::gtfs {

namespace {

// Marked noreturn because callers go on to use the pointer or value they have just tested, with no
// return of their own.
[[noreturn]] void Fail(const std::string& path, const toml::node& node, const std::string& what) {
  throw ImportError(path + ":" + std::to_string(node.source().begin.line) + ": " + what);
}

template <typename Value>
std::vector<Value> ArrayOf(const std::string& path, const toml::table& root, const char* key) {
  std::vector<Value> values;
  const toml::node* node = root.get(key);
  // An absent key is no fault and gives an empty list.
  if (!node) return values;
  const toml::array* array = node->as_array();
  if (!array) Fail(path, *node, std::string("\"") + key + "\" must be an array");
  for (const toml::node& item : *array) {
    const auto value = item.value<Value>();
    // An int the file writes too large for the type yields no value and fails here too. The error
    // points at the item itself, which helps in an array spread over several lines.
    if (!value || (std::is_same_v<Value, std::string> && !item.is_string())) {
      Fail(path, item, std::string("\"") + key + "\" holds a value of the wrong kind");
    }
    values.push_back(*value);
  }
  return values;
}

// Works like ArrayOf for tables: an absent one is empty, and a value that is not a string stops
// the import at its own line.
std::map<std::string, std::string> TextTable(const std::string& path, const toml::table& root,
                                             const char* key) {
  std::map<std::string, std::string> texts;
  const toml::node* node = root.get(key);
  if (!node) return texts;
  const toml::table* table = node->as_table();
  if (!table) Fail(path, *node, std::string("[") + key + "] must be a table");
  for (const auto& [name, value] : *table) {
    if (!value.is_string()) Fail(path, value, std::string("[") + key + "] values must be texts");
    texts[std::string(name.str())] = *value.value<std::string>();
  }
  return texts;
}

}  // namespace

// Compares whole names, case included, with the id or the short name. An empty entry in the list
// must not match every route that lacks a short name, hence the test for empty. A short name
// shared by several routes matches them all.
bool NamedBy(const Route& route, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return name == route.id || (!route.shortName.empty() && name == route.shortName);
  });
}

ImportRules ReadImportRules(const std::string& path) {
  // A rules file is a page or two of text.
  constexpr std::size_t kMaxRulesBytes = std::size_t{1} << 20;
  const city::InputText input = city::ReadInputFile(path, kMaxRulesBytes);
  if (!input.ok()) throw ImportError(path + " " + input.problem);
  // Has to come before the parse, so that a text outside the bounds never reaches the parser.
  if (const auto problem = city::CheckTomlBounds(input.text)) {
    throw ImportError(path + ":" + std::to_string(problem->line) + ": " + problem->message);
  }
  toml::table root;
  try {
    root = toml::parse(input.text, path);
  } catch (const toml::parse_error& error) {
    throw ImportError(path + ":" + std::to_string(error.source().begin.line) + ": " +
                      std::string(error.description()));
  }
  // Each key read below must also be listed here, or a file that uses it is refused. A misspelt
  // key such as "drop_route" thus stops the import instead of being silently ignored.
  static const std::set<std::string> kKeys = {"core_types",  "prefer_core",  "keep_routes",
                                              "drop_routes", "keep_one_way", "keep_periods",
                                              "strip",       "rename",       "translate"};
  for (const auto& [key, value] : root) {
    if (!kKeys.contains(std::string(key.str()))) {
      Fail(path, value, "unknown key \"" + std::string(key.str()) + "\"");
    }
  }
  ImportRules rules;
  // Read only when present, so that leaving the key out keeps the default of ImportRules, while an
  // empty array replaces it with no types.
  if (root.contains("core_types")) rules.coreTypes = ArrayOf<int>(path, root, "core_types");
  rules.preferCore = ArrayOf<std::string>(path, root, "prefer_core");
  rules.keepRoutes = ArrayOf<std::string>(path, root, "keep_routes");
  rules.dropRoutes = ArrayOf<std::string>(path, root, "drop_routes");
  rules.keepOneWay = ArrayOf<std::string>(path, root, "keep_one_way");
  rules.keepPeriods = ArrayOf<std::string>(path, root, "keep_periods");
  rules.stripPatterns = ArrayOf<std::string>(path, root, "strip");
  for (const std::string& pattern : rules.stripPatterns) {
    try {
      // Compiled here, so a bad pattern fails while the rules are read. The compiled patterns keep
      // the order of stripPatterns.
      rules.names.strip.emplace_back(pattern);
    } catch (const PatternError& error) {
      // The line given is that of the whole "strip" value, so the message quotes the pattern to
      // tell which one is meant.
      Fail(path, *root.get("strip"),
           "\"" + pattern +
               "\" is no pattern the importer accepts (RE2 syntax: no "
               "back-references or look-around): " +
               error.what());
    }
  }
  rules.names.rename = TextTable(path, root, "rename");
  rules.names.translate = TextTable(path, root, "translate");
  return rules;
}

}  // namespace qv::gtfs
