/*
 * Converts between UTF-8 source text and stored one-byte characters, and between bytes and hex
 * digits. StoredBytes decodes one code point at a time and finds its byte with ByteOf; SourceText
 * takes each byte through CharacterOf and encodes the result. For each byte, ByteOf must undo
 * CharacterOf, or a text would change when it is dumped and read again.
 */
#include "text_bytes.h"

#include <cstdint>

#include "platform/terminal/cp437.h"

namespace qv::city {

namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr std::uint8_t kLastByte = 0xFF;

// Splits the code into groups of six bits behind a lead byte that tells the length: 0xE9 needs two
// bytes, 0xC0 | 3 and 0x80 | 0x29, which are 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Pre: text holds valid UTF-8 from position i.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  // The lead byte tells how many bytes follow and which of its own bits count: 0xC3 0xA9 has one
  // follower and gives 3 * 64 + 41 = 233. The position i is moved past all of them for the caller.
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = more == 3   ? (lead & 0x07)
                  : more == 2 ? (lead & 0x0F)
                  : more == 1 ? (lead & 0x1F)
                              : lead;
  // The size test keeps a sequence cut off at the end of the text from being read past it.
  for (; more > 0 && i < text.size(); --more) {
    code = (code << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
  }
  return code;
}

std::optional<std::uint8_t> ByteOf(char32_t code) {
  if (code < 0x80) return static_cast<std::uint8_t>(code);
  // Comes before the code page lookup, so the no-break space gets byte 255 whatever that table
  // holds.
  if (code == kNoBreakSpace) return kLastByte;
  return UnicodeToCp437(code);
}

char32_t CharacterOf(std::uint8_t byte) {
  // The limit is 0x7F here but 0x80 in ByteOf: byte 127 goes on to the code page table instead of
  // standing for itself.
  if (byte < 0x7F) return byte;  // printable ASCII, and control bytes as escapes
  if (byte == kLastByte) return kNoBreakSpace;
  return Cp437ToUnicode(byte);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> StoredBytes(std::string_view utf8, char32_t* unmapped) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, i);
    const std::optional<std::uint8_t> byte = ByteOf(code);
    if (!byte) {
      // The caller may pass no pointer when it does not need the character; the bytes gathered so
      // far are dropped.
      if (unmapped) *unmapped = code;
      return std::nullopt;
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string SourceText(std::string_view stored) {
  std::string text;
  for (char c : stored) AppendUtf8(text, CharacterOf(static_cast<std::uint8_t>(c)));
  return text;
}

std::string QuotedText(std::string_view stored) {
  return "\"" + SourceText(stored) + "\"";
}

std::string HexText(const Bytes& bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<Bytes> HexBytes(std::string_view text) {
  // Refusing an odd length first also keeps text[i + 1] in range below. An empty text passes and
  // gives empty bytes, not nullopt.
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace qv::city
