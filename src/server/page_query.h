#pragma once
// The query a page shows, as the rider typed it: what the form is filled with and what its
// permalink holds.

#include <string>

#include "server/request_params.h"

namespace qv {

struct PageQuery {
  std::string system;  // the system parameter; empty: the first system
  std::string from;
  std::string to;
  TravelSwitches switches;
};

// The query from the page's parameters; "reverse" swaps from and to (the Reverse button of
// the form). The parameters the page does not know are left out.
PageQuery PageQueryOf(const QueryParams& params);

// The parameters of a route request for the query (without "reverse").
QueryParams RouteParams(const PageQuery& query);

// "system=...&from=...&to=..." and the switches that are on.
std::string QueryString(const PageQuery& query);

}  // namespace qv
