/*
 * Splits a listen address into host and port and joins the two again, with brackets around a host
 * that holds a colon.
 */
#include "server/listen_address.h"

namespace qv {

std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
  // The last colon divides the text, so "[::1]:80" gives the host "[::1]" and the digits "80".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  std::string host = text.substr(0, colon);
  const bool bracketed = host.front() == '[';
  if (bracketed) {
    // Under three characters there is nothing between the brackets: "[]" is refused.
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return std::nullopt;  // an IPv6 address needs its brackets
  }
  const std::string digits = text.substr(colon + 1);
  // At most five digits keep stoi within an int; "70000" passes here and is refused by the range
  // check below.
  if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int port = std::stoi(digits);
  if (port > 65535) return std::nullopt;
  return ListenAddress{host, port};
}

std::string ListenText(const ListenAddress& address) {
  const bool v6 = address.host.find(':') != std::string::npos;
  return (v6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

}  // namespace qv
