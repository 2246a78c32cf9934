#pragma once
// The four systems that live side by side in the data directory: slot 1 is the built-in
// city (extension ".tr1"), slots 2 to 4 are the user systems 1 to 3 (".tr2" to ".tr4").
// Only these extensions ever reach a file name; the pristine copies of the built-in city
// (".trn") are named by kPristineExtension and are no system of their own.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kPristineExtension = ".trn";

class SystemSlot {
 public:
  static constexpr int kCount = 4;
  static constexpr int kUserSystems = 3;

  // The built-in city.
  constexpr SystemSlot() = default;

  static constexpr SystemSlot BuiltIn() { return SystemSlot(); }
  // user: 1 to 3.
  static std::optional<SystemSlot> User(int user);
  // ".tr1" to ".tr4" in any letter case; nothing else (".trn", empty, a path).
  static std::optional<SystemSlot> FromExtension(std::string_view text);
  // The command line's names: "boston", or "1" to "3" for the user systems.
  static std::optional<SystemSlot> FromOption(std::string_view text);

  bool builtIn() const { return number_ == 1; }
  // 1 to 3 for a user system, 0 for the built-in city.
  int userNumber() const { return number_ - 1; }
  // ".tr1" to ".tr4", lower case.
  std::string Extension() const;
  // "Boston MBTA", "Your System 1" to "Your System 3".
  std::string Label() const;

  friend bool operator==(SystemSlot, SystemSlot) = default;

 private:
  explicit constexpr SystemSlot(int number) : number_(number) {}

  int number_ = 1;  // 1 to 4
};

// The label of a user system that has no name yet; the built-in city always has one.
std::string UnnamedSystemLabel(SystemSlot system);

}  // namespace qv
