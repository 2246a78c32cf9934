#pragma once
// Code page 437, the PC's character set, to Unicode and back; and the plain-ASCII stand-ins
// used outside a UTF-8 locale. Our own tables: the program's bytes 0 and 255 are blanks
// (255 is its invisible marker), 1-31 are the PC's symbols, 127 is the house.

#include <cstdint>
#include <optional>

namespace qv {

// The Unicode character that shows byte `ch` on the screen; always one column wide.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The byte whose picture is `code`; nullopt when code page 437 has none. The blank
// bytes 0 and 255 are never given back: a space is 32.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code);

// A printable ASCII character that stands for byte `ch` (box lines as + - |, blocks as #,
// accented letters as their base letter).
char Cp437ToAscii(std::uint8_t ch);

}  // namespace qv
