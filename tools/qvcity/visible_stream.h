#pragma once
// qvcity's terminal output: every line it writes may hold text from outside (a feed's stop
// names, a source's keys, names in data files, arguments), so each line reaches the
// terminal through VisibleText, whatever part of the program wrote it.

#include <ostream>
#include <streambuf>
#include <string>

namespace qv::city {

// A stream buffer that passes each complete line to target as VisibleText of the line and a
// newline; an unfinished line goes when the buffer is destroyed.
class VisibleLineBuffer : public std::streambuf {
 public:
  explicit VisibleLineBuffer(std::ostream& target) : target_(target) {}
  ~VisibleLineBuffer() override;
  VisibleLineBuffer(const VisibleLineBuffer&) = delete;
  VisibleLineBuffer& operator=(const VisibleLineBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void WriteLine(bool newline);

  std::ostream& target_;
  std::string line_;
};

// An ostream over a VisibleLineBuffer.
class VisibleStream : public std::ostream {
 public:
  explicit VisibleStream(std::ostream& target) : std::ostream(nullptr), buffer_(target) {
    rdbuf(&buffer_);
  }

 private:
  VisibleLineBuffer buffer_;
};

}  // namespace qv::city
