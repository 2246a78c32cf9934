/*
 * Decides on monochrome: "mono" counts only as the sole parameter, "MONO" or "/m" with others
 * behind it too.
 */
#include "shell/command_line.h"

namespace qv {

bool ParametersAskMonochrome(const std::vector<std::string>& parameters, bool wantColour) {
  if (parameters.size() == 1 && parameters[0] == "mono") return true;
  if (!wantColour) return true;
  return !parameters.empty() && (parameters[0] == "MONO" || parameters[0] == "/m");
}

}  // namespace qv
