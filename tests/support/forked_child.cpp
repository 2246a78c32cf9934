/*
 * Runs test code or a program in a separate process and reports how it ended. StartChild and
 * StartProgram return a pid that the caller must pass to WaitForChild, which reaps the child;
 * RunInChild does both steps at once.
 */
#include "support/forked_child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>

#include "platform/program_stop.h"

extern char** environ;

namespace qv {

pid_t StartChild(const std::function<int()>& body) {
  // From here two processes run: the parent returns the pid, the child never leaves this function
  // normally.
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child > 0) return child;
  int status = 0;
  try {
    status = body();
  } catch (const ProgramStop&) {
    status = kChildStopped;
  } catch (const std::exception&) {
    status = kChildThrew;
  }
  ::_exit(status);  // no test teardown and no second report in the child
}

int WaitForChild(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait, which is then simply repeated.
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return status;
}

int RunInChild(const std::function<int()>& body) {
  return WaitForChild(StartChild(body));
}

pid_t StartProgram(const std::vector<std::string>& argv, const std::string& outFile,
                   const std::string& errFile) {
  // posix_spawn takes non-const char pointers, so they point into these copies, which must not
  // change until the call is done.
  std::vector<std::string> copies = argv;
  std::vector<char*> args;
  for (std::string& arg : copies) args.push_back(arg.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), flags, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), flags, 0644);
  pid_t pid = -1;
  // args[0] is used as a path, without a PATH search. The error is returned, not put in errno.
  const int error = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

}  // namespace qv
