#pragma once
// The editor of one core line: its stops (add, rename, insert, delete) and its options.

#include "context/system_context.h"
#include "manager/core_edits.h"

namespace qv {

// Pre: 1 <= line <= lineCount.
void EditCoreLine(SystemContext& context, CoreEdits& edits, int line);

}  // namespace qv
