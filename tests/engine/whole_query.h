#pragma once
// One query as the entry fields hand it on, and the transfer cache saved as the driver saves
// it after presenting the directions.

#include <string_view>

#include "engine/city_engine.h"
#include "engine/query_driver.h"

namespace qv {

template <typename PlatformType>
QueryResult WholeQuery(BasicCityEngine<PlatformType>& e, std::string_view start,
                       std::string_view dest) {
  ResetQuery(e.engine);
  e.engine.it.queryStart = StopName(start);
  e.engine.it.queryDest = StopName(dest);
  QueryResult result = SearchQuery(e.engine);
  SaveGrownTransferCache(e.engine);
  return result;
}

}  // namespace qv
