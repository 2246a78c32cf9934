#include "platform/terminal/printer_stream.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

extern char** environ;

namespace qv {

namespace {

constexpr const char* kSpooler = "lp";

class FailedPrinter : public PrinterStream {
 public:
  bool Write(std::string_view) override { return false; }
  bool Close() override { return false; }
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A command that has ended (or never read) makes a write fail with EPIPE; the SIGPIPE that
// comes with it must not end the program. It is blocked for the write and a pending one is
// taken away before the mask is put back.
bool WriteWithoutSigpipe(int fd, std::string_view text) {
  sigset_t pipeOnly;
  sigset_t previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  const bool written = WriteAll(fd, text);
  if (!written && errno == EPIPE) {
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipeOnly, nullptr, &noWait) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return written;
}

// Writes to a file or to the pipe into a command (child > 0), whose exit status Close
// reports.
class DescriptorPrinter : public PrinterStream {
 public:
  DescriptorPrinter(int fd, pid_t child) : fd_(fd), child_(child) {}
  ~DescriptorPrinter() override { Close(); }
  DescriptorPrinter(const DescriptorPrinter&) = delete;
  DescriptorPrinter& operator=(const DescriptorPrinter&) = delete;

  bool Write(std::string_view text) override {
    if (fd_ < 0 || failed_) return false;
    if (!WriteWithoutSigpipe(fd_, text)) failed_ = true;
    return !failed_;
  }

  bool Close() override {
    if (fd_ >= 0) {
      if (close(fd_) != 0) failed_ = true;
      fd_ = -1;
      if (child_ > 0 && !ChildSucceeded()) failed_ = true;
    }
    return !failed_;
  }

 private:
  bool ChildSucceeded() {
    int status = 0;
    while (waitpid(child_, &status, 0) < 0) {
      if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  int fd_;
  pid_t child_;
  bool failed_ = false;
};

std::unique_ptr<PrinterStream> OpenFile(const char* path) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return std::make_unique<FailedPrinter>();
  return std::make_unique<DescriptorPrinter>(fd, 0);
}

// Starts the command with the read end of a pipe as its standard input.
std::unique_ptr<PrinterStream> StartCommand(const std::vector<std::string>& words) {
  if (words.empty()) return std::make_unique<FailedPrinter>();
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::make_unique<FailedPrinter>();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  // The command starts with no signal blocked and SIGPIPE at its default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipeEnds[0]);
  if (started != 0) {
    close(pipeEnds[1]);
    return std::make_unique<FailedPrinter>();
  }
  return std::make_unique<DescriptorPrinter>(pipeEnds[1], child);
}

}  // namespace

std::vector<std::string> SplitOnBlanks(std::string_view commandLine) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    start = commandLine.find_first_not_of(" \t", start);
    if (start == std::string_view::npos) break;
    std::size_t end = commandLine.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = commandLine.size();
    words.emplace_back(commandLine.substr(start, end - start));
    start = end;
  }
  return words;
}

std::unique_ptr<PrinterStream> OpenPrinterStream(const char* setting) {
  if (setting == nullptr || setting[0] == '\0') return StartCommand({kSpooler});
  if (setting[0] == '|') return StartCommand(SplitOnBlanks(setting + 1));
  return OpenFile(setting);
}

}  // namespace qv
