#pragma once
// The page's style sheet and script (src/server/assets), built into the program: the
// server serves every resource of the page itself.

#include <string_view>

namespace qv {

std::string_view PageStyleSheet();
std::string_view PageScript();

}  // namespace qv
