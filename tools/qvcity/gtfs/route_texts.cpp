#include "route_texts.h"

#include <set>

#include "ascii_folding.h"
#include "database/records.h"

namespace qv::gtfs {

namespace {

// The feed's short name (else its id) in upper-case letters and digits.
std::string BaseText(const Route& route) {
  // A short name without a letter or digit falls through to the id, and an id without one to X, so
  // the result is not empty.
  for (const std::string* name : {&route.shortName, &route.id}) {
    std::string base;
    for (const char c : FoldToAscii(*name, {}).value_or(*name)) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        base += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    }
    if (!base.empty()) return base;
  }
  return "X";
}

// The first of the texts to try for a name that does not fit or is taken (best first) that
// `take` accepts; "" when it takes none. Made one by one: the first or second mostly is.
template <typename Take>
std::string FirstAlternative(const std::string& base, std::size_t length, Take take) {
  std::string found;
  auto offer = [&](std::string text) {
    if (!take(text)) return false;
    found = std::move(text);
    return true;
  };
  if (base.size() <= length && offer(base)) return found;
  if (base.size() >= length) {
    if (offer(base.substr(0, length))) return found;
    if (length >= 2) {
      if (offer(base.substr(0, length - 1) + base.back())) return found;
      if (offer(base.substr(0, 1) + base.substr(base.size() - (length - 1)))) return found;
    }
  }
  const std::string stem = base.substr(0, std::min(base.size(), length - 1));
  for (const char c : std::string_view("23456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    if (offer(stem + c)) return found;
  }
  for (int n = 1; n < 1000; ++n) {
    const std::string number = std::to_string(n);
    if (number.size() <= length && offer(number)) return found;
  }
  return found;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The result is empty when A to Z are all taken.
std::string FreeLetter(char preferred, const std::set<char>& taken) {
  if (!taken.contains(preferred)) return std::string(1, preferred);
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (!taken.contains(c)) return std::string(1, c);
  }
  return {};
}

}  // namespace

RouteTexts AssignRouteTexts(const Feed& feed, const std::vector<CityRoute>& routes) {
  RouteTexts result;
  result.texts.resize(routes.size());
  // The deleted route stops' mark: no route may have it.
  const std::string deleted(kDeletedRouteText);
  std::set<std::string> used = {deleted};
  std::set<char> busLetters;
  std::vector<std::size_t> pending;
  // Bus routes whose own name fits keep it (the busiest, when two have the same name).
  for (std::size_t i = 0; i < routes.size(); ++i) {
    if (routes[i].mode != Mode::kOther) continue;
    const std::string base = BaseText(feed.routes[routes[i].route]);
    if (base.size() <= kRouteTextLength && used.insert(base).second) {
      result.texts[i] = base;
    } else {
      pending.push_back(i);
    }
  }
  for (const std::size_t i : pending) {
    result.texts[i] =
        FirstAlternative(BaseText(feed.routes[routes[i].route]), kRouteTextLength,
                         [&](const std::string& text) { return used.insert(text).second; });
  }
  used.erase(deleted);
  for (const std::string& text : used) busLetters.insert(text.front());
  used.insert(deleted);
  bool rail = false;
  bool ferry = false;
  for (const CityRoute& route : routes) {
    rail = rail || route.mode == Mode::kSpecial;
    ferry = ferry || route.mode == Mode::kSpecial2;
  }
  if (rail) {
    result.specialLetter = FreeLetter('R', busLetters);
    busLetters.insert(result.specialLetter.front());
  }
  if (ferry) result.special2Letter = FreeLetter('F', busLetters);
  for (std::size_t i = 0; i < routes.size(); ++i) {
    if (routes[i].mode == Mode::kOther) continue;
    const std::string& letter =
        routes[i].mode == Mode::kSpecial ? result.specialLetter : result.special2Letter;
    const std::string rest = FirstAlternative(
        BaseText(feed.routes[routes[i].route]), kRouteTextLength - 1,
        [&](const std::string& text) { return used.insert(letter + text).second; });
    if (!rest.empty()) result.texts[i] = letter + rest;
  }
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const Route& route = feed.routes[routes[i].route];
    const std::string feedName = route.shortName.empty() ? route.id : route.shortName;
    const bool renamed = BaseText(route) != result.texts[i] || feedName.size() > kRouteTextLength;
    if (renamed) result.renamed.push_back({feedName, result.texts[i]});
    // The text is told as the number: it must be what the vehicles of the route, and of its
    // mirror, show (a rail text carries the special letter, so it seldom is).
    bool number = Lowered(route.shortName) == Lowered(result.texts[i]);
    if (routes[i].partner != kNone) {
      number =
          number && Lowered(feed.routes[routes[i].partner].shortName) == Lowered(result.texts[i]);
    }
    if (!number && routes[i].mode == Mode::kOther) result.hideOtherNumbers = true;
    if (!number && routes[i].mode == Mode::kSpecial) result.hideSpecialNumbers = true;
  }
  return result;
}

}  // namespace qv::gtfs
