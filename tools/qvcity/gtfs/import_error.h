#pragma once
// The faults that stop an import: a feed that cannot be read, a required file or column
// that is missing, names that cannot be stored. Every other fault of a feed is a skipped
// row, counted in the report.

#include <stdexcept>

namespace qv::gtfs {

class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qv::gtfs
