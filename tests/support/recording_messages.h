/*
 * Stores each message as an owned string or a code, one list per kind, so order is kept within a
 * kind but not between kinds.
 */
#pragma once
// The database's messages, kept in order for a test to compare.

#include <string>
#include <vector>

#include "database/database_messages.h"

namespace qv {

class RecordingMessages : public DatabaseMessages {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  void ShowFatalMessage(std::string_view text) override { fatal.emplace_back(text); }
  void ShowStatus(std::string_view text) override { statuses.emplace_back(text); }
  void ShowStatusWithBlink(std::string_view text, std::string_view blinkingTail) override {
    // The marker shows where the blinking part starts: "Wait" with the tail "..." is stored as
    // "Wait[blink]...".
    statuses.push_back(std::string(text) + "[blink]" + std::string(blinkingTail));
  }
  void ReportNameFileError(int code) override { nameFileErrors.push_back(code); }

  std::vector<std::string> shown;
  std::vector<std::string> fatal;
  std::vector<std::string> statuses;
  std::vector<int> nameFileErrors;
};

}  // namespace qv
