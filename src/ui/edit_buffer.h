#pragma once
// The text and cursor of one typed entry, without a screen: what the keys do to them. The
// line editor and the directions screen's stop field draw it and map their keys onto it;
// where their keys behave differently, EditRules says how.

#include <string>
#include <string_view>
#include <utility>

namespace qv {

enum class BackspaceRule {
  kCloseGap,     // the character before the cursor goes and the rest moves up
  kBlankBefore,  // inside the text it becomes a blank; on or after the last one it goes
};

enum class FullInsertRule {
  kRefuse,       // a full text takes no further character
  kPushOutLast,  // the last character is lost
};

enum class WordMoves {
  // Right: to the next word's start, else just after the last non-blank, else past the end.
  // Left: to a word's start, or just after the last word when only blanks follow.
  kWordStarts,
  // Right: over the rest of the word and the gap after it. Left: back over the gap before
  // the cursor and then over the word.
  kOverWordAndGap,
};

struct EditRules {
  BackspaceRule backspace;
  FullInsertRule fullInsert;
  WordMoves words;
  bool blockedMoveEndsFirstKey;  // Left at the start or Right at the limit still counts
};

// Words are runs of the digits and of 'A' to 'z' (which takes in the six signs between Z and a).
bool IsWordCharacter(char c);

inline constexpr EditRules kLineEditorRules{
    BackspaceRule::kBlankBefore, FullInsertRule::kPushOutLast, WordMoves::kWordStarts, false};
inline constexpr EditRules kStopFieldRules{BackspaceRule::kCloseGap, FullInsertRule::kRefuse,
                                           WordMoves::kOverWordAndGap, true};

// Positions are 0-based; the cursor stays between 0 and the text's length, and below
// maxLength. The first-key rule: until a cursor move, the first character typed replaces the
// offered text. Operations that can be refused return whether they did anything.
class EditBuffer {
 public:
  // Pre: maxLength >= 1.
  EditBuffer(std::string offered, int maxLength, const EditRules& rules)
      : rules_(rules), text_(std::move(offered)), maxLength_(maxLength) {}

  const std::string& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  int position() const { return position_; }
  int maxLength() const { return maxLength_; }
  // The character at a position, a blank past the end.
  char At(int index) const;

  // Empties the offered text if no key has been pressed yet that keeps it; true when it did.
  // Typing calls this before Put.
  bool ApplyFirstKeyRule();
  // Inserts or overwrites at the cursor, which moves on unless it is on the last position.
  bool Put(char c, bool insertMode);

  bool Backspace();
  bool Delete();
  bool Left();
  bool Right();
  // By a row of the given width, for a text that wraps.
  bool RowUp(int width);
  bool RowDown(int width);
  void WordLeft();
  void WordRight();

  // Empty text, cursor at the start; the first-key rule is left as it was.
  void Clear();
  // Another text with the cursor at its start; the first-key rule is left as it was.
  void Replace(std::string_view text);

 private:
  bool CanMoveRight() const;
  void WordLeftToStarts();
  void WordRightToStarts();
  void WordLeftOverGapAndWord();
  void WordRightOverWordAndGap();

  EditRules rules_;
  std::string text_;
  int maxLength_;
  int position_ = 0;
  bool firstKey_ = true;
};

}  // namespace qv
