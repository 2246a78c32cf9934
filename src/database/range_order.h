#pragma once
// The order of a line's car-sign and car-direction ranges: the filled entries by the length
// of their range, shortest first. The directions take the first range that holds a stop, so
// a short range inside a longer one must come before it.

#include <span>

#include "database/records.h"

namespace qv {

// Sorts the filled entries at the front of `entries` (those before the first with
// startIndex 0) by |startIndex - endIndex| with a bubble sort that swaps neighbours only
// when the later one is strictly shorter, so equal lengths keep their order.
void OrderStopRanges(std::span<RangeTitle> entries);

}  // namespace qv
