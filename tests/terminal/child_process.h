#pragma once
// A child process started from argv in a chosen directory and environment, waited for with a
// deadline through a pidfd (so waiting never sleeps: poll() wakes when the child ends).

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::term {

using Clock = std::chrono::steady_clock;

// For poll(): 0 once the deadline has passed.
int MillisecondsLeft(Clock::time_point deadline);

// The environment every program under test gets: nothing of the test runner's own leaks in.
std::vector<std::string> CleanEnvironment();

struct Launch {
  std::string directory;          // working directory of the child
  std::vector<std::string> argv;  // argv[0] is also the file executed
  std::vector<std::string> environment = CleanEnvironment();
};

class ChildProcess {
 public:
  // Forks; the child runs `prepareChild` (async-signal-safe calls only: it sets up the
  // standard descriptors), changes to the launch directory and executes. A child that cannot
  // start ends with status 127.
  ChildProcess(const Launch& launch, const std::function<void()>& prepareChild);
  ~ChildProcess();  // kills and reaps a child still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Readable (for poll) once the child has ended; -1 after it was reaped.
  int exitFd() const { return pidfd_; }
  // Reaps the child when it has ended; true once it is reaped.
  bool TryReap();
  // Blocks until the deadline at most; true when the child was reaped.
  bool WaitUntil(Clock::time_point deadline);
  // The raw waitpid status once reaped.
  const std::optional<int>& status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int pidfd_ = -1;
  std::optional<int> status_;
};

// "exited with status 0", "killed by signal 15", ...
std::string DescribeWaitStatus(int status);

// Runs a short command to its end and returns its standard output (standard error is left to
// the test log). Throws when it cannot start or does not end with status 0.
std::string RunToEnd(const std::vector<std::string>& argv);

}  // namespace qv::term
