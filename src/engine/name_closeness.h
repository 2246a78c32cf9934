#pragma once
// How close a typed name is to a known one: for the names a traveller meant and the options
// a user meant.

#include <string_view>

namespace qv {

// How far typed is from stored: the edit distance to the whole of stored, or one more than
// that to its closest beginning.
int Closeness(std::string_view typed, std::string_view stored);
// The largest Closeness that is still a likely slip rather than a guess.
int FarthestCloseness(std::string_view typed);

// The edit distance with a swap of two neighbours counted as one edit; with prefixOfB the
// distance to the closest beginning of b.
int EditDistance(std::string_view a, std::string_view b, bool prefixOfB = false);

}  // namespace qv
