#pragma once
// Bounds a TOML text must keep before the TOML library reads it: the library builds a table
// for every part of a dotted key and recurses through them, so a key of 50,000 parts
// overflows the stack; arrays and inline tables nested without end do the same. No city
// source or rules file comes near these bounds.

#include <optional>
#include <string>
#include <string_view>

namespace qv::city {

inline constexpr int kMaxKeyParts = 32;  // dots outside strings and comments on one line
inline constexpr int kMaxNesting = 32;   // arrays and inline tables inside each other
inline constexpr std::size_t kMaxBareKeyBytes = 1024;

struct TomlGuardProblem {
  int line = 0;  // 1-based
  std::string message;
};

// nullopt when the text keeps the bounds.
std::optional<TomlGuardProblem> CheckTomlBounds(std::string_view text);

}  // namespace qv::city
