#pragma once
// The page at "/": the form (two names with completion, the three switches, Reverse) and,
// when the query was sent, the answer written in by the server, so the page works without
// its script too.

#include <string>
#include <vector>

#include "server/page_query.h"
#include "server/system_answerer.h"

namespace qv {

// answerHtml: from RenderAnswer or RenderMessage, or empty before any query.
std::string RenderPage(const std::vector<SystemSummary>& systems, const PageQuery& query,
                       const std::string& answerHtml);

}  // namespace qv
