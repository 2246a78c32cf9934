// A request's query string as any bytes at all, decoded by the HTTP library as the server
// decodes it, then checked as the server checks it. Nothing may crash, and every name that
// passes must be one an entry field could hold; the page's escaping must leave no markup.

#include <httplib.h>

#include <cstdint>
#include <string>

#include "server/html_text.h"
#include "server/page_query.h"
#include "server/request_params.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void RequireFieldName(const qv::StopName& name) {
  Require(!name.empty() && name.size() <= qv::StopName::kCapacity);
  for (const char c : name.view()) Require(c >= 32 && c <= 126);
}

void RequireNoMarkup(const std::string& text) {
  Require(qv::HtmlEscape(text).find_first_of("<>\"'") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string query(reinterpret_cast<const char*>(data), size);
  qv::QueryParams params;
  httplib::detail::parse_query_text(query, params);

  const auto route = qv::ParseRouteRequest(params);
  if (const auto* request = std::get_if<qv::RouteRequest>(&route)) {
    RequireFieldName(request->start);
    RequireFieldName(request->dest);
  }
  const auto stops = qv::ParseStopsRequest(params);
  if (const auto* request = std::get_if<qv::StopsRequest>(&stops)) {
    Require(request->typed.size() <= qv::StopName::kCapacity);
  }
  // The page takes what the API refuses, fills its form with it and links to it.
  const qv::PageQuery page = qv::PageQueryOf(params);
  RequireNoMarkup(page.from);
  RequireNoMarkup(page.to);
  const std::string link = qv::QueryString(page);
  Require(link.find_first_of(" <>\"'#\n") == std::string::npos);
  qv::ParseRouteRequest(qv::RouteParams(page));
  return 0;
}
