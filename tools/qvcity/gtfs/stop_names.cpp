#include "stop_names.h"

#include "ascii_folding.h"
#include "database/name_text.h"

namespace qv::gtfs {

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Single blanks, none at either end; control characters as blanks.
std::string SingleBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || static_cast<unsigned char>(c) < 32 || c == 127;
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return Trimmed(out);
}

std::string WithoutLeadingThe(std::string name) {
  while (name.starts_with("the ")) name = Trimmed(std::string_view(name).substr(4));
  return name;
}

}  // namespace

std::string ExpandedForm(std::string name) {
  return ExpandedStreetName(std::move(name));
}

std::string TypedForm(std::string_view text) {
  // The entry field holds 30 characters.
  return ExpandedForm(RewrittenName(TidiedName(text), false).substr(0, kStopNameLength));
}

// A stored name is in typed form when typing it gives it back; trailing dots go, and the
// abbreviation at the end is expanded, until it is.
std::string Typable(std::string name) {
  for (;;) {
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    name = WithoutLeadingThe(std::move(name));
    // A typed "here" empties the field, so no stop may be called that.
    if (name == "here") return "here stop";
    const std::string expanded = ExpandedForm(name);
    if (expanded == name) return name;
    name = expanded;
  }
}

std::optional<std::string> CleanStopName(std::string_view feedName, const NameRules& rules,
                                         std::string* unmapped) {
  std::string name(feedName);
  if (const auto rule = rules.rename.find(name); rule != rules.rename.end()) name = rule->second;
  for (const NamePattern& noise : rules.strip) noise.RemoveFrom(name);
  std::optional<std::string> ascii =
      FoldToAscii(name, rules.translate, unmapped,
                  rules.transliterate ? Scripts::kTransliterate : Scripts::kLatinOnly);
  if (!ascii) return std::nullopt;
  std::string out;
  for (const char c : *ascii) {
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == '&' || c == '@') {
      out += " and ";
    } else if (c != '\'' && c != '`') {
      out += c;
    }
  }
  return Typable(SingleBlanks(out));
}

std::string CutStopName(std::string_view clean) {
  if (clean.size() <= kStopNameLength) return std::string(clean);
  std::string cut(clean.substr(0, kStopNameLength + 1));
  const auto lastBlank = cut.rfind(' ');
  cut.resize(lastBlank == std::string::npos || lastBlank == 0 ? kStopNameLength : lastBlank);
  // A bracket the cut left open is closed, after a shorter cut when there is no room.
  if (const auto open = cut.rfind('(');
      open != std::string::npos && open > 0 && cut.find(')', open) == std::string::npos) {
    while (cut.size() >= kStopNameLength && cut.rfind(' ') > open + 1) cut.resize(cut.rfind(' '));
    cut = cut.size() < kStopNameLength && cut.size() > open + 1 ? cut + ")" : cut.substr(0, open);
  }
  while (!cut.empty() && std::string_view(" -,/;:").find(cut.back()) != std::string_view::npos) {
    cut.pop_back();
  }
  return Typable(cut);
}

}  // namespace qv::gtfs
