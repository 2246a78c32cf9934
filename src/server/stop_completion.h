#pragma once
// The stop names a traveller may mean while typing a name: for the page's autocompletion.

#include <string_view>

#include "database/city_model.h"
#include "server/system_answerer.h"

namespace qv {

// At most this many names, matches and suggestions together.
inline constexpr std::size_t kMaxCompletions = 10;

// Pre: typed is printable and at most an entry field long. Stored stop names and aliases
// that begin with what was typed (tidied as the field tidies it), then those with a later
// word that does, each group in byte order; when nothing matches, the command line's
// suggestions for the name. Nothing for a blank text.
StopsReply CompleteStopName(const CityModel& city, std::string_view typed);

}  // namespace qv
