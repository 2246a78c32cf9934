#pragma once
// What the city's directions tell a rider about a leg: whether the route number and the
// stop count are shown for its network, and the names of its core lines.

#include <array>
#include <string>
#include <vector>

#include "answer.h"
#include "database/city_model.h"

namespace qv::rider {

struct CityTerms {
  bool coreCountShown = true;
  bool otherCountShown = true;
  bool specialCountShown = true;
  bool special2CountShown = true;
  bool otherNumberShown = true;
  bool specialNumberShown = true;
  // Per core line 1..10: its title and short titles, in lower case.
  std::array<std::vector<std::string>, kMaxLines + 1> lineNames;

  bool CountShown(Network network) const;
  bool NumberShown(Network network) const;
};

CityTerms TermsOf(const CityModel& city);

}  // namespace qv::rider
