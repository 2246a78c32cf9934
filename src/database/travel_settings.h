#pragma once
// The traveller's switches that every search reads. A load sets ignoreCore when the system
// has no usable core network; the main menu changes all three afterwards.

namespace qv {

struct TravelSettings {
  bool dayTravel = true;
  bool weekdayTravel = true;
  bool ignoreCore = false;
};

}  // namespace qv
