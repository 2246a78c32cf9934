/*
 * Counts the set flags of each line record; a single express stop gives false.
 */
#include "database/express_flags.h"

#include <algorithm>

namespace qv {

void RecomputeExpressFlags(CityModel& model) {
  for (LineOptions& options : model.lineOptions) {
    options.hasExpress =
        std::count(options.expressStop.begin(), options.expressStop.end(), true) >= 2;
  }
}

}  // namespace qv
