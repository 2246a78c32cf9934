#pragma once
// A feed's stop name as the program can store it. A traveller's typed name is trimmed, lowered,
// loses a leading "the " and its apostrophe, and gets a last " st" or " ave" expanded before
// it is looked up, so a stored name must already be in that form, or no typing would reach it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "name_pattern.h"

namespace qv::gtfs {

inline constexpr std::size_t kStopNameLength = 30;

struct NameRules {
  std::map<std::string, std::string> rename;     // a feed's name to the one to use instead
  std::vector<NamePattern> strip;                // noise removed from every name
  std::map<std::string, std::string> translate;  // a character to its ASCII text
  bool transliterate = false;                    // letters of other scripts in Latin letters
};

// The feed's name renamed, stripped, in ASCII lower case, "&" and "@" as "and", apostrophes
// dropped, blanks single, in typed form; not yet cut. nullopt when a character has no ASCII
// form (put in *unmapped).
std::optional<std::string> CleanStopName(std::string_view feedName, const NameRules& rules,
                                         std::string* unmapped = nullptr);

// At most 30 characters, cut after a whole word, still in typed form.
std::string CutStopName(std::string_view clean);

// What the program looks up when a traveller types text (before aliases and completion).
std::string TypedForm(std::string_view text);

// The name with the street abbreviation at its end expanded and a last "." dropped, as the
// lookup treats a typed name.
std::string ExpandedForm(std::string name);

}  // namespace qv::gtfs
