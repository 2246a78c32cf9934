#pragma once
// Where qvdir --serve listens, as --listen names it.

#include <optional>
#include <string>

namespace qv {

struct ListenAddress {
  std::string host;
  int port = 0;  // 0: a free port the system chooses
  friend bool operator==(const ListenAddress&, const ListenAddress&) = default;
};

// "HOST:PORT", the host a name or an IPv4 address, or "[IPv6]:PORT"; nullopt for anything
// else.
std::optional<ListenAddress> ParseListenAddress(const std::string& text);

// "HOST:PORT", an IPv6 host in brackets.
std::string ListenText(const ListenAddress& address);

}  // namespace qv
