#pragma once
// Text from outside the program (arguments, file contents, the environment) made safe to show
// on a terminal: a control character written raw could move the cursor, retitle the window
// or worse, so every one is shown as its escape instead.

#include <string>
#include <string_view>

namespace qv {

// Bytes that form printable UTF-8 are kept; every other byte becomes "\xHH": the C0
// controls (newline and tab too), DEL, both bytes of a C1 control (U+0080 to U+009F), and
// any byte that is no part of valid UTF-8. A backslash stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace qv
