#pragma once
// The server's log: lines from any worker, written in the order they came by a thread of
// its own, many lines a write. A worker only appends its line to memory; writing each line
// itself, under a lock, made every worker wait on the stream at tens of thousands of
// requests a second.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace qv {

class RequestLog {
 public:
  explicit RequestLog(std::ostream& out);
  // Writes what is left.
  ~RequestLog();
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  // line ends with its newline. Waits only while a great deal is still unwritten (the
  // stream does not keep up).
  void Add(std::string_view line);
  // Returns once every line added before has reached the stream.
  void Flush();

 private:
  void Write();

  std::ostream& out_;
  std::mutex mutex_;
  std::condition_variable added_;    // to the writer: lines, or the end
  std::condition_variable written_;  // to the workers and Flush: a batch is out
  std::string pending_;
  std::uint64_t addedCount_ = 0;    // lines ever added
  std::uint64_t writtenCount_ = 0;  // of which written
  bool ending_ = false;
  std::thread writer_;
};

}  // namespace qv
