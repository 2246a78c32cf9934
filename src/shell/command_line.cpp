#include "shell/command_line.h"

namespace qv {

std::string LowerParameter(const std::string& parameter) {
  std::string lowered = parameter;
  for (char& c : lowered) {
    auto code = static_cast<unsigned char>(c);
    if (code >= 65 && code <= 95) c = static_cast<char>(code + 32);
  }
  return lowered;
}

bool ParametersAskMonochrome(const std::vector<std::string>& parameters, bool wantColour) {
  if (parameters.size() == 1 && parameters[0] == "mono") return true;
  if (!wantColour) return true;
  return !parameters.empty() && (parameters[0] == "MONO" || parameters[0] == "/m");
}

}  // namespace qv
