#pragma once
// Keys in test failures by name: "Extended(45)", "Ordinary(13)".

#include <ostream>

#include "platform/key_event.h"

namespace qv {

inline void PrintTo(const KeyEvent& key, std::ostream* out) {
  if (key.extended()) {
    *out << "Extended(" << int{key.scan} << ")";
  } else {
    *out << "Ordinary(" << int{key.code} << ")";
  }
}

}  // namespace qv
