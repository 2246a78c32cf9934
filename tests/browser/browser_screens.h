#pragma once
// Running the browser's screens in tests: until they return, or until they wait for input
// the script does not hold.

#include <string>

#include "browser/browser_state.h"
#include "support/context_city.h"
#include "support/screen_runs.h"
#include "support/screen_text.h"

namespace qv {

// A city built in code for the browser's screens: their context, and the browser's state.
struct BrowserCity : ContextCity {
  using ContextCity::ContextCity;
  BrowserState browser;
};

// The text of the message box on the screen, without its trailing blanks.
inline std::string MessageText(const ScreenCells& cells) {
  std::string text = ScreenText(cells, 27, 11, 28);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Row text from column, without trailing blanks.
inline std::string TrimmedText(const ScreenCells& cells, int column, int row, int length) {
  std::string text = ScreenText(cells, column, row, length);
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

}  // namespace qv
