#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

#include "cli/status.h"
#include "platform/visible_text.h"

namespace qv {

namespace {

constexpr const char* kVersion = "qvdir 1.11a";

const char* const kDescription =
    "Public-transport directions. Without arguments (or with mono, color, MONO or /m) qvdir\n"
    "runs on the full screen from its program directory; with these options it answers on\n"
    "the command line:\n"
    "  qvdir --route START DEST [--night] [--weekend] [--ignore-core] [--system S] [--dir PATH]\n"
    "        [--format text|json]\n"
    "  qvdir --stops [--system S] [--dir PATH] [--format text|json]";

const char* const kFooter =
    "Exit status: 0 a trip was found (or the stops listed), 1 \"Your Route Not Found\" or\n"
    "\"Stops At Same Place\", 2 a usage error, 3 the system cannot be loaded.";

std::string UsageErrorText(const CLI::App& app, const std::string& problem) {
  return "qvdir: " + problem + "\n\n" + app.help();
}

// The one description of the arguments, for parsing and for the usage text.
struct ArgumentParser {
  explicit ArgumentParser(CommandOptions& options) : app(kDescription, "qvdir") {
    app.set_version_flag("--version", kVersion, "Show the version and end");
    app.footer(kFooter);
    // The parser's messages quote the arguments: shown as they came, a control sequence
    // among them would reach the terminal.
    app.failure_message([](const CLI::App* parsed, const CLI::Error& error) {
      return UsageErrorText(*parsed, VisibleText(error.what()));
    });

    route = app.add_option("--route", names, "Directions from START to DEST")
                ->expected(2)
                ->type_name("START DEST");
    stops = app.add_flag("--stops", listStops, "Every stop name, one a line; core stops marked");
    route->excludes(stops);
    app.add_flag("--night", options.night, "Travel at night")->needs(route);
    app.add_flag("--weekend", options.weekend, "Travel at the weekend")->needs(route);
    app.add_flag("--ignore-core", options.ignoreCore, "Leave the core (subway) lines out")
        ->needs(route);
    app.add_option("--system", options.system,
                   "boston, or user system 1, 2 or 3 (default: the system of cfg.trn)")
        ->check(CLI::IsMember({"boston", "1", "2", "3"}, CLI::ignore_case));
    app.add_option("--dir", options.directory,
                   "The data directory (default: the current one, which the installed launcher "
                   "makes the program's)");
    app.add_option("--format", format, "text (the printout's rows) or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->capture_default_str();
  }

  CLI::App app;
  CLI::Option* route = nullptr;
  CLI::Option* stops = nullptr;
  std::vector<std::string> names;
  bool listStops = false;
  std::string format = "text";
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments, std::ostream& out,
                               std::ostream& err) {
  CommandOptions options;
  ArgumentParser parser(options);
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // CLI11's order
  try {
    parser.app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    const int status = parser.app.exit(error, out, err);
    return {std::nullopt, status == 0 ? kCommandFound : kCommandUsage};
  }
  if (!*parser.route && !*parser.stops) {
    err << UsageErrorText(parser.app, "--route START DEST or --stops is required");
    return {std::nullopt, kCommandUsage};
  }
  if (parser.app.count("--dir") > 0 && options.directory.empty()) {
    err << UsageErrorText(parser.app, "--dir: no directory named");
    return {std::nullopt, kCommandUsage};
  }
  if (*parser.route) {
    options.start = parser.names[0];
    options.dest = parser.names[1];
  } else {
    options.action = CommandAction::kStops;
  }
  std::transform(options.system.begin(), options.system.end(), options.system.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  options.format = parser.format == "json" ? OutputFormat::kJson : OutputFormat::kText;
  return {options, kCommandFound};
}

int ReportUsageError(std::ostream& err, const std::string& problem) {
  CommandOptions options;
  err << UsageErrorText(ArgumentParser(options).app, problem);
  return kCommandUsage;
}

std::string SystemExtension(const std::string& system) {
  if (system == "1") return ".tr2";
  if (system == "2") return ".tr3";
  if (system == "3") return ".tr4";
  return ".tr1";
}

}  // namespace qv
