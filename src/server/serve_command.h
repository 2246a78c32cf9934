#pragma once
// qvdir --serve: the web server on the command line's options until SIGINT or SIGTERM.

#include <ostream>
#include <string>

#include "cli/options.h"

namespace qv {

// Pre: directory exists. Says where it listens on err, logs there; returns the exit status.
int RunServeCommand(const CommandOptions& options, const std::string& directory, std::ostream& err);

}  // namespace qv
