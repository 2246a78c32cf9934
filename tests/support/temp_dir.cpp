/*
 * Creates a uniquely named directory under the system's temporary path, reads and writes files in
 * it byte for byte, and removes the whole tree on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qvdir-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in pattern itself, so path_ can be taken
  // only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + File(name));
}

void TempDir::WriteFile(std::string_view name, const std::vector<unsigned char>& bytes) const {
  WriteFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempDir::ReadFile(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(std::string_view name) const {
  return std::filesystem::exists(File(name));
}

}  // namespace qv
