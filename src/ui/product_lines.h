#pragma once
// Lines that name the program's makers on the title screen, the loading banner, the system
// choice and the About text.

namespace qv {

inline constexpr const char* kAuthorLine = "  Written by the qvdir team";

}  // namespace qv
