#pragma once
// The command line run in the test's own process, as the program's main runs it (without
// the web server), its two streams kept.

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_mode.h"

namespace qv {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CommandRun Command(const std::vector<std::string>& arguments,
                          const std::string& caller = "") {
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run;
  run.status = RunCommandMode(arguments, CommandPlaces{caller, {}}, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace qv
