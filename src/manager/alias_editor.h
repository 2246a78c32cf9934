#pragma once
// "     Alias": the paged list of aliases, other names a traveller may type for a stop. "New"
// adds one, choosing an alias deletes it.

#include "context/system_context.h"

namespace qv {

// Edits the alias table in memory, kept sorted by alias name; count is the number in use
// when the list is left, for the caller to write.
void EditAliases(SystemContext& context, int& count);

}  // namespace qv
