#pragma once
// Stored texts are bytes of the PC's code page 437; the text source is UTF-8. Every byte has
// one character in the source, so a text read and written again keeps its bytes: printable
// ASCII as itself, control bytes as their own code points (written as escapes), bytes 127
// to 254 as their code page 437 pictures, and byte 255 as the no-break space.

#include <optional>
#include <string>
#include <string_view>

#include "city_source.h"

namespace qv::city {

// The stored bytes of a UTF-8 text; nullopt when some character has no byte, which is then
// put in *unmapped. Pre: utf8 is valid UTF-8 (the TOML parser guarantees it).
std::optional<std::string> StoredBytes(std::string_view utf8, char32_t* unmapped = nullptr);

// The UTF-8 text of stored bytes.
std::string SourceText(std::string_view stored);

// A stored text in double quotes, as messages show it.
std::string QuotedText(std::string_view stored);

// Lower-case hexadecimal, two digits a byte, and back (nullopt for an odd length or a
// character that is not a hex digit).
std::string HexText(const Bytes& bytes);
std::optional<Bytes> HexBytes(std::string_view text);

}  // namespace qv::city
