/*
 * Walks a TOML text once, left to right, and reports the first bound it breaks. Run chooses each
 * step by the character at at_ and skips strings and comments whole, so brackets and dots inside
 * them count for nothing. It checks no syntax beyond that; other characters just pass by. Position
 * and counts live in the Scanner, so each text needs a new one.
 */
#include "toml_guard.h"

namespace qv::city {

namespace {

bool BareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<TomlGuardProblem> Run() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        NewLine();
        ++at_;
      } else if (c == '#') {
        SkipComment();
      } else if (c == '"' || c == '\'') {
        SkipString(c);
      } else if (c == '[' || c == '{') {
        if (++depth_ > kMaxNesting) return Problem("arrays or tables nested more than 32 deep");
        ++at_;
      } else if (c == ']' || c == '}') {
        // A stray closing bracket leaves the depth at 0; below that, later openings would gain
        // extra room.
        if (depth_ > 0) --depth_;
        ++at_;
      } else if (c == '.') {
        // 31 dots join 32 parts and pass; the 32nd dot fails. A decimal point counts too, and
        // NewLine starts again from 0.
        if (++dots_ >= kMaxKeyParts) return Problem("a key of more than 32 parts");
        ++at_;
      } else if (BareKeyCharacter(c)) {
        const std::size_t start = at_;
        while (at_ < text_.size() && BareKeyCharacter(text_[at_])) ++at_;
        if (at_ - start > kMaxBareKeyBytes)
          return Problem("a bare word of more than 1024 characters");
      } else {
        ++at_;
      }
    }
    return std::nullopt;
  }

 private:
  void NewLine() {
    ++line_;
    dots_ = 0;
  }

  void SkipComment() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  }

  // A basic ("...", with escapes) or literal ('...') string, on one line or, tripled, on many.
  void SkipString(char quote) {
    const std::string triple(3, quote);
    // An empty string followed by a comma has just two quotes, so it is not taken for a tripled
    // one.
    const bool multiLine = text_.substr(at_, 3) == triple;
    at_ += multiLine ? 3 : 1;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\\' && quote == '"') {
        at_ += 2;
        continue;
      }
      if (c == '\n') {
        NewLine();
        if (!multiLine) return;  // an unclosed string: the library says so
      }
      if (c == quote && (!multiLine || text_.substr(at_, 3) == triple)) {
        at_ += multiLine ? 3 : 1;
        return;
      }
      ++at_;
    }
  }

  TomlGuardProblem Problem(std::string what) const { return {line_, std::move(what)}; }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int depth_ = 0;
  int dots_ = 0;
};

}  // namespace

std::optional<TomlGuardProblem> CheckTomlBounds(std::string_view text) {
  return Scanner(text).Run();
}

}  // namespace qv::city
