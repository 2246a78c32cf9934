#pragma once
// A string of at most N characters, as the data files store it: a length byte and N
// character bytes. Assigning a longer text keeps its first N characters. Characters past
// the length are always 0, so two equal strings are equal to the byte.

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

template <std::size_t N>
class FixedString {
  static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");

 public:
  static constexpr std::size_t kCapacity = N;
  static constexpr std::size_t kBytes = N + 1;  // length byte and characters, as in the files

  constexpr FixedString() = default;
  constexpr FixedString(std::string_view text) { Assign(text); }
  constexpr FixedString(const char* text) { Assign(text); }
  FixedString(const std::string& text) { Assign(text); }

  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr bool StartsWith(std::string_view prefix) const { return view().starts_with(prefix); }

  // Views of temporaries would dangle; only named strings convert.
  constexpr operator std::string_view() const& { return view(); }
  operator std::string_view() const&& = delete;

  // Byte order: characters compare as unsigned bytes, as the system compares names. The
  // other side is anything that reads as a string (a FixedString of any size, a literal).
  template <typename Text>
  requires std::convertible_to<const Text&, std::string_view>
  friend constexpr bool operator==(const FixedString& a, const Text& b) {
    return a.view() == std::string_view(b);
  }
  template <typename Text>
  requires std::convertible_to<const Text&, std::string_view>
  friend constexpr std::strong_ordering operator<=>(const FixedString& a, const Text& b) {
    const int order = a.view().compare(std::string_view(b));
    return order < 0 ? std::strong_ordering::less
                     : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }

 private:
  constexpr void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    chars_.fill(0);
    std::copy_n(text.begin(), length_, chars_.begin());
  }

  std::uint8_t length_ = 0;
  std::array<char, N> chars_{};
};

// A stop name: at most 30 characters, stored in lower case.
using StopName = FixedString<30>;

}  // namespace qv
