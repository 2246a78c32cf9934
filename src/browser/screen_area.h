#pragma once
// What the browser's screens share in drawing: the F2 label and the manager's mark.

#include <string_view>

namespace qv {

// The label of F2 on the other list and on the route screens.
inline constexpr std::string_view kNoteStopLabel = "F2=Note Stopname";

// The stop lists' mark inside the manager, left of the command labels of rows 1-3 so that
// they do not cover it.
inline constexpr std::string_view kInDatabaseTag = "In Database";
inline constexpr int kInDatabaseColumn = 58;
inline constexpr int kInDatabaseRow = 3;

}  // namespace qv
