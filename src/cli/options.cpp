#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

#include "cli/status.h"
#include "platform/visible_text.h"

namespace qv {

namespace {

constexpr const char* kVersion = "qvdir 1.11a";

// Written by hand, within 80 columns; the manual page says the same at more length.
const char* const kUsage =
    "Usage: qvdir [mono | color | MONO | /m]\n"
    "       qvdir --route START DEST [--night] [--weekend] [--ignore-core]\n"
    "             [--system S] [--dir PATH] [--format text|json]\n"
    "       qvdir --stops [--system S] [--dir PATH] [--format text|json]\n"
    "       qvdir --serve [--listen ADDRESS:PORT] [--dir PATH]\n"
    "       qvdir --help | --version\n"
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

std::string UsageErrorText(const std::string& problem) {
  return "qvdir: " + problem + "\n\n" + kUsage;
}

// The arguments as CLI11 parses them; kUsage describes them to the user.
struct ArgumentParser {
  explicit ArgumentParser(CommandOptions& options) : app("", "qvdir") {
    app.set_help_flag("--help");
    app.set_version_flag("--version", kVersion);
    // The parser's messages quote the arguments: shown as they came, a control sequence
    // among them would reach the terminal.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
      return UsageErrorText(VisibleText(error.what()));
    });

    route = app.add_option("--route", names)->expected(2);
    stops = app.add_flag("--stops", listStops);
    serve = app.add_flag("--serve", serveWeb);
    route->excludes(stops);
    serve->excludes(route)->excludes(stops);
    app.add_option("--listen", options.listen)->needs(serve);
    app.add_flag("--night", options.night)->needs(route);
    app.add_flag("--weekend", options.weekend)->needs(route);
    app.add_flag("--ignore-core", options.ignoreCore)->needs(route);
    app.add_option("--system", options.system)
        ->excludes(serve)
        ->check(CLI::IsMember({"boston", "1", "2", "3"}, CLI::ignore_case));
    app.add_option("--dir", options.directory);
    app.add_option("--format", format)->excludes(serve)->check(CLI::IsMember({"text", "json"}));
  }

  CLI::App app;
  CLI::Option* route = nullptr;
  CLI::Option* stops = nullptr;
  CLI::Option* serve = nullptr;
  std::vector<std::string> names;
  bool listStops = false;
  bool serveWeb = false;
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
  } catch (const CLI::CallForHelp&) {
    out << kUsage;
    return {std::nullopt, kCommandFound};
  } catch (const CLI::ParseError& error) {
    const int status = parser.app.exit(error, out, err);
    return {std::nullopt, status == 0 ? kCommandFound : kCommandUsage};
  }
  if (!*parser.route && !*parser.stops && !*parser.serve) {
    err << UsageErrorText("--route START DEST, --stops or --serve is required");
    return {std::nullopt, kCommandUsage};
  }
  if (parser.app.count("--dir") > 0 && options.directory.empty()) {
    err << UsageErrorText("--dir: no directory named");
    return {std::nullopt, kCommandUsage};
  }
  if (*parser.route) {
    options.start = parser.names[0];
    options.dest = parser.names[1];
  } else {
    options.action = *parser.serve ? CommandAction::kServe : CommandAction::kStops;
  }
  std::transform(options.system.begin(), options.system.end(), options.system.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  options.format = parser.format == "json" ? OutputFormat::kJson : OutputFormat::kText;
  return {options, kCommandFound};
}

int ReportUsageError(std::ostream& err, const std::string& problem) {
  err << UsageErrorText(problem);
  return kCommandUsage;
}

}  // namespace qv
