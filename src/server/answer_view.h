#pragma once
// A route answer as the page shows it: the steps in the lines' and routes' colours, a strip
// map of the trip in SVG, the express information and the directions as printed. Written
// by the server into the page, and fetched by the page's script, so both ways show one
// rendering.

#include <string>

#include "server/page_query.h"
#include "server/system_answerer.h"

namespace qv {

// The HTML of the answer; every text in it escaped.
std::string RenderAnswer(const RouteReply& reply, const PageQuery& query);

// A message in place of an answer (a name refused, a system that cannot answer).
std::string RenderMessage(const std::string& message);

}  // namespace qv
