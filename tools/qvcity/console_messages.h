#pragma once
// The database's messages on a terminal without a screen: boxes and fatal messages go to
// stderr, the "please wait" notices of the message rows are left out.

#include <ostream>
#include <string_view>

#include "database/database_messages.h"

namespace qv::city {

class ConsoleMessages : public DatabaseMessages {
 public:
  explicit ConsoleMessages(std::ostream& out) : out_(out) {}

  void ShowMessage(std::string_view text) override;
  void ShowFatalMessage(std::string_view text) override { ShowMessage(text); }
  void ShowStatus(std::string_view) override {}
  void ReportNameFileError(int code) override;

 private:
  std::ostream& out_;
};

}  // namespace qv::city
