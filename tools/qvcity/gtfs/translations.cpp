/*
 * Replaces stop and route names in a loaded feed with their translations into one language.
 * ApplyTranslations picks a reader by the columns present; both readers fill the same
 * TranslationFile, keyed by table and field, so the replacing step does not depend on the form of
 * the file. Translate then goes over the feed's records once per name field. Each way out after
 * the file is found leaves a note in the feed.
 */
#include "translations.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "csv_reader.h"

namespace qv::gtfs {

namespace {

// A row fills one of the two maps, and a later row with the same key replaces the earlier text.
struct Translated {
  std::map<std::string, std::string> byId;     // record_id: translation
  std::map<std::string, std::string> byValue;  // field_value: translation
};

// Translates the field where a row names the record or its text; how many were translated.
template <typename Record>
int Translate(std::vector<Record>& records, const Translated& translated,
              std::string Record::*field, const std::string Record::*id) {
  int count = 0;
  for (Record& record : records) {
    // Both lookups come before the write, as byValue is searched with the name the feed gave,
    // which the write destroys. A translation for the record's own id wins over one for its text,
    // so one stop can differ from others of the same name.
    const auto byId = translated.byId.find(record.*id);
    const auto byValue = translated.byValue.find(record.*field);
    if (byId != translated.byId.end()) {
      record.*field = byId->second;
    } else if (byValue != translated.byValue.end()) {
      record.*field = byValue->second;
    } else {
      continue;
    }
    ++count;
  }
  return count;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// Per translated field ("stops.stop_name"), the translations into one language; and every
// language the file holds.
struct TranslationFile {
  std::map<std::string, Translated> fields;
  std::set<std::string> languages;
};

// The form of today: a row names its table, field and language, and its record by id or by
// the text it translates.
void ReadTableFieldForm(CsvReader& csv, const std::string& language, TranslationFile& file) {
  const int table = csv.Column("table_name");
  const int field = csv.Column("field_name");
  const int lang = csv.Column("language");
  const int translation = csv.Column("translation");
  const int recordId = csv.Column("record_id");
  const int fieldValue = csv.Column("field_value");
  while (csv.Next()) {
    const std::string rowLanguage = Trimmed(csv.Field(lang));
    // The language is noted before the row is filtered, so a run without a chosen language still
    // reads the whole file and can list what it offers.
    file.languages.insert(rowLanguage);
    if (language.empty() || rowLanguage != language) continue;
    // The key joins table and field with a dot, "stops" and "stop_name" giving "stops.stop_name",
    // and must match the keys ApplyTranslations looks up. Rows for other tables are kept under
    // their own keys and stay unused.
    Translated& translated =
        file.fields[Trimmed(csv.Field(table)) + "." + Trimmed(csv.Field(field))];
    const std::string text = Trimmed(csv.Field(translation));
    // The id is preferred when a row has both; a row with neither is dropped.
    if (const std::string id = Trimmed(csv.Field(recordId)); !id.empty()) {
      translated.byId[id] = text;
    } else if (const std::string value = Trimmed(csv.Field(fieldValue)); !value.empty()) {
      translated.byValue[value] = text;
    }
  }
}

// The older form: a name field of stops.txt or routes.txt holds a trans_id, and the file
// gives that id's text in each language.
void ReadTransIdForm(CsvReader& csv, const std::string& language, TranslationFile& file) {
  const int transId = csv.Column("trans_id");
  const int lang = csv.Column("lang");
  const int translation = csv.Column("translation");
  Translated translated;
  while (csv.Next()) {
    const std::string rowLanguage = Trimmed(csv.Field(lang));
    file.languages.insert(rowLanguage);
    if (language.empty() || rowLanguage != language) continue;
    if (const std::string id = Trimmed(csv.Field(transId)); !id.empty()) {
      // The id goes into byValue, not byId, because the feed's name field itself holds the
      // trans_id: a stop whose name reads "T7" is found by that text.
      translated.byValue[id] = Trimmed(csv.Field(translation));
    }
  }
  // A trans_id row does not say which field it serves, so the three name fields share one set of
  // translations.
  for (const char* field : {"stops.stop_name", "routes.route_short_name", "routes.route_long_name"})
    file.fields[field] = translated;
}

}  // namespace

void ApplyTranslations(const FeedFiles& files, const std::string& language, Feed& feed) {
  const FeedText* text = files.Find("translations.txt");
  if (!text) return;
  CsvReader csv(text->name, text->text);
  TranslationFile file;
  const auto has = [&](std::initializer_list<std::string_view> columns) {
    return std::all_of(columns.begin(), columns.end(),
                       [&](std::string_view column) { return csv.Column(column) >= 0; });
  };
  // The table form is tried first, so a file with the columns of both is read as that form.
  // record_id and field_value are not demanded here.
  if (has({"table_name", "field_name", "language", "translation"})) {
    ReadTableFieldForm(csv, language, file);
  } else if (has({"trans_id", "lang", "translation"})) {
    ReadTransIdForm(csv, language, file);
  } else {
    feed.notes.push_back(
        "translations.txt is of neither the table_name/field_name form nor the "
        "trans_id/lang form: not used");
    return;
  }
  // With no language asked for, the names stay as they are and the note lists the languages, each
  // once and in sorted order, as the set keeps them.
  if (language.empty()) {
    std::string list;
    for (const std::string& name : file.languages) list += (list.empty() ? "" : ", ") + name;
    feed.notes.push_back("translations.txt has names in " + list + "; --language LANG uses them");
    return;
  }
  auto& fields = file.fields;
  // Indexing a field the file did not translate makes an empty entry, so its count is 0 and its
  // names stay. The note below is added even when all counts are 0.
  const int stops = Translate(feed.stops, fields["stops.stop_name"], &Stop::name, &Stop::id);
  const int shortNames =
      Translate(feed.routes, fields["routes.route_short_name"], &Route::shortName, &Route::id);
  const int longNames =
      Translate(feed.routes, fields["routes.route_long_name"], &Route::longName, &Route::id);
  feed.notes.push_back("names in \"" + language +
                       "\" from translations.txt: " + std::to_string(stops) + " stop names, " +
                       std::to_string(shortNames + longNames) + " route names");
}

}  // namespace qv::gtfs
