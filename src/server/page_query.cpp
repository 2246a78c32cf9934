/*
 * Carries the rider's query between its three forms: the parameters that came in, the PageQuery
 * the form shows, and the parameters or text sent on. Names are not checked here, so even a wrong
 * one can be shown again in the form. Switches that are off are left out on the way out, and
 * "reverse" is used up on the way in, so a permalink does not swap the names a second time.
 */
#include "server/page_query.h"

#include "server/html_text.h"

namespace qv {

namespace {

// A missing parameter and an empty one both give an empty string.
std::string ValueOf(const QueryParams& params, const std::string& name) {
  const auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

}  // namespace

PageQuery PageQueryOf(const QueryParams& params) {
  PageQuery query{ValueOf(params, "system"), ValueOf(params, "from"), ValueOf(params, "to"), {}};
  // The switches as the route request reads them; a value it refuses is refused there.
  const auto on = [&](const std::string& name) {
    const std::string value = ValueOf(params, name);
    return value == "1" || value == "true" || value == "on";
  };
  query.switches = {on("night"), on("weekend"), on("ignoreCore")};
  // Being present is enough, whatever the value. The swap must follow the filling of from and to.
  if (params.count("reverse") > 0) std::swap(query.from, query.to);
  return query;
}

QueryParams RouteParams(const PageQuery& query) {
  QueryParams params{{"system", query.system}, {"from", query.from}, {"to", query.to}};
  if (query.switches.night) params.emplace("night", "1");
  if (query.switches.weekend) params.emplace("weekend", "1");
  if (query.switches.ignoreCore) params.emplace("ignoreCore", "1");
  return params;
}

// Encoding keeps a name from breaking the query apart: "A&B" becomes "A%26B". The "&" between
// parameters stays bare, so the result still needs HtmlEscape inside an attribute.
std::string QueryString(const PageQuery& query) {
  std::string text = "system=" + UrlEncode(query.system) + "&from=" + UrlEncode(query.from) +
                     "&to=" + UrlEncode(query.to);
  if (query.switches.night) text += "&night=1";
  if (query.switches.weekend) text += "&weekend=1";
  if (query.switches.ignoreCore) text += "&ignoreCore=1";
  return text;
}

}  // namespace qv
