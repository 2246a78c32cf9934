/*
 * Applies editing keys to one text and its cursor, with the rules passed in choosing the behaviour
 * where two kinds of entry differ. Typing takes two calls, ApplyFirstKeyRule and then Put, because
 * Put does not look at the first-key flag. Left, Right and the word moves clear that flag, so an
 * offered text survives typing once the cursor has moved in it.
 */
#include "ui/edit_buffer.h"

namespace qv {

namespace {

constexpr char kBlank = ' ';

}  // namespace

bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z');
}

char EditBuffer::At(int index) const {
  return index < length() ? text_[static_cast<std::size_t>(index)] : kBlank;
}

bool EditBuffer::ApplyFirstKeyRule() {
  if (!firstKey_) return false;
  firstKey_ = false;
  Clear();
  return true;
}

bool EditBuffer::Put(char c, bool insertMode) {
  const auto at = static_cast<std::size_t>(position_);
  if (insertMode) {
    if (length() >= maxLength_ && rules_.fullInsert == FullInsertRule::kRefuse) return false;
    text_.insert(at, 1, c);
    // The character pushed past the longest length is lost.
    if (length() > maxLength_) text_.erase(static_cast<std::size_t>(maxLength_), 1);
  } else if (position_ < length()) {
    text_[at] = c;
  } else {
    text_.push_back(c);
  }
  // On the last position further characters overwrite it.
  if (position_ < maxLength_ - 1) ++position_;
  return true;
}

bool EditBuffer::Backspace() {
  if (position_ == 0) return false;
  --position_;
  const auto before = static_cast<std::size_t>(position_);
  if (rules_.backspace == BackspaceRule::kCloseGap) {
    text_.erase(before, 1);
  } else if (position_ + 2 >= length()) {
    // The cursor was on the last character or after it: the text loses its last character.
    text_.pop_back();
  } else {
    // In "abcd" with the cursor on c, position_ is now 1 and 1 + 2 is below 4, so b turns blank
    // and the text keeps its length.
    text_[before] = kBlank;
  }
  return true;
}

bool EditBuffer::Delete() {
  if (position_ >= length()) return false;
  text_.erase(static_cast<std::size_t>(position_), 1);
  return true;
}

bool EditBuffer::Left() {
  // Done before the limit test, so that under this rule even a refused move keeps the offered
  // text.
  if (rules_.blockedMoveEndsFirstKey) firstKey_ = false;
  if (position_ == 0) return false;
  firstKey_ = false;
  --position_;
  return true;
}

bool EditBuffer::CanMoveRight() const {
  return position_ < length() && position_ < maxLength_ - 1;
}

bool EditBuffer::Right() {
  if (rules_.blockedMoveEndsFirstKey) firstKey_ = false;
  if (!CanMoveRight()) return false;
  firstKey_ = false;
  ++position_;
  return true;
}

bool EditBuffer::RowUp(int width) {
  if (position_ - width < 0) return false;
  position_ -= width;
  return true;
}

bool EditBuffer::RowDown(int width) {
  // The cursor may stand just after a text that has room left, but only on the last character of a
  // full one: with maxLength 10, lengths 9 and 10 both give 9.
  const int lastReachable = length() < maxLength_ ? length() : length() - 1;
  if (position_ + width > lastReachable) return false;
  position_ += width;
  return true;
}

void EditBuffer::WordLeft() {
  firstKey_ = false;
  if (rules_.words == WordMoves::kWordStarts) return WordLeftToStarts();
  WordLeftOverGapAndWord();
}

void EditBuffer::WordRight() {
  firstKey_ = false;
  if (rules_.words == WordMoves::kWordStarts) return WordRightToStarts();
  WordRightOverWordAndGap();
}

void EditBuffer::WordLeftToStarts() {
  // Past the last word the cursor goes to just after it; elsewhere to a word's start.
  bool blanksOnly = true;
  // The scan starts one before the cursor, so a cursor directly after a word does not count as
  // standing among trailing blanks; it would otherwise be sent to where it already is.
  for (int k = position_ == 0 ? 0 : position_ - 1; k < length(); ++k) {
    blanksOnly = blanksOnly && At(k) == kBlank;
  }
  // With no word start found, the cursor goes to 0, which also covers a word beginning there.
  int found = 0;
  for (int i = position_ - 1; i >= 0; --i) {
    if (!blanksOnly && i > 0 && !IsWordCharacter(At(i - 1)) && IsWordCharacter(At(i))) {
      found = i;
      break;
    }
    if (blanksOnly && At(i) != kBlank) {
      found = i + 1;
      break;
    }
  }
  position_ = found;
}

void EditBuffer::WordRightToStarts() {
  int lastNonBlank = -1;
  for (int i = position_; i < length(); ++i) {
    if (At(i) != kBlank) lastNonBlank = i;
    if (i + 1 < length() && !IsWordCharacter(At(i)) && IsWordCharacter(At(i + 1))) {
      position_ = i + 1;
      return;
    }
  }
  // No further word starts. In "ab cd  " from position 3 the last non-blank is 4, so the cursor
  // goes to 5; from there only blanks remain, and the next call goes to the end, 7, if the text is
  // not full.
  if (lastNonBlank >= 0 && lastNonBlank < length() - 1) {
    position_ = lastNonBlank + 1;
  } else if (length() < maxLength_) {
    position_ = length();
  }
}

void EditBuffer::WordLeftOverGapAndWord() {
  while (position_ > 0 && !IsWordCharacter(At(position_ - 1))) --position_;
  while (position_ > 0 && IsWordCharacter(At(position_ - 1))) --position_;
}

void EditBuffer::WordRightOverWordAndGap() {
  while (position_ < length() && IsWordCharacter(At(position_))) ++position_;
  while (position_ < length() && !IsWordCharacter(At(position_))) ++position_;
  // On a full text the loops can stop at maxLength_, one past the last position allowed.
  if (position_ > maxLength_ - 1) position_ = maxLength_ - 1;
}

void EditBuffer::Clear() {
  text_.clear();
  position_ = 0;
}

void EditBuffer::Replace(std::string_view text) {
  text_ = text;
  position_ = 0;
}

}  // namespace qv
