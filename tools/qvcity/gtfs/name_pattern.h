#pragma once
// An operator's pattern of noise in stop names (the rules' `strip`), matched by RE2: its
// time is linear in the name whatever the pattern, so no pattern can hang an import the way
// a backtracking one can. RE2 has no back-references and no look-around.

#include <memory>
#include <stdexcept>
#include <string>

namespace re2 {
class RE2;
}

namespace qv::gtfs {

// Why RE2 does not accept a pattern, in its own words.
class PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NamePattern {
 public:
  // Throws PatternError for a pattern RE2 does not accept.
  explicit NamePattern(const std::string& pattern);

  // Removes every match from name.
  void RemoveFrom(std::string& name) const;

 private:
  std::shared_ptr<const re2::RE2> pattern_;
};

}  // namespace qv::gtfs
