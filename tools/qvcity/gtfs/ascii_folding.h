#pragma once
// Stop names are stored in plain ASCII, as a traveller types them on any keyboard: accented
// Latin letters lose their marks ("Ørmelen" becomes "Ormelen"), typographic quotes and dashes
// become plain ones (ICU's Latin-ASCII). A letter of another script has no such form unless
// the operator asks for it to be written in Latin letters; the rules file can give any
// character its form.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gtfs {

enum class Scripts { kLatinOnly, kTransliterate };

// The ASCII form of a UTF-8 text; translate maps a character (as UTF-8) to its text first.
// nullopt when some character has no form; it is then put in *unmapped.
// Pre: utf8 is valid UTF-8.
std::optional<std::string> FoldToAscii(std::string_view utf8,
                                       const std::map<std::string, std::string>& translate,
                                       std::string* unmapped = nullptr,
                                       Scripts scripts = Scripts::kLatinOnly);

// The text holds a letter of a script other than Latin.
bool HasOtherScript(std::string_view utf8);

// A title of the feed (a line's, a sign's, the city's) in plain ASCII, a character with no
// plain form as "?", at most `length` characters cut after a word.
std::string PlainTitle(std::string_view utf8, std::size_t length);

}  // namespace qv::gtfs
