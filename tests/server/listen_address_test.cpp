// What --listen takes.

#include "server/listen_address.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A port is digits alone from 0 to 65535, and neither host nor port may be empty. A host with
// colons needs brackets, since "::1:8080" does not show where the address ends.
TEST(ListenAddressTest, HostAndPortOrNothing) {
  const std::pair<const char*, std::optional<ListenAddress>> cases[] = {
      {"127.0.0.1:8080", ListenAddress{"127.0.0.1", 8080}},
      {"0.0.0.0:80", ListenAddress{"0.0.0.0", 80}},
      {"localhost:0", ListenAddress{"localhost", 0}},
      {"[::1]:8080", ListenAddress{"::1", 8080}},
      {"[::]:65535", ListenAddress{"::", 65535}},
      {"127.0.0.1", std::nullopt},
      {":8080", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:-1", std::nullopt},
      {"127.0.0.1:80x", std::nullopt},
      {"127.0.0.1:123456", std::nullopt},
      {"::1:8080", std::nullopt},
      {"[]:8080", std::nullopt},
      {"[::1:8080", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseListenAddress(text), expected) << text;
  }
  // ListenText puts back the brackets that parsing removed, so its text is again one that
  // ParseListenAddress takes, as the table's "[::1]:8080" shows.
  EXPECT_EQ(ListenText({"::1", 8080}), "[::1]:8080");
  EXPECT_EQ(ListenText({"127.0.0.1", 41000}), "127.0.0.1:41000");
}

}  // namespace
}  // namespace qv
