/*
 * Turns UTF-8 text into plain ASCII, strictly or leniently. FoldToAscii takes each character from
 * ASCII itself, then the caller's rules, then a sorted table, and gives up at the first one that
 * none of them covers. PlainTitle calls it for one character at a time, so an unknown character
 * costs a single "?" and not the whole text, and then trims and cuts the result. The constant
 * table is the only data they share.
 */
#include "ascii_folding.h"

#include <algorithm>
#include <iterator>

namespace qv::gtfs {

namespace {

// The replacement may be longer than one letter, as "AE" for 0xC6, or empty, as for the soft
// hyphen 0xAD, which drops the character.
struct Folding {
  char32_t code;
  const char* ascii;
};

// The Latin letters of Latin-1 and the Latin Extended blocks without their marks, the Greek
// letters and the Latin-1 signs a code page 437 screen has, and the typographic quotes and
// dashes as their plain forms. In code order, for the binary search.
constexpr Folding kFoldings[] = {
    {0xA0, " "},    {0xA1, ""},      {0xA2, "c"},   {0xA3, "L"},    {0xA5, "Y"},    {0xAA, "a"},
    {0xAB, "\""},   {0xAD, ""},      {0xB0, "o"},   {0xB1, "+-"},   {0xB2, "2"},    {0xB4, "'"},
    {0xB5, "u"},    {0xB7, "-"},     {0xBA, "o"},   {0xBB, "\""},   {0xBC, "1/4"},  {0xBD, "1/2"},
    {0xBF, ""},     {0xC0, "A"},     {0xC1, "A"},   {0xC2, "A"},    {0xC3, "A"},    {0xC4, "A"},
    {0xC5, "A"},    {0xC6, "AE"},    {0xC7, "C"},   {0xC8, "E"},    {0xC9, "E"},    {0xCA, "E"},
    {0xCB, "E"},    {0xCC, "I"},     {0xCD, "I"},   {0xCE, "I"},    {0xCF, "I"},    {0xD0, "D"},
    {0xD1, "N"},    {0xD2, "O"},     {0xD3, "O"},   {0xD4, "O"},    {0xD5, "O"},    {0xD6, "O"},
    {0xD7, "x"},    {0xD8, "O"},     {0xD9, "U"},   {0xDA, "U"},    {0xDB, "U"},    {0xDC, "U"},
    {0xDD, "Y"},    {0xDE, "TH"},    {0xDF, "ss"},  {0xE0, "a"},    {0xE1, "a"},    {0xE2, "a"},
    {0xE3, "a"},    {0xE4, "a"},     {0xE5, "a"},   {0xE6, "ae"},   {0xE7, "c"},    {0xE8, "e"},
    {0xE9, "e"},    {0xEA, "e"},     {0xEB, "e"},   {0xEC, "i"},    {0xED, "i"},    {0xEE, "i"},
    {0xEF, "i"},    {0xF0, "d"},     {0xF1, "n"},   {0xF2, "o"},    {0xF3, "o"},    {0xF4, "o"},
    {0xF5, "o"},    {0xF6, "o"},     {0xF8, "o"},   {0xF9, "u"},    {0xFA, "u"},    {0xFB, "u"},
    {0xFC, "u"},    {0xFD, "y"},     {0xFE, "th"},  {0xFF, "y"},    {0x100, "A"},   {0x101, "a"},
    {0x102, "A"},   {0x103, "a"},    {0x104, "A"},  {0x105, "a"},   {0x106, "C"},   {0x107, "c"},
    {0x108, "C"},   {0x109, "c"},    {0x10A, "C"},  {0x10B, "c"},   {0x10C, "C"},   {0x10D, "c"},
    {0x10E, "D"},   {0x10F, "d"},    {0x110, "D"},  {0x111, "d"},   {0x112, "E"},   {0x113, "e"},
    {0x114, "E"},   {0x115, "e"},    {0x116, "E"},  {0x117, "e"},   {0x118, "E"},   {0x119, "e"},
    {0x11A, "E"},   {0x11B, "e"},    {0x11C, "G"},  {0x11D, "g"},   {0x11E, "G"},   {0x11F, "g"},
    {0x120, "G"},   {0x121, "g"},    {0x122, "G"},  {0x123, "g"},   {0x124, "H"},   {0x125, "h"},
    {0x126, "H"},   {0x127, "h"},    {0x128, "I"},  {0x129, "i"},   {0x12A, "I"},   {0x12B, "i"},
    {0x12C, "I"},   {0x12D, "i"},    {0x12E, "I"},  {0x12F, "i"},   {0x130, "I"},   {0x131, "i"},
    {0x132, "IJ"},  {0x133, "ij"},   {0x134, "J"},  {0x135, "j"},   {0x136, "K"},   {0x137, "k"},
    {0x138, "k"},   {0x139, "L"},    {0x13A, "l"},  {0x13B, "L"},   {0x13C, "l"},   {0x13D, "L"},
    {0x13E, "l"},   {0x13F, "L"},    {0x140, "l"},  {0x141, "L"},   {0x142, "l"},   {0x143, "N"},
    {0x144, "n"},   {0x145, "N"},    {0x146, "n"},  {0x147, "N"},   {0x148, "n"},   {0x149, "n"},
    {0x14A, "N"},   {0x14B, "n"},    {0x14C, "O"},  {0x14D, "o"},   {0x14E, "O"},   {0x14F, "o"},
    {0x150, "O"},   {0x151, "o"},    {0x152, "OE"}, {0x153, "oe"},  {0x154, "R"},   {0x155, "r"},
    {0x156, "R"},   {0x157, "r"},    {0x158, "R"},  {0x159, "r"},   {0x15A, "S"},   {0x15B, "s"},
    {0x15C, "S"},   {0x15D, "s"},    {0x15E, "S"},  {0x15F, "s"},   {0x160, "S"},   {0x161, "s"},
    {0x162, "T"},   {0x163, "t"},    {0x164, "T"},  {0x165, "t"},   {0x166, "T"},   {0x167, "t"},
    {0x168, "U"},   {0x169, "u"},    {0x16A, "U"},  {0x16B, "u"},   {0x16C, "U"},   {0x16D, "u"},
    {0x16E, "U"},   {0x16F, "u"},    {0x170, "U"},  {0x171, "u"},   {0x172, "U"},   {0x173, "u"},
    {0x174, "W"},   {0x175, "w"},    {0x176, "Y"},  {0x177, "y"},   {0x178, "Y"},   {0x179, "Z"},
    {0x17A, "z"},   {0x17B, "Z"},    {0x17C, "z"},  {0x17D, "Z"},   {0x17E, "z"},   {0x17F, "s"},
    {0x180, "b"},   {0x189, "D"},    {0x18A, "D"},  {0x191, "F"},   {0x192, "f"},   {0x197, "I"},
    {0x19A, "l"},   {0x1A0, "O"},    {0x1A1, "o"},  {0x1A4, "P"},   {0x1AF, "U"},   {0x1B0, "u"},
    {0x1B5, "Z"},   {0x1B6, "z"},    {0x1C4, "DZ"}, {0x1C5, "Dz"},  {0x1C6, "dz"},  {0x1C7, "LJ"},
    {0x1C8, "Lj"},  {0x1C9, "lj"},   {0x1CA, "NJ"}, {0x1CB, "Nj"},  {0x1CC, "nj"},  {0x1CD, "A"},
    {0x1CE, "a"},   {0x1CF, "I"},    {0x1D0, "i"},  {0x1D1, "O"},   {0x1D2, "o"},   {0x1D3, "U"},
    {0x1D4, "u"},   {0x1D5, "U"},    {0x1D6, "u"},  {0x1D7, "U"},   {0x1D8, "u"},   {0x1D9, "U"},
    {0x1DA, "u"},   {0x1DB, "U"},    {0x1DC, "u"},  {0x1DE, "A"},   {0x1DF, "a"},   {0x1E0, "A"},
    {0x1E1, "a"},   {0x1E4, "G"},    {0x1E5, "g"},  {0x1E6, "G"},   {0x1E7, "g"},   {0x1E8, "K"},
    {0x1E9, "k"},   {0x1EA, "O"},    {0x1EB, "o"},  {0x1EC, "O"},   {0x1ED, "o"},   {0x1F0, "j"},
    {0x1F1, "DZ"},  {0x1F2, "Dz"},   {0x1F3, "dz"}, {0x1F4, "G"},   {0x1F5, "g"},   {0x1F8, "N"},
    {0x1F9, "n"},   {0x1FA, "A"},    {0x1FB, "a"},  {0x200, "A"},   {0x201, "a"},   {0x202, "A"},
    {0x203, "a"},   {0x204, "E"},    {0x205, "e"},  {0x206, "E"},   {0x207, "e"},   {0x208, "I"},
    {0x209, "i"},   {0x20A, "I"},    {0x20B, "i"},  {0x20C, "O"},   {0x20D, "o"},   {0x20E, "O"},
    {0x20F, "o"},   {0x210, "R"},    {0x211, "r"},  {0x212, "R"},   {0x213, "r"},   {0x214, "U"},
    {0x215, "u"},   {0x216, "U"},    {0x217, "u"},  {0x218, "S"},   {0x219, "s"},   {0x21A, "T"},
    {0x21B, "t"},   {0x21E, "H"},    {0x21F, "h"},  {0x226, "A"},   {0x227, "a"},   {0x228, "E"},
    {0x229, "e"},   {0x22A, "O"},    {0x22B, "o"},  {0x22C, "O"},   {0x22D, "o"},   {0x22E, "O"},
    {0x22F, "o"},   {0x230, "O"},    {0x231, "o"},  {0x232, "Y"},   {0x233, "y"},   {0x23A, "A"},
    {0x23B, "C"},   {0x23C, "c"},    {0x23E, "T"},  {0x246, "E"},   {0x247, "e"},   {0x24C, "R"},
    {0x24D, "r"},   {0x24E, "Y"},    {0x24F, "y"},  {0x393, "G"},   {0x398, "Th"},  {0x3A3, "S"},
    {0x3A6, "F"},   {0x3A9, "O"},    {0x3B1, "a"},  {0x3B2, "b"},   {0x3B4, "d"},   {0x3B5, "e"},
    {0x3BC, "u"},   {0x3C0, "p"},    {0x3C3, "s"},  {0x3C4, "t"},   {0x3C6, "f"},   {0x2010, "-"},
    {0x2011, "-"},  {0x2012, "-"},   {0x2013, "-"}, {0x2014, "-"},  {0x2015, "-"},  {0x2018, "'"},
    {0x2019, "'"},  {0x201A, "'"},   {0x201B, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""},
    {0x201F, "\""}, {0x2026, "..."}, {0x2032, "'"},
};

// The code point at text[at], moving at past it. Pre: text is valid UTF-8.
char32_t NextCode(std::string_view text, std::size_t& at) {
  // The position moves on before anything is tested, so each call uses up at least one byte and
  // the caller's loop is sure to end.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // The lead byte tells how many bytes follow: 0xC3 has one, 0xE2 two, 0xF0 three. Continuation
  // bytes are not recognised as such here, so the call has to start at the beginning of a
  // character.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // bytes to follow.
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra && at < text.size(); ++k) {
    // Each further byte adds six bits. For E2 80 93 the code goes from 0x2 to 0x80 to 0x2013, the
    // en dash.
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

}  // namespace

// The result is all or nothing: one unknown character gives nullopt, and the text folded so far is
// dropped. Only then is unmapped written, and it may be null. Empty input gives an empty string,
// not nullopt.
std::optional<std::string> FoldToAscii(std::string_view utf8,
                                       const std::map<std::string, std::string>& translate,
                                       std::string* unmapped) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t start = at;
    const char32_t code = NextCode(utf8, at);
    // ASCII is copied before the rules are looked at, so a rule for an ASCII character has no
    // effect. Control characters pass through as well.
    if (code < 0x80) {
      out += static_cast<char>(code);
      continue;
    }
    const std::string character(utf8.substr(start, at - start));
    // The key is the UTF-8 text of one code point, so a longer key never matches. A rule goes
    // before the table: with a rule from "ü" to "ue" the result is "ue", where the table would
    // give "u".
    if (const auto rule = translate.find(character); rule != translate.end()) {
      out += rule->second;
      continue;
    }
    // The binary search needs kFoldings in ascending code order. An entry added out of place could
    // go unfound or hide others.
    const auto* found = std::lower_bound(
        std::begin(kFoldings), std::end(kFoldings), code,
        [](const Folding& folding, char32_t wanted) { return folding.code < wanted; });
    // The search stops at the first entry not below the code, which need not be the code itself:
    // 0x181 lands on 0x189. The end has to be tested first, as there is no entry to read there.
    if (found == std::end(kFoldings) || found->code != code) {
      if (unmapped) *unmapped = character;
      return std::nullopt;
    }
    out += found->ascii;
  }
  return out;
}

