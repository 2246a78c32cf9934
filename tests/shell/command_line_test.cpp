/*
 * Checks with a table of parameter lists when ParametersAskMonochrome asks for the mono palette.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ParametersAskMonochrome, RulesInOrder) {
  struct Case {
    std::vector<std::string> parameters;
    bool wantColour;
    bool mono;
  };
  // A false wantColour gives mono even against "color". Upper-case "MONO" also counts with a
  // second parameter, while "/m" counts in lower case only.
  const Case cases[] = {
      {{}, true, false},
      {{}, false, true},
      {{"mono"}, true, true},
      {{"mono", "x"}, true, false},  // exactly one parameter for the plain "mono"
      {{"MONO"}, true, true},
      {{"MONO", "x"}, true, true},
      {{"/m"}, true, true},
      {{"/M"}, true, false},
      {{"color"}, true, false},
      {{"color"}, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParametersAskMonochrome(c.parameters, c.wantColour), c.mono)
        << (c.parameters.empty() ? "(none)" : c.parameters[0]) << " want colour " << c.wantColour;
  }
}

}  // namespace
}  // namespace qv
