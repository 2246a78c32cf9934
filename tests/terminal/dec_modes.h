#pragma once
// The DEC private modes (CSI ? Pm h / CSI ? Pm l) a program has set, read from its output.
// libvterm 0.1.4 acts on a combined "CSI ? 1006 ; 1000 h", as ncurses sends it, without reporting
// the mouse mode, so the mouse modes are followed here instead.

#include <set>
#include <string_view>
#include <vector>

namespace qv::term {

class DecModes {
 public:
  // Sequences may be split anywhere between calls.
  void Scan(std::string_view bytes);
  bool IsSet(int mode) const { return set_.count(mode) != 0; }

 private:
  enum class State { kGround, kEscape, kCsi, kPrivate };
  void Apply(bool on);

  State state_ = State::kGround;
  std::vector<int> parameters_;
  std::set<int> set_;
};

}  // namespace qv::term
