#pragma once
// Screen text as the terminal tests read it: UTF-8, one code point per cell.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::term {

void AppendUtf8(std::string& out, std::uint32_t codePoint);
int CodePointCount(std::string_view utf8);
// `count` code points of `utf8` from code point `first` (0-based).
std::string CodePoints(std::string_view utf8, int first, int count);
// The rows numbered from 1 and framed, for failure messages.
std::string NumberedRows(const std::vector<std::string>& rows);

}  // namespace qv::term
