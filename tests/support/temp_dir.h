#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  void WriteFile(std::string_view name, std::string_view bytes) const;
  void WriteFile(std::string_view name, const std::vector<unsigned char>& bytes) const;
  // Empty string when the file does not exist.
  std::string ReadFile(std::string_view name) const;
  bool Exists(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace qv
