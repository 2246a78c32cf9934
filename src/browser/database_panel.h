#pragma once
// The database manager's box naming the system being edited.

#include "context/system_context.h"

namespace qv {

// Draws the box at columns 3-50, rows 17-22, the system's name (or its slot's label) after
// "   Database:  " on row 11, and the Enter and Escape hints. Draws only.
void ShowDatabasePanel(SystemContext& context);

}  // namespace qv
