/*
 * Reads the directions JSON into legs, trip by trip. A missing key or a value of the wrong type
 * throws, so a caller gets the complete answer or none of it. The network decides which field
 * names the ride: the line number on the core, the route text elsewhere.
 */
#include <nlohmann/json.hpp>

#include "answer.h"

namespace qv::rider {

namespace {

Network NetworkOf(const std::string& name) {
  if (name == "core") return Network::kCore;
  if (name == "special") return Network::kSpecial;
  if (name == "special2") return Network::kSpecial2;
  // Unknown text counts as the other network too, so such a leg must carry "route".
  return Network::kOther;
}

}  // namespace

std::vector<AnsweredTrip> ParseRouteJson(std::string_view json) {
  const nlohmann::json answer = nlohmann::json::parse(json);
  std::vector<AnsweredTrip> trips;
  for (const nlohmann::json& trip : answer.at("trips")) {
    AnsweredTrip legs;
    for (const nlohmann::json& leg : trip.at("legs")) {
      AnsweredLeg ride;
      ride.network = NetworkOf(leg.at("network").get<std::string>());
      if (ride.network == Network::kCore) {
        ride.line = leg.at("line").get<int>();
      } else {
        ride.route = leg.at("route").get<std::string>();
      }
      ride.board = leg.at("board").get<std::string>();
      ride.alight = leg.at("alight").get<std::string>();
      ride.stops = leg.at("stops").get<int>();
      legs.push_back(std::move(ride));
    }
    trips.push_back(std::move(legs));
  }
  return trips;
}

}  // namespace qv::rider
