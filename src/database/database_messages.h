#pragma once
// How the database speaks to the operator without drawing: the App shows these in its
// message box and message rows; the tests record them.

#include <string>
#include <string_view>

namespace qv {

class DatabaseMessages {
 public:
  virtual ~DatabaseMessages() = default;

  // A message box the operator acknowledges ("problem reading general").
  virtual void ShowMessage(std::string_view text) = 0;

  // A message box that reports work done ("MBTA data refreshed") rather than a problem;
  // where the App draws no notice style it is an ordinary message.
  virtual void ShowNotice(std::string_view text) { ShowMessage(text); }

  // The message of an error that ends the program ("Out of disk space"); the database
  // stops the program right after it.
  virtual void ShowFatalMessage(std::string_view text) = 0;

  // A notice in the message rows 21..25, cleared first, while files are rewritten; an
  // empty text only clears the rows.
  virtual void ShowStatus(std::string_view text) = 0;

  // The same notice with a tail in blinking white (attribute 143). Where the App draws no
  // blinking tail it is shown as part of the text.
  virtual void ShowStatusWithBlink(std::string_view text, std::string_view blinkingTail) {
    ShowStatus(std::string(text) + std::string(blinkingTail));
  }

  // The non-core name file could not be read during a stop search: the App shows "Error
  // reading data file cramdon" with the code and waits for a key; the database then stops
  // the program.
  virtual void ReportNameFileError(int code) = 0;
};

}  // namespace qv
