/*
 * Encodes code points as UTF-8 and cuts or counts text by code point, so that a screen column can
 * serve as an index into a row.
 */
#include "terminal/screen_text.h"

#include <sstream>

namespace qv::term {
namespace {

// Continuation bytes have the form 10xxxxxx; any other byte begins a code point.
bool StartsCodePoint(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int CodePointCount(std::string_view utf8) {
  int count = 0;
  for (const char c : utf8) count += StartsCodePoint(c);
  return count;
}

std::string CodePoints(std::string_view utf8, int first, int count) {
  std::string out;
  // The first lead byte makes this 0; continuation bytes leave it alone and so stay with their
  // code point.
  int index = -1;
  for (const char c : utf8) {
    if (StartsCodePoint(c)) ++index;
    if (index >= first + count) break;
    if (index >= first) out += c;
  }
  return out;
}

std::string NumberedRows(const std::vector<std::string>& rows) {
  std::ostringstream out;
  for (size_t i = 0; i < rows.size(); ++i)
    out << (i < 9 ? " " : "") << i + 1 << "|" << rows[i] << "|\n";
  return out.str();
}

}  // namespace qv::term
