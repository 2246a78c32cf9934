#pragma once
// What one query found, as data: how it ended and the trips the directions area shows at
// its end, panel by panel from the top (a one-ride box of the other search above a core
// trip, or one panel over the whole area). The driver works out each trip from what the
// searches found and places it in ShownTrips, then has the writers draw it.

#include <variant>
#include <vector>

#include "engine/itinerary.h"

namespace qv {

enum class QueryOutcome {
  kShown,      // directions are on the screen
  kSamePlace,  // "Stops At Same Place"
  kNotFound,   // "Your Route Not Found"
  kCancelled,  // a key or button stopped the search
};

using TripLeg = std::variant<CoreLeg, OtherRideLeg>;

// One panel of the directions area (rows top..bottom) and the legs written in it.
struct ShownTrip {
  int top = 0;
  int bottom = 0;
  std::vector<TripLeg> legs;
  friend bool operator==(const ShownTrip&, const ShownTrip&) = default;
};

struct QueryResult {
  QueryOutcome outcome = QueryOutcome::kNotFound;
  std::vector<ShownTrip> trips;  // top to bottom
  ExpressTable express;          // of the core trip shown, empty when none
};

// The trips on the directions area while a query places them.
class ShownTrips {
 public:
  void Clear() { trips_.clear(); }
  // trip now covers its rows: the trips placed on those rows before are gone.
  void Place(ShownTrip trip);

  const std::vector<ShownTrip>& trips() const { return trips_; }

 private:
  std::vector<ShownTrip> trips_;
};

}  // namespace qv
