#pragma once
// Text placed into the page: every name from a city file may hold "<", "&" or quotes.

#include <string>
#include <string_view>

namespace qv {

// Escapes & < > " and ' so that text stays text in element content and in quoted
// attribute values.
std::string HtmlEscape(std::string_view text);

// Escapes a query-string value (RFC 3986 unreserved characters stay as they are).
std::string UrlEncode(std::string_view text);

}  // namespace qv
