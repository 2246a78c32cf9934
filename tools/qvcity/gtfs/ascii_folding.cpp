#include "ascii_folding.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace qv::gtfs {

namespace {

// Latin letters lose their marks and typographic signs become plain ones; with another
// script, its letters are first written in Latin letters.
icu::Transliterator& Folder(bool otherScripts) {
  static std::unique_ptr<icu::Transliterator> folders[2];
  std::unique_ptr<icu::Transliterator>& folder = folders[otherScripts ? 1 : 0];
  if (!folder) {
    UErrorCode status = U_ZERO_ERROR;
    const char* rules = otherScripts
                            ? "Any-Latin; NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII"
                            : "NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII";
    folder.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(rules),
                                                     UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !folder) throw std::runtime_error("ICU has no Latin-ASCII folding");
  }
  return *folder;
}

bool LatinOrCommon(char32_t code) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
  return U_SUCCESS(status) &&
         (script == USCRIPT_LATIN || script == USCRIPT_COMMON || script == USCRIPT_INHERITED);
}

// The ASCII text of some characters, or nullopt when any is left that is not plain ASCII.
std::optional<std::string> Folded(std::string_view characters, bool otherScripts) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(characters.data(), static_cast<int32_t>(characters.size())));
  Folder(otherScripts).transliterate(text);
  std::string out;
  text.toUTF8String(out);
  const bool plain = std::all_of(out.begin(), out.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte < 127;
  });
  if (!plain) return std::nullopt;
  return out;
}

// Folded(character, false) of one Latin or common character, kept: ICU takes a microsecond or
// so a character, and a feed's names repeat a few such letters thousands of times.
const std::optional<std::string>& FoldedLatin(char32_t code, std::string_view character) {
  thread_local std::unordered_map<char32_t, std::optional<std::string>> folds;
  auto at = folds.find(code);
  if (at == folds.end()) at = folds.emplace(code, Folded(character, false)).first;
  return at->second;
}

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

std::optional<std::string> FoldToAscii(std::string_view utf8,
                                       const std::map<std::string, std::string>& translate,
                                       std::string* unmapped, Scripts scripts) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t start = at;
    const char32_t code = NextCode(utf8, at);
    if (code < 0x80) {
      out += static_cast<char>(code);
      continue;
    }
    const std::string character(utf8.substr(start, at - start));
    if (const auto rule = translate.find(character); rule != translate.end()) {
      out += rule->second;
      continue;
    }
    std::optional<std::string> folded;
    if (LatinOrCommon(code)) {
      folded = FoldedLatin(code, character);
    } else if (scripts == Scripts::kTransliterate) {
      // A run of the script at once: how a letter is written can hang on its neighbours.
      std::size_t end = at;
      while (end < utf8.size()) {
        std::size_t next = end;
        const char32_t following = NextCode(utf8, next);
        if (following < 0x80 || LatinOrCommon(following)) break;
        end = next;
      }
      folded = Folded(utf8.substr(start, end - start), true);
      at = end;
    }
    if (!folded) {
      if (unmapped) *unmapped = character;
      return std::nullopt;
    }
    out += *folded;
  }
  return out;
}

bool HasOtherScript(std::string_view utf8) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    const char32_t code = NextCode(utf8, at);
    if (code >= 0x80 && !LatinOrCommon(code)) return true;
  }
  return false;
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
