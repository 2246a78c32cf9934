#include "name_pattern.h"

#include <re2/re2.h>

namespace qv::gtfs {

NamePattern::NamePattern(const std::string& pattern) {
  RE2::Options options;
  options.set_log_errors(false);
  // Bounds RE2's own memory for a pattern of many repetitions.
  options.set_max_mem(8 << 20);
  auto compiled = std::make_shared<const RE2>(pattern, options);
  if (!compiled->ok()) throw PatternError(compiled->error());
  pattern_ = std::move(compiled);
}

void NamePattern::RemoveFrom(std::string& name) const {
  RE2::GlobalReplace(&name, *pattern_, "");
}

}  // namespace qv::gtfs
