#pragma once
// The core line editor's options: car signs and car directions by range of stops, the
// display colour, the express stops and the short title.

#include "context/system_context.h"
#include "manager/core_edits.h"

namespace qv {

// The options menu of the line, until Exit. Pre: 1 <= line <= lineCount.
void EditLineOptions(SystemContext& context, CoreEdits& edits, int line);

}  // namespace qv
