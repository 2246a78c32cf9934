/*
 * Sorts in place by exchange passes; each carries the greatest remaining name to the end, so the
 * next stops one earlier.
 */
#include "database/alias_order.h"

#include <utility>

namespace qv {

void SortAliases(CityModel& model, int count) {
  for (int pass = 1; pass < count; ++pass) {
    for (int k = 1; k <= count - pass; ++k) {
      if (model.aliases[k].aliasName > model.aliases[k + 1].aliasName) {
        std::swap(model.aliases[k], model.aliases[k + 1]);
      }
    }
  }
}

}  // namespace qv
