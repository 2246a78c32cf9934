#pragma once
// The three commands of qvcity, given their parsed arguments. Each returns the exit status:
// 0 done (check: no problem), 1 a bad source, a failed write or problems found.

#include <ostream>
#include <string>
#include <vector>

namespace qv::city {

inline constexpr int kExitDone = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

struct CompileOptions {
  std::string source;     // the directory of the four TOML files
  std::string extension;  // ".tr1"
  std::string directory = ".";
  bool ifMissing = false;  // write nothing when any data file of the system exists
};

struct DumpOptions {
  std::string target;  // the directory the four TOML files are written to
  std::string extension;
  std::string directory = ".";
  bool force = false;  // overwrite source files that differ from what dump writes
};

struct CheckOptions {
  std::vector<std::string> extensions;
  std::string directory = ".";
};

int RunCompile(const CompileOptions& options, std::ostream& out, std::ostream& err);
int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err);
int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);

}  // namespace qv::city
