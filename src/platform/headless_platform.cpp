/*
 * Answers for an absent user: ReadKey returns Escape whether or not KeyWaiting reports a key.
 * BeginQuery resets the answer count and the deadline's Escape, which otherwise carry over from
 * the last query.
 */
#include "platform/headless_platform.h"

#include "platform/program_stop.h"
#include "platform/terminal/program_directory.h"

namespace qv {

namespace {

// Every screen that waits gives way to Escape; one that keeps asking would otherwise keep
// the caller waiting for ever.
constexpr std::size_t kMostAnswers = 1000;

class NoPrinter : public PrinterStream {
 public:
  bool Write(std::string_view) override { return false; }
  bool Close() override { return false; }
};

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::string directory) : files_(std::move(directory)) {}

void HeadlessPlatform::BeginQuery(Clock::time_point deadline) {
  answers_ = 0;
  deadline_ = deadline;
  cancelHanded_ = false;
}

bool HeadlessPlatform::KeyWaiting() {
  // Stays false without a deadline, and again once the deadline's Escape has been read.
  return !cancelHanded_ && deadline_ != Clock::time_point::max() && Clock::now() >= deadline_;
}

KeyEvent HeadlessPlatform::ReadKey() {
  if (KeyWaiting()) cancelHanded_ = true;
  // Answers 1 to 1000 since BeginQuery pass; the 1001st stops the program.
  if (++answers_ > kMostAnswers) {
    StopProgram(kExitFatal, "a screen kept waiting for keys that nobody types");
  }
  return Ordinary(key::kEscape);
}

std::unique_ptr<PrinterStream> HeadlessPlatform::OpenPrinter() {
  return std::make_unique<NoPrinter>();
}

bool HeadlessPlatform::RunningFromProgramDirectory() {
  return RunsFromDirectory(files_.directory());
}

}  // namespace qv
