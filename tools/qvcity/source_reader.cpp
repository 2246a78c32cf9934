/*
 * Loads the four TOML files of a city source into one CitySource. Each file is read under a size
 * limit, checked by the guard, parsed, and then handed to the reader for its kind. All steps add
 * to one shared SourceErrors, and a file that fails does not stop the others, so one run can show
 * the problems of all four. The returned city may be partly filled, so errors must be empty before
 * it is relied on.
 */
#include "source_reader.h"

#include <filesystem>
#include <optional>

#include "database/records.h"
#include "file_readers.h"
#include "input_file.h"
#include "toml_fields.h"
#include "toml_guard.h"

namespace qv::city {

namespace {

// A city at every limit of the files is well under a megabyte of text.
constexpr std::size_t kMaxSourceFileBytes = std::size_t{16} << 20;

// Returns nullopt after adding exactly one error, so the caller only has to skip the file. Errors
// carry the bare file name; the full path serves for opening the file and as the parser's source
// name.
std::optional<toml::table> ParseFile(const std::string& directory, const char* name,
                                     SourceErrors& errors) {
  const std::filesystem::path path = std::filesystem::path(directory) / name;
  const InputText input = ReadInputFile(path.string(), kMaxSourceFileBytes);
  if (!input.ok()) {
    errors.Add(name, 0,
               input.problem +
                   " (a city source holds general.toml, core.toml, routes.toml and "
                   "aliases.toml)");
    return std::nullopt;
  }
  // Must stay ahead of toml::parse: text that breaks these bounds never reaches the parser.
  if (const std::optional<TomlGuardProblem> problem = CheckTomlBounds(input.text)) {
    errors.Add(name, problem->line, problem->message);
    return std::nullopt;
  }
  try {
    // The parser throws at the first syntax error, so a file shows one such error at a time, and
    // the catch keeps the exception from ending the reading of the other files.
    return toml::parse(input.text, path.string());
  } catch (const toml::parse_error& error) {
    errors.Add(name, static_cast<int>(error.source().begin.line), std::string(error.description()));
    return std::nullopt;
  }
}

}  // namespace

// Gives the number with its article. The last two digits are tested before the last one, so 11 to
// 13 keep "th": 21 gives "a 21st", 112 gives "a 112th", 11 gives "an 11th" and 81 gives "an 81st".
std::string Ordinal(int n) {
  const int lastTwo = n % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  }
  const std::string number = std::to_string(n);
  // Said "eight...", "eleven", "eighteen": the limits here never reach eleven thousand.
  const bool vowelSound = number.front() == '8' || number == "11" || number == "18";
  return std::string(vowelSound ? "an " : "a ") + number + suffix;
}

void ReadAliasesToml(const toml::table& root, std::vector<AliasSource>& aliases,
                     SourceErrors& errors) {
  FieldReader file(root, kAliasesToml, "aliases.toml", errors);
  ForEachTable(
      file.Array("alias"), kAliasesToml, "[[alias]]", errors, [&](const toml::table& table) {
        FieldReader fields(table, kAliasesToml, "[[alias]]", errors);
        // Braces evaluate their items from left to right, so an error in "name" is listed before
        // one in "stop".
        AliasSource alias{fields.StopName("name", true), fields.StopName("stop", true),
                          fields.line()};
        fields.RejectUnknownKeys();
        if (static_cast<int>(aliases.size()) == kMaxAliases) {
          errors.Add(kAliasesToml, fields.line(),
                     Ordinal(kMaxAliases + 1) + " alias: at most " + std::to_string(kMaxAliases));
        }
        aliases.push_back(std::move(alias));
      });
  file.RejectUnknownKeys();
}

CitySource ReadCitySource(const std::string& directory, SourceErrors& errors) {
  CitySource city;
  if (auto root = ParseFile(directory, kGeneralToml, errors)) {
    ReadGeneralToml(*root, city.general, errors);
  }
  if (auto root = ParseFile(directory, kCoreToml, errors)) ReadCoreToml(*root, city.lines, errors);
  // Takes the whole city, unlike the other readers, because routes.toml fills both the routes and
  // the other stop names.
  if (auto root = ParseFile(directory, kRoutesToml, errors)) ReadRoutesToml(*root, city, errors);
  if (auto root = ParseFile(directory, kAliasesToml, errors)) {
    ReadAliasesToml(*root, city.aliases, errors);
  }
  return city;
}

}  // namespace qv::city
