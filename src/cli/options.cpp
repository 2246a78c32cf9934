/*
 * Turns the argument list into CommandOptions or a usage error. ParseArguments first looks for
 * help and version; otherwise ReadOptions groups the words by option using the kOptions table, and
 * CheckOptions tests the combinations and values and fills the options. Both report a problem as a
 * bare sentence, the first one found, and an empty string means none. ReportUsageError adds the
 * program name and the synopsis and supplies the exit status.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "cli/status.h"
#include "engine/name_closeness.h"
#include "platform/visible_text.h"

namespace qv {

namespace {

constexpr const char* kVersion = "qvdir 1.11a";

// Written by hand, within 80 columns; the manual page says the same at more length. A usage
// error shows the synopsis alone.
const char* const kSynopsis =
    "Usage: qvdir [mono | color | MONO | /m]\n"
    "       qvdir --route START DEST [--night] [--weekend] [--ignore-core]\n"
    "             [--system S] [--dir PATH] [--format text|json]\n"
    "       qvdir --stops [--system S] [--dir PATH] [--format text|json]\n"
    "       qvdir --serve [--listen ADDRESS:PORT] [--dir PATH]\n"
    "       qvdir --help | --version\n";

const char* const kDescription =
    "\n"
    "Public-transport directions. Without arguments, or with a colour parameter,\n"
    "qvdir runs on the full screen from its program directory: mono or color is\n"
    "stored in cfg.trn, MONO is stored as mono, /m is monochrome for this run only.\n"
    "With the options below it answers one query on the command line.\n"
    "\n"
    "  --route START DEST  the directions from START to DEST, as the printout of the\n"
    "                      directions screen has them\n"
    "  --stops             every stop name, one a line, as stored (in lower case);\n"
    "                      a core stop is followed by a tab and \"core\"\n"
    "  --serve             answer every defined system on the web: a page and a JSON\n"
    "                      API, until SIGINT or SIGTERM\n"
    "  --listen ADDR:PORT  where --serve listens (default: 127.0.0.1:8080)\n"
    "  --night             travel at night: routes that run by day only are left out\n"
    "  --weekend           travel at the weekend: weekday-only routes are left out\n"
    "  --ignore-core       leave the core (subway) lines out of the search\n"
    "  --system S          boston, or user system 1, 2 or 3 (default: the system\n"
    "                      named in cfg.trn)\n"
    "  --dir PATH          the data directory (default: the current one, which the\n"
    "                      installed launcher makes the program directory)\n"
    "  --format text|json  the answer as text (the default) or as JSON\n"
    "  --help              show this text and end\n"
    "  --version           show the version and end\n"
    "\n"
    "A name that matches no stop is named on standard error, with up to three stored\n"
    "names the traveller may have meant.\n"
    "\n"
    "Exit status: 0 a trip was found (or the stops listed), 1 no trip (\"Your Route\n"
    "Not Found\", \"Stops At Same Place\", or a name that matches no stop), 2 a usage\n"
    "error, 3 the system cannot be loaded.\n";

// Puts what the user typed into a message by way of VisibleText, so raw argument bytes are not
// written as they came.
std::string Quoted(std::string_view text) {
  return "\"" + VisibleText(text) + "\"";
}

// The problem comes without program name or newline: "--night needs --route" becomes "qvdir:
// --night needs --route", then the synopsis and the hint.
std::string UsageErrorText(const std::string& problem) {
  return "qvdir: " + problem + "\n" + kSynopsis + "Try \"qvdir --help\" for more.\n";
}

struct OptionSpec {
  std::string_view name;
  int values;                // how many follow it: 0 for a switch
  std::string_view missing;  // the usage error when they do not
};

// The count is written out. With fewer than 12 entries the rest would have empty names, and the
// substr(2) in UnknownOptionProblem would throw on them. A new option also needs its rule in
// CheckOptions and its line in the help text.
constexpr std::array<OptionSpec, 12> kOptions{{
    {"--route", 2, "--route needs START and DEST"},
    {"--stops", 0, ""},
    {"--serve", 0, ""},
    {"--listen", 1, "--listen needs ADDRESS:PORT"},
    {"--night", 0, ""},
    {"--weekend", 0, ""},
    {"--ignore-core", 0, ""},
    {"--system", 1, "--system needs boston, 1, 2 or 3"},
    {"--dir", 1, "--dir needs a directory"},
    {"--format", 1, "--format needs text or json"},
    {"--help", 0, ""},
    {"--version", 0, ""},
}};

// Exact match, case included; null when the table has no such name.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Pre: name begins with "--", which ReadOptions has checked; the dashes are cut from both sides so
// that they do not count in the comparison.
std::string UnknownOptionProblem(std::string_view name) {
  std::string problem = "unknown option " + Quoted(name);
  const std::string_view typed = name.substr(2);
  const OptionSpec* closest = nullptr;
  // One past the limit, so the strict comparison below accepts a distance equal to the limit but
  // none beyond it. Between two equally close options the earlier in kOptions is kept.
  int closestDistance = FarthestCloseness(typed) + 1;
  for (const OptionSpec& option : kOptions) {
    const int distance = Closeness(typed, option.name.substr(2));
    if (distance < closestDistance) {
      closest = &option;
      closestDistance = distance;
    }
  }
  if (closest) problem += " (did you mean " + Quoted(closest->name) + "?)";
  return problem;
}

// Every option given and the values that followed it. A value never begins with "--", so a
// missing value is told from the next option.
struct GivenOptions {
  // The keys are views of the names in kOptions, not of the arguments, so they stay valid for the
  // whole run.
  std::map<std::string_view, std::vector<std::string>> values;
  std::string problem;  // the first usage error; empty when there is none

  bool Has(std::string_view name) const { return values.count(name) > 0; }
  // Pre: Has(name), and the option takes a value. at throws for an option not given, and front
  // needs a list that is not empty, which a switch does not have.
  const std::string& Value(std::string_view name) const { return values.at(name).front(); }
};

// One pass that ends at the first problem; the values gathered up to then are of no use once
// problem is set.
GivenOptions ReadOptions(const std::vector<std::string>& arguments) {
  GivenOptions given;
  for (std::size_t at = 0; at < arguments.size() && given.problem.empty(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "--") {  // the end of the options, and nothing may follow
      if (at + 1 < arguments.size()) {
        given.problem = "unexpected argument " + Quoted(arguments[at + 1]);
      }
      break;
    }
    if (!argument.starts_with("--")) {
      given.problem = "unexpected argument " + Quoted(argument);
      break;
    }
    const std::size_t equals = argument.find('=');
    // Without '=' equals is npos and substr gives the whole argument. "--system=2" gives the name
    // "--system"; only the first '=' splits, so "--dir=a=b" has the value "a=b".
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const OptionSpec* option = FindOption(name);
    if (!option) {
      given.problem = UnknownOptionProblem(name);
      break;
    }
    // Must come before the operator[] below, which creates the entry and would make Has true for a
    // first use as well.
    if (given.Has(option->name)) {
      given.problem = std::string(option->name) + " is given twice";
      break;
    }
    // Creating the entry is what records a switch: its list stays empty, and Has looks only for
    // the key.
    std::vector<std::string>& values = given.values[option->name];
    // Tests for the sign and not for text after it, so "--night=" is refused as well.
    if (equals != std::string::npos) {
      if (option->values == 0) {
        given.problem = std::string(option->name) + " takes no value";
        break;
      }
      // An empty text counts as a value: "--dir=" is not a missing value here, and CheckOptions
      // turns it down.
      values.push_back(argument.substr(equals + 1));
    }
    // Takes only as many words as are still wanted: "--route=A B" has A already and takes B. A
    // further word is left for the next turn of the loop, which reports it as unexpected.
    while (static_cast<int>(values.size()) < option->values && at + 1 < arguments.size() &&
           !arguments[at + 1].starts_with("--")) {
      // Moving at here keeps the outer loop from reading the value again as an argument.
      values.push_back(arguments[++at]);
    }
    if (static_cast<int>(values.size()) < option->values) given.problem = option->missing;
  }
  return given;
}

// What the options ask for, or the usage error that stops them.
std::string CheckOptions(const GivenOptions& given, CommandOptions& options) {
  const bool route = given.Has("--route");
  const bool stops = given.Has("--stops");
  const bool serve = given.Has("--serve");
  // These three tests leave exactly one of route, stops and serve true, which the rest of the
  // function relies on.
  if (route && stops) return "--route and --stops cannot be used together";
  if (serve && (route || stops)) return "--serve cannot be used with --route or --stops";
  if (!route && !stops && !serve) return "--route START DEST, --stops or --serve is required";
  if (given.Has("--listen") && !serve) return "--listen needs --serve";
  for (std::string_view query : {"--system", "--format"}) {
    if (given.Has(query) && serve) return std::string(query) + " cannot be used with --serve";
  }
  for (std::string_view travel : {"--night", "--weekend", "--ignore-core"}) {
    if (given.Has(travel) && !route) return std::string(travel) + " needs --route";
  }
  if (given.Has("--system")) {
    std::string system = given.Value("--system");
    // Lowers a copy, so "Boston" is accepted and stored as "boston", while the error quotes the
    // word as typed. The unsigned char matters because tolower is undefined for negative values.
    std::transform(system.begin(), system.end(), system.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (system != "boston" && system != "1" && system != "2" && system != "3") {
      return "--system: " + Quoted(given.Value("--system")) + " is not boston, 1, 2 or 3";
    }
    options.system = system;
  }
  if (given.Has("--dir")) {
    if (given.Value("--dir").empty()) return "--dir: no directory named";
    options.directory = given.Value("--dir");
  }
  if (given.Has("--format")) {
    const std::string& format = given.Value("--format");
    if (format != "text" && format != "json") {
      return "--format: " + Quoted(format) + " is not text or json";
    }
    options.format = format == "json" ? OutputFormat::kJson : OutputFormat::kText;
  }
  // Copied without a look at its form; when it is not given, the default in CommandOptions stands.
  if (given.Has("--listen")) options.listen = given.Value("--listen");
  if (route) {
    // Both values exist: ReadOptions reports --route with fewer than two as a problem, and then
    // this function is not called. The action needs no setting, since kRoute is its default.
    options.start = given.values.at("--route")[0];
    options.dest = given.values.at("--route")[1];
  } else {
    options.action = serve ? CommandAction::kServe : CommandAction::kStops;
  }
  options.night = given.Has("--night");
  options.weekend = given.Has("--weekend");
  options.ignoreCore = given.Has("--ignore-core");
  return "";
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments, std::ostream& out,
                               std::ostream& err) {
  // Help and the version are answered wherever they stand, whatever else is wrong.
  for (const std::string& argument : arguments) {
    // Words after "--" are not options, so "-- --help" shows no help and goes on to ReadOptions,
    // which reports the argument as unexpected.
    if (argument == "--") break;
    if (argument == "--help") {
      out << kSynopsis << kDescription;
      return {std::nullopt, kCommandFound};
    }
    if (argument == "--version") {
      out << kVersion << '\n';
      return {std::nullopt, kCommandFound};
    }
  }
  const GivenOptions given = ReadOptions(arguments);
  CommandOptions options;
  // CheckOptions runs only on arguments that were read without a problem, since it takes the
  // values it looks up to be there.
  const std::string problem = given.problem.empty() ? CheckOptions(given, options) : given.problem;
  // Options may be partly filled when a check fails, so they are dropped and only the status is
  // returned.
  if (!problem.empty()) return {std::nullopt, ReportUsageError(err, problem)};
  return {options, kCommandFound};
}

int ReportUsageError(std::ostream& err, const std::string& problem) {
  err << UsageErrorText(problem);
  return kCommandUsage;
}

}  // namespace qv
