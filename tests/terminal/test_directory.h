#pragma once
// A fresh directory for one test, removed with everything in it at the end. CopyProgram puts a
// private copy of the test program directory (the program, its help file, the pristine built-in
// city) into it, so that what one run writes (cfg.trn, the city files) never reaches another
// test, and nothing a user did in the run directory reaches any.

#include <string>
#include <string_view>

namespace qv::term {

class TestDirectory {
 public:
  TestDirectory();
  ~TestDirectory();
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Copies the test program directory's files, the program itself as a real file (it checks
  // that it runs as ./qvdir); it holds no cfg.trn, so every run starts from the defaults.
  void CopyProgram() const;
  bool Exists(std::string_view name) const;
  std::string ReadFile(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace qv::term
