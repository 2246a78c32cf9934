/*
 * Tells whether bytes are well-formed UTF-8 and turns Latin-1 bytes into UTF-8. The check and the
 * conversion do not call each other: the caller must test first, since widening text that is
 * already UTF-8 would encode its non-ASCII bytes a second time. WidenLatin1 does the work in
 * place, and Latin1ToUtf8 runs it on a copy.
 */
#include "text_decoding.h"

#include <algorithm>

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
    // A sequence cut off by the end of the text fails here, before the loop below could read past
    // it: with C3 as the last byte, i + 1 equals the size.
    if (i + continuation >= text.size()) return false;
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

std::size_t WidenedSize(std::string_view text) {
  return text.size() +
         static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
           return static_cast<unsigned char>(byte) >= 0x80;
         }));
}

void WidenLatin1(std::string& text) {
  std::size_t from = text.size();
  std::size_t to = WidenedSize(text);
  if (to == from) return;
  text.resize(to);
  // From the end, so every byte is read before its place is written.
  while (from > 0) {
    const auto c = static_cast<unsigned char>(text[--from]);
    if (c < 0x80) {
      text[--to] = static_cast<char>(c);
    } else {
      // The low six bits go in first because writing runs backwards: E9 puts down A9, then C3
      // before it.
      text[--to] = static_cast<char>(0x80 | (c & 0x3F));
      text[--to] = static_cast<char>(0xC0 | (c >> 6));
    }
  }
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out(text);
  WidenLatin1(out);
  return out;
}

}  // namespace qv::gtfs
