#pragma once
// The first command-line parameter: "mono" or "color" in any letter case is stored in
// cfg.trn; "MONO" or "/m" choose the monochrome palette for this run.

#include <string>
#include <vector>

namespace qv {

// What the parameters ask of the palette, tested in this order after the adapter:
// exactly one parameter "mono", then (after cfg.trn's choice) "MONO" or "/m" first.
bool ParametersAskMonochrome(const std::vector<std::string>& parameters, bool wantColour);

}  // namespace qv
