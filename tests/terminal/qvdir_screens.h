#pragma once
// What the program's first screens must show, byte for byte, at (column, row).

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace qv::term {

struct ScreenText {
  int column;
  int row;
  std::string_view text;
};

inline constexpr ScreenText kTitleScreen[] = {
    {2, 1, "  Kestrava Software        "},
    {42, 2, "Transportation Directions for Your City"},
    {1, 3, "         Qrovex V 1.11a          "},
    {10, 6, "   Use this to easily create a system of"},
    {10, 12, "   up to 600 routes and four kinds of transport."},
    {34, 24, " ENTER "},
};

// The start-up panel over the directions screen, with a mouse present.
inline constexpr ScreenText kMainScreen[] = {
    {23, 16, "Enter or Left  Button"},  {24, 17, "       to choose items"},
    {23, 18, "Escape or Right Button"}, {26, 19, "     to go back."},
    {65, 14, " Alt X   Quit "},         {6, 24, "Where starting: "},
};

// Session: a VTermSession or a TmuxSession. Names each text not shown; empty when all are.
template <class Session>
std::string Missing(const Session& session, std::span<const ScreenText> texts) {
  std::ostringstream missing;
  for (const ScreenText& t : texts) {
    if (!session.ShowsAt(t.column, t.row, t.text))
      missing << "no \"" << t.text << "\" at column " << t.column << ", row " << t.row << "\n";
  }
  return missing.str();
}

template <class Session>
testing::AssertionResult ShowsAll(const Session& session, std::span<const ScreenText> texts) {
  const std::string missing = Missing(session, texts);
  if (missing.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << missing << session.Dump();
}

}  // namespace qv::term
