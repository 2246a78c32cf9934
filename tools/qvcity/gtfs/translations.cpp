#include "translations.h"

#include <map>
#include <set>

#include "csv_reader.h"

namespace qv::gtfs {

namespace {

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

}  // namespace

void ApplyTranslations(const FeedFiles& files, const std::string& language, Feed& feed) {
  const FeedText* file = files.Find("translations.txt");
  if (!file) return;
  CsvReader csv(file->name, file->text);
  const int table = csv.Column("table_name");
  const int field = csv.Column("field_name");
  const int lang = csv.Column("language");
  const int translation = csv.Column("translation");
  const int recordId = csv.Column("record_id");
  const int fieldValue = csv.Column("field_value");
  if (table < 0 || field < 0 || lang < 0 || translation < 0) {
    feed.notes.push_back("translations.txt is not of the table_name/field_name form: not used");
    return;
  }
  std::map<std::string, Translated> fields;  // "stops.stop_name": its translations
  std::set<std::string> languages;
  while (csv.Next()) {
    const std::string rowLanguage = Trimmed(csv.Field(lang));
    languages.insert(rowLanguage);
    if (language.empty() || rowLanguage != language) continue;
    Translated& translated = fields[Trimmed(csv.Field(table)) + "." + Trimmed(csv.Field(field))];
    const std::string text = Trimmed(csv.Field(translation));
    if (const std::string id = Trimmed(csv.Field(recordId)); !id.empty()) {
      translated.byId[id] = text;
    } else if (const std::string value = Trimmed(csv.Field(fieldValue)); !value.empty()) {
      translated.byValue[value] = text;
    }
  }
  if (language.empty()) {
    std::string list;
    for (const std::string& name : languages) list += (list.empty() ? "" : ", ") + name;
    feed.notes.push_back("translations.txt has names in " + list + "; --language LANG uses them");
    return;
  }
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
