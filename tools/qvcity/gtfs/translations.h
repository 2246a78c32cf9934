#pragma once
// The names of stops and routes in the rider's language, from the feed's translations.txt,
// in either of its forms: a row names a table, a field, a language and the translation, and
// the record it is for by its id (record_id) or by the text it translates (field_value); or,
// in the older form, the name fields of stops.txt and routes.txt hold a trans_id, and a row
// gives the text of a trans_id in a language (lang).

#include <string>

#include "feed.h"
#include "feed_files.h"

namespace qv::gtfs {

// Puts the translations into `language` over the feed's stop names and route names, and says
// in feed.notes how many were used (or that the feed has translations the import did not ask
// for). Nothing changes without translations.txt.
void ApplyTranslations(const FeedFiles& files, const std::string& language, Feed& feed);

}  // namespace qv::gtfs
