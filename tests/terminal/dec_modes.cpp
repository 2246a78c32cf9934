/*
 * Walks the output byte by byte, keeping its state between calls; a finished sequence adds its
 * modes to the set or removes them.
 */
#include "terminal/dec_modes.h"

namespace qv::term {

void DecModes::Scan(std::string_view bytes) {
  for (const char c : bytes) {
    if (c == '\x1b') {
      state_ = State::kEscape;
      continue;
    }
    switch (state_) {
      case State::kGround:
        break;
      case State::kEscape:
        state_ = c == '[' ? State::kCsi : State::kGround;
        break;
      case State::kCsi:
        state_ = c == '?' ? State::kPrivate : State::kGround;
        // Starts with one zero for the digits to build on: after the question mark, "1006;1000h"
        // gives 1006 and 1000, and the h sets both.
        parameters_.assign(1, 0);
        break;
      case State::kPrivate:
        if (c >= '0' && c <= '9') {
          parameters_.back() = parameters_.back() * 10 + (c - '0');
        } else if (c == ';') {
          parameters_.push_back(0);
        } else {
          if (c == 'h' || c == 'l') Apply(c == 'h');
          state_ = State::kGround;
        }
        break;
    }
  }
}

void DecModes::Apply(bool on) {
  for (const int mode : parameters_) {
    if (on) {
      set_.insert(mode);
    } else {
      set_.erase(mode);
    }
  }
}

}  // namespace qv::term
