#pragma once
// The arguments of the command line, and the usage errors in its own words.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

enum class CommandAction { kRoute, kStops, kServe };
enum class OutputFormat { kText, kJson };

struct CommandOptions {
  CommandAction action = CommandAction::kRoute;
  std::string start;  // --route START DEST, as given
  std::string dest;
  bool night = false;
  bool weekend = false;
  bool ignoreCore = false;
  std::string system;     // "boston", "1" to "3"; empty: the system cfg.trn names
  std::string directory;  // --dir; empty: the current directory
  OutputFormat format = OutputFormat::kText;
  std::string listen = "127.0.0.1:8080";  // --serve: ADDRESS:PORT
};

struct ParsedArguments {
  std::optional<CommandOptions> options;  // absent: end with status
  int status = 0;
};

// Pre: arguments without the program name. --help and --version are answered on out (status
// 0); a usage error is reported on err with the usage (status 2).
ParsedArguments ParseArguments(const std::vector<std::string>& arguments, std::ostream& out,
                               std::ostream& err);

// A usage error found after parsing, reported as ParseArguments reports its own; returns 2.
int ReportUsageError(std::ostream& err, const std::string& problem);

}  // namespace qv
