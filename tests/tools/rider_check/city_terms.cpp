/*
 * Reduces a compiled city's setup to what its directions reveal about a leg, so that answers are
 * judged only on what a rider is shown. TermsOf turns the city's "hide" switches into "shown"
 * flags, and the two queries pick the flag for a leg's network.
 */
#include "city_terms.h"

#include "city_mapping.h"

namespace qv::rider {

bool CityTerms::CountShown(Network network) const {
  switch (network) {
    case Network::kCore:
      return coreCountShown;
    case Network::kSpecial:
      return specialCountShown;
    case Network::kSpecial2:
      return special2CountShown;
    case Network::kOther:
      break;
  }
  return otherCountShown;
}

bool CityTerms::NumberShown(Network network) const {
  switch (network) {
    case Network::kCore:
    case Network::kSpecial2:
      return false;  // a line is told by its title; a second-special route by its terminal
    case Network::kSpecial:
      return specialNumberShown;
    case Network::kOther:
      break;
  }
  return otherNumberShown;
}

CityTerms TermsOf(const CityModel& city) {
  const GeneralSetup& general = city.general;
  CityTerms terms;
  terms.coreCountShown = !general.hideCoreStopCount;
  // The hide switch matters only for a network that has a name; without one the count stays shown.
  // The second special network has no switch, so there the name alone hides it.
  terms.otherCountShown = general.otherName.empty() || !general.hideOtherStopCount;
  terms.specialCountShown = general.specialName.empty() || !general.hideSpecialStopCount;
  terms.special2CountShown = general.special2Name.empty();
  terms.otherNumberShown = !general.hideOtherRouteNumbers;
  terms.specialNumberShown = !general.hideSpecialRouteNumbers;
  // Lines count from 1, so entry 0 stays empty.
  for (int line = 1; line <= general.lineCount; ++line) {
    terms.lineNames[static_cast<std::size_t>(line)] = {Lowered(general.lineTitle[line].view()),
                                                       Lowered(general.lineShortTitle[line].view()),
                                                       Lowered(city.shortLineTitles[line].view())};
  }
  return terms;
}

}  // namespace qv::rider
