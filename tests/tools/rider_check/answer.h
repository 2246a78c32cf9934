#pragma once
// A directions answer as the command line gives it with --format json, read back into legs.

#include <string>
#include <string_view>
#include <vector>

namespace qv::rider {

enum class Network { kCore, kOther, kSpecial, kSpecial2 };

struct AnsweredLeg {
  Network network = Network::kOther;
  int line = 0;       // core legs: the line number
  std::string route;  // other legs: the route text
  std::string board;  // names as shown; compared without letter case
  std::string alight;
  int stops = 0;  // the count the directions tell, unless the city hides it
};

using AnsweredTrip = std::vector<AnsweredLeg>;

// Every trip the screen shows. Throws nlohmann::json's errors on text that is not an answer.
std::vector<AnsweredTrip> ParseRouteJson(std::string_view json);

}  // namespace qv::rider
