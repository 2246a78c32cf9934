#pragma once
// Feed files should be UTF-8, but regional feeds are still written in Latin-1: a file that is
// not valid UTF-8 is read as Latin-1 and converted, and the caller warns.

#include <string>
#include <string_view>

namespace qv::gtfs {

bool IsValidUtf8(std::string_view text);

// Each byte as the Latin-1 character of that code, in UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// The same in place: the text grows once, to WidenedSize (one byte more for each byte of
// 0x80 or more).
void WidenLatin1(std::string& text);
std::size_t WidenedSize(std::string_view text);

}  // namespace qv::gtfs
