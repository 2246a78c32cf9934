#include "database/name_text.h"

namespace qv {

namespace {

constexpr bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr char ToUpper(char c) {
  return static_cast<char>(c - 'a' + 'A');
}

}  // namespace

std::string TidiedName(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  std::string tidy(text.substr(first, last - first + 1));
  for (char& c : tidy) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tidy;
}

void TidyTypedName(StopName& text) {
  text = TidiedName(text.view());
}

std::string RewrittenName(std::string name, bool isDestination) {
  if (name.starts_with("the ")) name.erase(0, 4);
  // An apostrophe that opens the name is kept: it is taken as part of it.
  if (const std::size_t apostrophe = name.find('\'');
      apostrophe != std::string::npos && apostrophe > 0) {
    name.erase(apostrophe, 1);
  }
  if (name == "here") name.clear();
  if (isDestination && name == "davis square") name = "davis";
  return name;
}

void RewriteTypedName(StopName& text, bool isDestination) {
  text = RewrittenName(text.str(), isDestination);
}

std::string LowerCaseName(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 65 && c <= 95) c = static_cast<char>(c + 32);
  }
  return lower;
}

StopName CapitaliseName(const StopName& text) {
  std::string name = text.str();
  if (name.empty()) return text;
  if (IsLowerLetter(name[0])) name[0] = ToUpper(name[0]);
  // A first word of two letters is an abbreviation ("MT Vernon").
  if (name.size() >= 2 && IsLowerLetter(name[1]) && name.find(' ') == 2) name[1] = ToUpper(name[1]);
  // Later words are capitalised unless they are short words inside the name. A word starts
  // after a blank, and after "/", "(" or "-" as in "Kendall/Mit" and "Cedar Rd (Palm Cove)".
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (!IsLowerLetter(name[i]) ||
        std::string_view(" /(-").find(name[i - 1]) == std::string_view::npos) {
      continue;
    }
    const std::size_t nextBlank = name.find(' ', i);
    if (nextBlank == std::string::npos || nextBlank - i >= 4) name[i] = ToUpper(name[i]);
  }
  return name;
}

std::string ExpandedStreetName(std::string name) {
  if (name.size() > 1 && name.back() == '.') name.pop_back();
  if (name.size() >= 4 && name.size() <= 26 && name.ends_with(" st")) {
    name += "reet";
  } else if (name.size() >= 5 && name.size() <= 27 && name.ends_with(" ave")) {
    name += "nue";
  }
  return name;
}

void ExpandStreetAbbreviation(StopName& text) {
  text = ExpandedStreetName(text.str());
}

}  // namespace qv
