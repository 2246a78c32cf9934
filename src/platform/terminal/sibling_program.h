#pragma once
// Handing the process over to another program of the program directory: the web server is a
// program of its own, so that the directions' program does not load its network libraries.

#include <string>
#include <vector>

namespace qv {

// Replaces the running process by the program `name` beside the running executable, with
// these arguments after its path; the process id, the environment, the standard streams and
// the signals a caller sends stay. Returns only when that fails, with the reason.
std::string RunSiblingProgram(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace qv
