/*
 * Sorts the used front part of a range table in place; entries from the first unused one onward
 * stay where they are.
 */
#include "database/range_order.h"

#include <cstdlib>
#include <utility>

namespace qv {

namespace {

int RangeLength(const RangeTitle& range) {
  // A range may be stored backwards: 9 to 4 has length 5, just like 4 to 9.
  return std::abs(range.startIndex - range.endIndex);
}

}  // namespace

void OrderStopRanges(std::span<RangeTitle> entries) {
  std::size_t filled = 0;
  while (filled < entries.size() && entries[filled].startIndex != 0) ++filled;
  for (std::size_t pass = 1; pass < filled; ++pass) {
    // Each pass moves the longest remaining range to the end, so the next can stop one entry
    // earlier.
    for (std::size_t k = 0; k + pass < filled; ++k) {
      if (RangeLength(entries[k + 1]) < RangeLength(entries[k])) {
        std::swap(entries[k], entries[k + 1]);
      }
    }
  }
}

}  // namespace qv
