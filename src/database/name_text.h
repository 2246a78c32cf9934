#pragma once
// Pure text helpers for stop names: how typed names are tidied and rewritten, and how
// stored (lower-case) names are shown. The typed-name rules come twice: on the entry
// field's StopName, and on any text for the importer, which must store every name in the
// form typing it gives.

#include <string>
#include <string_view>

#include "database/fixed_string.h"

namespace qv {

// Trims and lowers A-Z; a text of blanks only becomes empty.
void TidyTypedName(StopName& text);
std::string TidiedName(std::string_view text);

// The rewrites of a tidied entry before it is searched: a leading "the " is dropped, the
// first apostrophe is removed unless it opens the name, "here" becomes empty (the field is
// asked again), and a destination "davis square" becomes "davis".
void RewriteTypedName(StopName& text, bool isDestination);
std::string RewrittenName(std::string name, bool isDestination);

// Raises every code 65-95 by 32 (A-Z to a-z, "[\]^_" to "{|}~" and 127).
std::string LowerCaseName(std::string_view text);

// The display form: first letter up, a first word of two letters in capitals, later words
// of four or more letters (or the last word) capitalised; a word starts after a blank, "/",
// "(" or "-".
StopName CapitaliseName(const StopName& text);

// "x st" -> "x street", "x ave" -> "x avenue", a final "." dropped; the expansion only
// where the name stays within 30 characters.
void ExpandStreetAbbreviation(StopName& text);
std::string ExpandedStreetName(std::string name);

}  // namespace qv
