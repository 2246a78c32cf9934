/*
 * Checks that VisibleText passes printable text and valid UTF-8 through, and writes each byte of a
 * control character or malformed sequence as `\x` with two upper-case hex digits.
 */
#include "platform/visible_text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(VisibleText, ShowsEveryControlAsItsEscapeAndKeepsPrintableText) {
  struct Case {
    std::string_view text;
    std::string_view shown;
  };
  // Some literals are split because a hex escape takes in every hex digit after it, so "\x9b2J"
  // would read the 2 as well. The text with a NUL gives its length, 5, or it would end at the NUL.
  const Case cases[] = {
      {"Harvard Square", "Harvard Square"},
      {"/x\x1b]2;TITLE\a", "/x\\x1B]2;TITLE\\x07"},
      {"a\nb\tc\rd", "a\\x0Ab\\x09c\\x0Dd"},
      {std::string_view("nul\0!", 5), "nul\\x00!"},
      {"del\x7f", "del\\x7F"},
      {"Z\xc3\xbcrich \xe2\x86\x92 \xf0\x9f\x9a\x87",
       "Z\xc3\xbcrich \xe2\x86\x92 \xf0\x9f\x9a\x87"},
      {"csi\xc2\x9b"
       "2J",
       "csi\\xC2\\x9B2J"},  // C1 control in UTF-8
      {"raw\x9b"
       "2J",
       "raw\\x9B2J"},                              // C1 control as one byte
      {"cut\xe2\x86", "cut\\xE2\\x86"},            // sequence cut short
      {"overlong\xc0\xaf", "overlong\\xC0\\xAF"},  // "/" in two bytes
      {"surrogate\xed\xa0\x80", "surrogate\\xED\\xA0\\x80"},
      {"beyond\xf4\x90\x80\x80", "beyond\\xF4\\x90\\x80\\x80"},
      {"back\\slash", "back\\slash"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

TEST(VisibleText, NoByteOfTheResultIsAControl) {
  std::string every;
  // In rising order no lead byte is followed by a continuation byte, so everything from 0x80 up is
  // malformed here.
  for (int byte = 0; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
  for (unsigned char c : VisibleText(every)) {
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int{c};
  }
}

}  // namespace
}  // namespace qv
