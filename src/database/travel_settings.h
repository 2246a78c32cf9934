#pragma once
// The traveller's switches that every search reads. After a load all three are reset, with
// ignoreCore set when the system has no usable core network; the main menu changes them.

namespace qv {

struct TravelSettings {
  bool dayTravel = true;
  bool weekdayTravel = true;
  bool ignoreCore = false;
};

}  // namespace qv
