#pragma once
// The command-line face of the program: directions and the stop list without the full
// screen, for scripts, status bars and screen readers.
//
//   qvdir --route START DEST [--night] [--weekend] [--ignore-core] [--system S] [--dir PATH]
//         [--format text|json]
//   qvdir --stops [--system S] [--dir PATH] [--format text|json]
//   qvdir --serve [--listen ADDRESS:PORT] [--dir PATH]
//   qvdir --help, qvdir --version
//
// Exit statuses in command_mode_status.h.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/status.h"

namespace qv {

// The full-screen program keeps every first parameter it knows ("mono", "MONO", "/m", ...):
// only a first argument that begins with "--" is meant for the command line.
bool IsCommandMode(const std::vector<std::string>& arguments);

// The launcher starts the program in its own directory and names the caller's in
// QVDIR_CALLER_DIR: a relative --dir means a directory there.
inline constexpr const char* kCallerDirectoryVariable = "QVDIR_CALLER_DIR";

// What answers --serve, given the options and the data directory; its exit status.
using ServeCommand = std::function<int(const CommandOptions&, const std::string& directory)>;

struct CommandPlaces {
  std::string callerDirectory;  // empty: relative paths are the current directory's
  ServeCommand serve;           // the web server, which lives above the command line
};

// The command line's main. Pre: arguments without the program name. Every end of the
// program during a query (a ProgramStop) ends here as status 3, its report on err.
int RunCommandMode(const std::vector<std::string>& arguments, const CommandPlaces& places,
                   std::ostream& out, std::ostream& err);

}  // namespace qv
