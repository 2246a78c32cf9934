/*
 * Checks how PC text attributes become terminal styles. The terminal's abilities first choose a
 * colour mode, and in that mode an attribute becomes a colour pair plus flags such as bold or
 * blink. The colour tests turn the pair back into its two colours and compare them with the
 * attribute's own, so the numbering of pairs is left free apart from pair 0. Monochrome has no
 * colours to compare, so its styles are listed outright.
 */
#include "platform/terminal/colour_map.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

TEST(AnsiColour, RedAndBlueSwapAndBrightStays) {
  // The PC order has blue in bit 0 and red in bit 2, and ANSI has them the other way round. So
  // blue 1 becomes 4 and cyan 3 becomes 6, while bit 3 for bright stays: 9 becomes 12.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), ansi[pc]) << "PC colour " << pc;
}

TEST(ChooseColourMode, ByWhatTheTerminalCanShow) {
  struct Case {
    const char* name;
    bool hasColours;
    bool noColor;
    int colours;
    int pairs;
    ColourMode expected;
  };
  // Having enough colours is not sufficient, as the pairs must suffice too. Sixteen colours with
  // 64 pairs fall back to eight, and eight with 63 fall back to monochrome. NO_COLOR overrides
  // even the richest terminal.
  const Case cases[] = {
      {"xterm-256color", true, false, 256, 65536, ColourMode::kSixteenColours},
      {"16 colours", true, false, 16, 256, ColourMode::kSixteenColours},
      {"16 colours, too few pairs", true, false, 16, 64, ColourMode::kEightColours},
      {"linux, screen, xterm", true, false, 8, 64, ColourMode::kEightColours},
      {"8 colours, 63 pairs", true, false, 8, 63, ColourMode::kMonochrome},
      {"no colours", false, false, 0, 0, ColourMode::kMonochrome},
      {"NO_COLOR", true, true, 256, 65536, ColourMode::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourMode(c.hasColours, c.noColor, c.colours, c.pairs), c.expected) << c.name;
  }
}

// Every attribute's colours come out exactly, each combination on a pair of its own and
// within what the terminal has.
TEST(StyleOfAttribute, SixteenColoursShowEveryCombinationExactly) {
  // A set drops duplicates, so its final size of 128 proves that no two combinations share a pair.
  std::set<int> pairs;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const CellStyle style =
        StyleOfAttribute(static_cast<std::uint8_t>(attribute), ColourMode::kSixteenColours);
    ASSERT_GE(style.pair, 0);
    ASSERT_LT(style.pair, PairCount(ColourMode::kSixteenColours));
    const PairColours colours = ColoursOfPair(style.pair, ColourMode::kSixteenColours);
    EXPECT_EQ(colours.foreground, AnsiColour(attribute & 15)) << "attribute " << attribute;
    EXPECT_EQ(colours.background, AnsiColour(attribute >> 4)) << "attribute " << attribute;
    EXPECT_FALSE(style.bold || style.blink || style.reverse || style.underline || style.hidden);
    pairs.insert(style.pair);
  }
  EXPECT_EQ(pairs.size(), 128u);
}

TEST(StyleOfAttribute, EightColoursShowBrightTextBold) {
  std::set<int> pairs;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const CellStyle style =
        StyleOfAttribute(static_cast<std::uint8_t>(attribute), ColourMode::kEightColours);
    ASSERT_GE(style.pair, 0);
    ASSERT_LT(style.pair, PairCount(ColourMode::kEightColours));
    const PairColours colours = ColoursOfPair(style.pair, ColourMode::kEightColours);
    EXPECT_EQ(colours.foreground, AnsiColour(attribute & 7)) << "attribute " << attribute;
    EXPECT_EQ(colours.background, AnsiColour(attribute >> 4)) << "attribute " << attribute;
    EXPECT_EQ(style.bold, (attribute & 8) != 0) << "attribute " << attribute;
    pairs.insert(style.pair);
  }
  // Bright text differs by the bold flag alone, so 0x07 and 0x0F share a pair and the 128
  // attributes need half as many pairs.
  EXPECT_EQ(pairs.size(), 64u);
  EXPECT_EQ(PairCount(ColourMode::kEightColours), 64);  // TERM=linux has no more
}

// Curses reserves pair 0 for the terminal's default colours, so the ordinary grey on black has to
// land there.
TEST(StyleOfAttribute, GreyOnBlackIsCursesPairZero) {
  EXPECT_EQ(StyleOfAttribute(0x07, ColourMode::kSixteenColours).pair, 0);
  EXPECT_EQ(StyleOfAttribute(0x07, ColourMode::kEightColours).pair, 0);
  EXPECT_EQ(StyleOfAttribute(0x0F, ColourMode::kEightColours).pair, 0);
}

TEST(StyleOfAttribute, BlinkBitBlinksWithTheSameColours) {
  for (ColourMode mode : {ColourMode::kSixteenColours, ColourMode::kEightColours}) {
    for (int attribute = 0; attribute < 128; attribute += 7) {
      CellStyle plain = StyleOfAttribute(static_cast<std::uint8_t>(attribute), mode);
      CellStyle blinking = StyleOfAttribute(static_cast<std::uint8_t>(attribute | 0x80), mode);
      EXPECT_TRUE(blinking.blink) << "attribute " << attribute;
      // With the flag cleared the whole styles can be compared, so blinking may change neither the
      // pair nor another flag.
      blinking.blink = false;
      EXPECT_EQ(blinking, plain) << "attribute " << attribute;
    }
  }
}

TEST(StyleOfAttribute, MonochromeShowsWhatTheColoursMean) {
  struct Case {
    const char* name;
    std::uint8_t attribute;
    CellStyle expected;
  };
  // A background other than black becomes reverse, bright text becomes bold and blue on black
  // becomes underline. Black on black is hidden, so text meant to be invisible stays so.
  const Case cases[] = {
      {"grey on black", 0x07, CellStyle{}},
      {"white on black", 0x0F, CellStyle{.bold = true}},
      {"black on grey", 0x70, CellStyle{.reverse = true}},
      {"white on blue", 0x1F, CellStyle{.bold = true, .reverse = true}},
      {"blue on black", 0x01, CellStyle{.underline = true}},
      {"black on black", 0x00, CellStyle{.hidden = true}},
      {"blinking grey", 0x87, CellStyle{.blink = true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleOfAttribute(c.attribute, ColourMode::kMonochrome), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace qv
