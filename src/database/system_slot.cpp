/*
 * Turns user numbers, file extensions and command-line names into one of the four slots, and slots
 * back into extensions and labels. Input outside the accepted forms gives nullopt, so callers must
 * test the result.
 */
#include "database/system_slot.h"

namespace qv {

std::optional<SystemSlot> SystemSlot::User(int user) {
  if (user < 1 || user > kUserSystems) return std::nullopt;
  return SystemSlot(user + 1);
}

std::optional<SystemSlot> SystemSlot::FromExtension(std::string_view text) {
  if (text.size() != 4 || text[0] != '.' || (text[1] | 0x20) != 't' || (text[2] | 0x20) != 'r') {
    return std::nullopt;
  }
  if (text[3] < '1' || text[3] > '4') return std::nullopt;
  return SystemSlot(text[3] - '0');
}

std::optional<SystemSlot> SystemSlot::FromOption(std::string_view text) {
  if (text == "boston") return BuiltIn();
  // User does the range check: "2" gives slot 3, while "0" (0) and "x" (72) are refused.
  if (text.size() == 1) return User(text[0] - '0');
  return std::nullopt;
}

std::string SystemSlot::Extension() const {
  return ".tr" + std::to_string(number_);
}

std::string SystemSlot::Label() const {
  if (builtIn()) return "Boston MBTA";
  return "Your System " + std::to_string(userNumber());
}

std::string UnnamedSystemLabel(SystemSlot system) {
  return system.builtIn() ? "" : "   " + system.Label();
}

}  // namespace qv
