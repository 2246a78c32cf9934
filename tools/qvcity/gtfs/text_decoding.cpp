/*
 * Tests whether bytes are strict UTF-8, and turns Latin-1 bytes into UTF-8, where each takes one
 * or two bytes.
 */
#include "text_decoding.h"

namespace qv::gtfs {

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int continuation = 0;
    char32_t least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      continuation = 1;
      least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      continuation = 2;
      least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      continuation = 3;
      least = 0x10000;
    } else {
      return false;
    }
    // The index of the sequence's last byte must lie inside the text, so a character cut off at
    // the end fails.
    if (i + continuation >= text.size()) return false;
    // Keeps the lead byte's payload: 5 bits with one continuation byte, 4 with two, 3 with three.
    char32_t code = c & (0x3F >> continuation);
    for (int k = 1; k <= continuation; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and codes past Unicode are not UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += continuation + 1;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x80) {
      out += byte;
    } else {
      // The top two bits go in the lead byte, the low six in the next: 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace qv::gtfs
