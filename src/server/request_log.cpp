/*
 * Collects lines in one string under a mutex, and a single writer thread swaps that string out and
 * writes it with the lock released. Two counts, lines added and lines written, tell Flush when its
 * lines are out.
 */
#include "server/request_log.h"

namespace qv {

namespace {

// Unwritten text beyond which a worker waits for the writer.
constexpr std::size_t kMaxPendingBytes = 1 << 20;

}  // namespace

// The thread starts at once, so writer_ must stay the last member: the mutex, conditions and
// counts it uses are then already built.
RequestLog::RequestLog(std::ostream& out) : out_(out), writer_([this] { Write(); }) {}

RequestLog::~RequestLog() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  added_.notify_one();
  writer_.join();
}

void RequestLog::Add(std::string_view line) {
  std::unique_lock lock(mutex_);
  // The limit is tested before the line is added, so pending_ can pass it by one line.
  written_.wait(lock, [this] { return pending_.size() < kMaxPendingBytes; });
  const bool wasEmpty = pending_.empty();
  pending_ += line;
  ++addedCount_;
  lock.unlock();
  // The writer waits only when there was nothing to write.
  if (wasEmpty) added_.notify_one();
}

void RequestLog::Flush() {
  std::unique_lock lock(mutex_);
  // Only lines added up to now count, so later ones do not prolong the wait.
  const std::uint64_t until = addedCount_;
  written_.wait(lock, [&] { return writtenCount_ >= until; });
}

void RequestLog::Write() {
  std::string batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    added_.wait(lock, [this] { return !pending_.empty() || ending_; });
    // Reached empty only when ending_ is set, so lines still pending at the end are written first.
    if (pending_.empty()) return;
    batch.swap(pending_);
    // Read under the same lock as the swap, so it counts exactly the lines up to the end of this
    // batch.
    const std::uint64_t count = addedCount_;
    lock.unlock();
    out_.write(batch.data(), static_cast<std::streamsize>(batch.size()));
    out_.flush();
    batch.clear();
    lock.lock();
    writtenCount_ = count;
    written_.notify_all();
  }
}

}  // namespace qv
