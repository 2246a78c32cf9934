// The command line's arguments as any bytes at all (input: the arguments one after another,
// each ended by a zero byte). Parsing must never crash, and nothing it writes may carry a
// control character to the terminal.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// What reaches the terminal: printable bytes and line ends only.
void RequireShowable(const std::string& text) {
  for (unsigned char c : text) Require(c == '\n' || (c >= 0x20 && c != 0x7F));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(static_cast<char>(data[i]));
    }
  }
  if (arguments.back().empty()) arguments.pop_back();
  std::ostringstream out;
  std::ostringstream err;
  const qv::ParsedArguments parsed = qv::ParseArguments(arguments, out, err);
  RequireShowable(err.str());
  // Either options to act on, or help (status 0) or a usage error (status 2) said.
  Require(parsed.options ? err.str().empty() : parsed.status == 0 || parsed.status == 2);
  return 0;
}
