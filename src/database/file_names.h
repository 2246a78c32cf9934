#pragma once
// The names of a system's data files (base name + the system's extension) and of the
// manager's work files (base name + ".out", one set for all systems). Names resolve
// case-insensitively, so "GENERAL" and "general" reach the same file.

#include <array>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kGeneralFile = "general";
inline constexpr std::string_view kSubwayFile = "subway";
inline constexpr std::string_view kDirectFile = "direct";
inline constexpr std::string_view kThreeFile = "three";
inline constexpr std::string_view kNortonFile = "norton";
inline constexpr std::string_view kRalphFile = "ralph";
inline constexpr std::string_view kAliceFile = "alice";
inline constexpr std::string_view kCramdonFile = "cramdon";

// The bases that have work files, in the order a save copies them.
inline constexpr std::array<std::string_view, 6> kWorkFileBases = {"ALICE",  "RALPH",  "GENERAL",
                                                                   "SUBWAY", "DIRECT", "NORTON"};

inline std::string DataFileName(std::string_view base, std::string_view extension) {
  return std::string(base) + std::string(extension);
}

inline std::string WorkFileName(std::string_view base) {
  return std::string(base) + ".out";
}

}  // namespace qv
