/*
 * Forks and executes a program, then follows its end through a pidfd that poll() can wait on.
 * Reaping stores the wait status and closes the pidfd, and the stored status is what tells later
 * calls and the destructor that the pid is no longer theirs to use. RunToEnd adds a pipe for the
 * output and a single deadline for the whole run.
 */
#include "terminal/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qv::term {
namespace {

constexpr auto kCommandTimeout = std::chrono::seconds(5);

// The pointers borrow from the strings, which must outlive them unchanged. The closing null is how
// execve finds the end.
std::vector<char*> CStrings(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

int MillisecondsLeft(Clock::time_point deadline) {
  // Rounds down, so 2.7 ms gives 2 and 0.4 ms gives 0. A negative result would make poll() wait
  // without limit.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::vector<std::string> CleanEnvironment() {
  return {"TERM=xterm-256color", "LANG=C.UTF-8", "ESCDELAY=25", "PATH=/usr/bin:/bin"};
}

ChildProcess::ChildProcess(const Launch& launch, const std::function<void()>& prepareChild) {
  if (launch.argv.empty()) throw std::invalid_argument("empty argv");
  // Both arrays are built before the fork because allocating memory in the child is not
  // async-signal-safe.
  std::vector<char*> argv = CStrings(launch.argv);
  std::vector<char*> envp = CStrings(launch.environment);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    prepareChild();
    if (chdir(launch.directory.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
    // Reached only when chdir or execve failed. _exit skips the exit handlers and buffered output
    // copied from the test runner.
    _exit(127);
  }
  // The system call itself: glibc 2.36 declares pidfd_open without C linkage.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  // The destructor does not run when a constructor throws, so the child is ended here. errno is
  // read first because the next calls may change it.
  if (pidfd_ < 0) {
    const std::string why = std::strerror(errno);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("pidfd_open: " + why);
  }
}

ChildProcess::~ChildProcess() {
  if (!status_) {
    kill(pid_, SIGKILL);
    int ignored = 0;
    waitpid(pid_, &ignored, 0);
  }
  if (pidfd_ >= 0) close(pidfd_);
}

bool ChildProcess::TryReap() {
  if (status_) return true;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  status_ = status;
  close(pidfd_);
  pidfd_ = -1;
  return true;
}

bool ChildProcess::WaitUntil(Clock::time_point deadline) {
  while (!TryReap()) {
    pollfd ended{pidfd_, POLLIN, 0};
    // Zero means the time is up, and one last try catches a child that ended just then. An
    // interrupted poll goes round again with the time that is left.
    if (poll(&ended, 1, MillisecondsLeft(deadline)) == 0) return TryReap();
  }
  return true;
}

std::string DescribeWaitStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

std::string RunToEnd(const std::vector<std::string>& argv) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  std::string output;
  std::optional<int> status;
  {
    ChildProcess child({".", argv, CleanEnvironment()}, [&] { dup2(out[1], STDOUT_FILENO); });
    // While this process held a write end, read would never report the end of the output.
    close(out[1]);
    const Clock::time_point deadline = Clock::now() + kCommandTimeout;
    char buffer[4096];
    for (;;) {
      pollfd readable{out[0], POLLIN, 0};
      if (poll(&readable, 1, MillisecondsLeft(deadline)) <= 0) break;
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    // Shares the deadline with the reading: after 4 seconds of output, 1 second is left. A child
    // still running is killed as the block ends, before the throw below.
    child.WaitUntil(deadline);
    status = child.status();
  }
  const std::string command = argv.size() > 1 ? argv[0] + " " + argv[1] : argv[0];
  if (!status) throw std::runtime_error(command + " did not end in time");
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    throw std::runtime_error(command + " " + DescribeWaitStatus(*status));
  return output;
}

}  // namespace qv::term
