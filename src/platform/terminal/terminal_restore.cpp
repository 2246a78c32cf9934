#include "platform/terminal/terminal_restore.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace qv::terminal_restore {

namespace {

constexpr int kTerminatingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct UndoText {
  char bytes[1024];
  std::size_t size = 0;
};

// Written from the normal program and read from signal handlers: the handlers only read
// the undo text that is not being rewritten (two buffers) and take `armed` atomically.
struct SavedTerminal {
  int inFd = -1;
  int outFd = -1;
  termios modes{};
  std::atomic<bool> armed{false};
  UndoText undo[2];
  std::atomic<int> currentUndo{0};
  std::atomic<bool> continued{false};
  bool handlersInstalled = false;
  std::terminate_handler previousTerminate = nullptr;
};

SavedTerminal saved;

// A fatal signal may come from a stack overflow; its handler needs a stack of its own.
alignas(16) char alternateStack[64 * 1024];

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a terminal that is gone takes nothing more
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Mouse reports the terminal sent before it saw "mouse off" may still be arriving; they
// must not end up at the shell's prompt. Waits until the input has been quiet a moment.
void DropPendingInput(int fd) {
  for (int round = 0; round < 5; ++round) {
    tcflush(fd, TCIFLUSH);
    pollfd input{fd, POLLIN, 0};
    if (poll(&input, 1, 20) <= 0) return;
  }
  tcflush(fd, TCIFLUSH);
}

void PutModesBack() {
  tcsetattr(saved.inFd, TCSADRAIN, &saved.modes);
  DropPendingInput(saved.inFd);
}

// Pre: installed with SA_RESETHAND, so the default action is back in force. The signal is
// blocked while this runs: raised again, it ends the program on return as it would have.
void OnDeadlySignal(int signalNumber) {
  const int savedErrno = errno;
  RestoreNow();
  raise(signalNumber);
  errno = savedErrno;
}

void OnContinue(int) {
  saved.continued.store(true);
}

[[noreturn]] void OnTerminate() {
  RestoreNow();
  if (saved.previousTerminate != nullptr) saved.previousTerminate();
  std::abort();
}

void OnExit() {
  RestoreNow();
}

void Install(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

bool Ignored(int signalNumber) {
  struct sigaction current;
  return sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void InstallHandlers() {
  stack_t stack;
  std::memset(&stack, 0, sizeof stack);
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);

  // A signal ignored by whoever started us (nohup) stays ignored.
  for (int signalNumber : kTerminatingSignals) {
    if (!Ignored(signalNumber)) Install(signalNumber, OnDeadlySignal, SA_RESETHAND);
  }
  for (int signalNumber : kFatalSignals) {
    Install(signalNumber, OnDeadlySignal, SA_RESETHAND | SA_ONSTACK);
  }
  Install(SIGCONT, OnContinue, SA_RESTART);
  saved.previousTerminate = std::set_terminate(OnTerminate);
  std::atexit(OnExit);
}

}  // namespace

bool Arm(int inFd, int outFd) {
  if (tcgetattr(inFd, &saved.modes) != 0) return false;
  saved.inFd = inFd;
  saved.outFd = outFd;
  if (!saved.handlersInstalled) {
    InstallHandlers();
    saved.handlersInstalled = true;
  }
  saved.armed.store(true);
  return true;
}

void SetUndoBytes(std::string_view bytes) {
  const int next = 1 - saved.currentUndo.load();
  UndoText& text = saved.undo[next];
  text.size = std::min(bytes.size(), sizeof text.bytes);
  std::memcpy(text.bytes, bytes.data(), text.size);
  saved.currentUndo.store(next);
}

void Release() {
  if (!saved.armed.exchange(false)) return;
  PutModesBack();
}

void RestoreNow() {
  if (!saved.armed.exchange(false)) return;
  const UndoText& text = saved.undo[saved.currentUndo.load()];
  WriteAll(saved.outFd, text.bytes, text.size);
  PutModesBack();
}

bool TakeContinued() {
  return saved.continued.exchange(false);
}

}  // namespace qv::terminal_restore
