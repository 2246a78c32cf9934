/*
 * Maps a route_type to a mode in two steps: a fixed table gives the default, then the rules' core
 * types may override it. Types found in neither end as kNone.
 */
#include "route_modes.h"

#include <algorithm>

namespace qv::gtfs {

namespace {

bool Within(int type, int first, int last) {
  return type >= first && type <= last;
}

Mode DefaultMode(int type) {
  if (type == 0 || type == 1 || type == 12 || Within(type, 400, 499) || Within(type, 900, 999)) {
    return Mode::kCore;
  }
  if (type == 2 || Within(type, 100, 199)) return Mode::kSpecial;
  if (type == 4 || Within(type, 1000, 1099) || type == 1200) return Mode::kSpecial2;
  if (type == 3 || Within(type, 5, 7) || type == 11 || Within(type, 200, 299) ||
      Within(type, 700, 899) || Within(type, 1300, 1499) || type == 1700) {
    return Mode::kOther;
  }
  return Mode::kNone;
}

}  // namespace

Mode ModeOf(int routeType, const ImportRules& rules) {
  const Mode mode = DefaultMode(routeType);
  if (!rules.coreTypes) return mode;
  if (std::find(rules.coreTypes->begin(), rules.coreTypes->end(), routeType) !=
      rules.coreTypes->end()) {
    return Mode::kCore;
  }
  // With core types {1}, a type 0 route falls from core to other, while type 2 stays special; a
  // listed type becomes core whatever its default, kNone included.
  return mode == Mode::kCore ? Mode::kOther : mode;
}

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::kCore:
      return "core";
    case Mode::kOther:
      return "other";
    case Mode::kSpecial:
      return "special";
    case Mode::kSpecial2:
      return "special2";
    case Mode::kNone:
      break;
  }
  return "none";
}

}  // namespace qv::gtfs
