#pragma once
// A private directory for the manager's work files while a city is built, removed with
// everything in it at the end.

#include <string>

namespace qv::city {

class WorkDirectory {
 public:
  WorkDirectory();  // throws std::runtime_error when no directory can be made
  ~WorkDirectory();
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qv::city
