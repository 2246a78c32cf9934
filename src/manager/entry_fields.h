#pragma once
// The typed entries of the manager's editors: a field of blanks in a colour with the line
// editor on it, and what a typed title or number is taken to be.

#include <optional>
#include <string>

#include "ui/ui.h"

namespace qv {

// Draws `width` blanks in `attribute` at (column, row), absolute, and edits `text` there with
// at most `limit` characters, the cursor after the text. Returns the text as typed (empty
// after Escape or a quit).
std::string EditField(Ui& ui, int column, int row, int width, std::uint8_t attribute, int limit,
                      std::string text);

// The same, then NormaliseEntry.
std::string AskEntry(Ui& ui, int column, int row, int width, std::uint8_t attribute, int limit,
                     std::string text = {});

// A title as typed, without blanks at its ends; empty when NormaliseEntry finds nothing in it.
std::string TrimmedTitle(const std::string& typed);

// A number typed into the field: the whole text in digits, nothing otherwise.
std::optional<int> NumberOf(const std::string& text);

}  // namespace qv
