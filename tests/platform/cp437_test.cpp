#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

namespace qv {
namespace {

TEST(Cp437, EveryByteButTheBlanksReadsBackAsItself) {
  // 0 and 255 are left out because both show as a space, which reads back as 0x20.
  for (int ch = 1; ch < 255; ++ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << "byte " << ch;
  }
}

TEST(Cp437, NullAndTheMarkerShowAsBlanksThatReadBackAsSpace) {
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(Cp437ToUnicode(0xFF), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
}

TEST(Cp437, PicturesOfTheBytesTheProgramDraws) {
  struct Case {
    std::uint8_t byte;
    char32_t picture;
  };
  const Case cases[] = {
      {0x01, U'\u263A'}, {0x10, U'\u25BA'}, {0x11, U'\u25C4'}, {0x18, U'\u2191'}, {0x19, U'\u2193'},
      {0x41, U'A'},      {0x7F, U'\u2302'}, {0x82, U'\u00E9'}, {0xB0, U'\u2591'}, {0xB1, U'\u2592'},
      {0xB2, U'\u2593'}, {0xB3, U'\u2502'}, {0xBA, U'\u2551'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'},
      {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xD9, U'\u2518'}, {0xDA, U'\u250C'},
      {0xDB, U'\u2588'}, {0xDC, U'\u2584'}, {0xDF, U'\u2580'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'},
      {0xF8, U'\u00B0'}, {0xFB, U'\u221A'}, {0xFE, U'\u25A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(Cp437ToUnicode(c.byte)),
              static_cast<std::uint32_t>(c.picture))
        << "byte " << int{c.byte};
  }
}

// The no-break space U+00A0 is refused too, since byte 0xFF is taken as a marker and shown as an
// ordinary blank.
TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  for (char32_t code : {U'\0', U'\u00A0', U'\u20AC', U'\u00F8', U'\u4E00', U'\U0001F600'}) {
    EXPECT_FALSE(UnicodeToCp437(code).has_value()) << static_cast<std::uint32_t>(code);
  }
}

// Each cell must take exactly one terminal column, or every cell after it moves.
TEST(Cp437, EveryPictureIsOneColumnWide) {
  // The result of wcwidth depends on the locale, and in the plain C locale the non-ASCII pictures
  // could fail. The test stops here if the UTF-8 locale is not installed.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int ch = 0; ch < 256; ++ch) {
    const auto picture = static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    EXPECT_EQ(wcwidth(picture), 1) << "byte " << ch;
  }
}

TEST(Cp437Ascii, EveryByteHasAPrintableStandIn) {
  for (int ch = 0; ch < 256; ++ch) {
    const char standIn = Cp437ToAscii(static_cast<std::uint8_t>(ch));
    // Where char is signed, a byte of 0x80 or more is negative and fails the first comparison, so
    // both bounds hold on either kind of platform.
    EXPECT_TRUE(standIn >= 0x20 && standIn < 0x7F) << "byte " << ch;
    if (ch >= 0x20 && ch < 0x7F) {
      EXPECT_EQ(standIn, static_cast<char>(ch));
    }
  }
}

TEST(Cp437Ascii, BoxesAndBlocksKeepTheirShape) {
  struct Case {
    std::uint8_t byte;
    char standIn;
  };
  // Corners and crossings become '+', double lines keep their direction, and accented letters lose
  // the accent: 0x82 gives 'e' and 0x9A gives 'U'.
  const Case cases[] = {
      {0xDA, '+'}, {0xBF, '+'}, {0xC0, '+'}, {0xD9, '+'}, {0xC5, '+'}, {0xC4, '-'},
      {0xB3, '|'}, {0xBA, '|'}, {0xCD, '='}, {0xDB, '#'}, {0xB1, '#'}, {0x10, '>'},
      {0x11, '<'}, {0x82, 'e'}, {0x9A, 'U'}, {0x00, ' '}, {0xFF, ' '}, {0xFB, 'v'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToAscii(c.byte), c.standIn) << "byte " << int{c.byte};
}

}  // namespace
}  // namespace qv
