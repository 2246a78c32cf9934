// The web server's program, qvdir-serve, which `qvdir --serve` hands the process over to: the
// command line's own reading of the arguments, with the server behind --serve. It is a
// program of its own so that qvdir does not load the server's network libraries.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_mode.h"
#include "server/serve_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* caller = std::getenv(qv::kCallerDirectoryVariable);
  const qv::ServeCommand serve = [](const qv::CommandOptions& options,
                                    const std::string& directory) {
    return qv::RunServeCommand(options, directory, std::cerr);
  };
  return qv::RunCommandMode(arguments, qv::CommandPlaces{caller ? caller : "", serve}, std::cout,
                            std::cerr);
}
