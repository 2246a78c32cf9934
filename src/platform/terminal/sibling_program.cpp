/*
 * Joins the running executable's directory and the given name into a path for execv, which returns
 * only on failure.
 */
#include "platform/terminal/sibling_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/terminal/program_directory.h"

namespace qv {

std::string RunSiblingProgram(const std::string& name, const std::vector<std::string>& arguments) {
  const std::optional<std::string> directory = RunningProgramDirectory();
  if (!directory) return "the program's own directory cannot be found";
  const std::string path = *directory + "/" + name;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  // These pointers borrow the strings' own storage, so path and arguments must stay unchanged
  // until execv.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  return path + ": " + std::strerror(errno);
}

}  // namespace qv
