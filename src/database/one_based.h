#pragma once
// A fixed table indexed 1..N, as the data files and every index of the system count:
// slot 0 does not exist (0 means "none" wherever an index is stored).

#include <array>
#include <cassert>
#include <span>

namespace qv {

template <typename T, int N>
class OneBased {
  static_assert(N >= 1);

 public:
  static constexpr int kSize = N;

  // Pre: 1 <= index <= N.
  constexpr T& operator[](int index) {
    assert(index >= 1 && index <= N);
    return items_[static_cast<std::size_t>(index - 1)];
  }
  constexpr const T& operator[](int index) const {
    assert(index >= 1 && index <= N);
    return items_[static_cast<std::size_t>(index - 1)];
  }
  static constexpr bool InRange(int index) { return index >= 1 && index <= N; }

  // Entries 1..count. Pre: 0 <= count <= N.
  std::span<T> first(int count) {
    assert(count >= 0 && count <= N);
    return std::span<T>(items_).first(static_cast<std::size_t>(count));
  }
  std::span<const T> first(int count) const {
    assert(count >= 0 && count <= N);
    return std::span<const T>(items_).first(static_cast<std::size_t>(count));
  }
  std::span<T> all() { return items_; }
  std::span<const T> all() const { return items_; }

  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }

  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

 private:
  std::array<T, N> items_{};
};

}  // namespace qv