// Does not fail on unknown characters and returns printable ASCII of at most length characters.
// The result may be empty, for instance when the text is only blanks or characters that fold to
// nothing.
std::string PlainTitle(std::string_view utf8, std::size_t length) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    // A character is its first byte and the continuation bytes after it, those of the form
    // 10xxxxxx. Handing over whole characters makes an unknown one a single "?", not one for each
    // byte.
    std::size_t next = at + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string character(utf8.substr(at, next - at));
    const auto ascii = FoldToAscii(character, {});
    for (const char c : ascii.value_or("?")) {
      // Control characters are removed, not turned into blanks, so a tab between two words joins
      // them.
      if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
    }
    at = next;
  }
  // Leading blanks go before the length is measured, so they take no room from the title.
  const auto first = out.find_first_not_of(' ');
  out = first == std::string::npos ? std::string() : out.substr(first);
  if (out.size() > length) {
    // Cut after a whole word where there is one.
    const auto blank = out.substr(0, length + 1).rfind(' ');
    // The search covers one character more than fits, so a word ending right at the limit stays
    // whole: "Times Square" cut to 5 finds the blank at 5 and keeps "Times". Cut to 8 it gives
    // "Times" too, while a single long word is cut at the limit. The cut may leave a blank at the
    // end where two stood together, hence the trimming afterwards.
    out.resize(blank == std::string::npos || blank == 0 ? length : blank);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace qv::gtfs
