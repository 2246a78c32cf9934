#pragma once
// The message box and the yes/no box: small modal boxes over the middle of the screen that
// put back every cell they covered, the attribute, the cursor and the window.

#include <string_view>

#include "ui/ui.h"

namespace qv {

// Room inside both boxes, from column 27; longer texts are cut there.
inline constexpr std::size_t kBoxTextWidth = 28;

enum class MessageStyle {
  kAlert,   // what cannot be done or went wrong: the alert frame, black on light grey
  kNotice,  // work done (the built-in city refreshed): the notice frame, white on panelBack
};

enum class MessageWait {
  kKey,    // any key or button through GetKey (Escape at once while quitting)
  kFatal,  // the program ends next: wait for a real key even while quitting
};

// Shows one line with an "  OK  " mark and waits for a key or button.
void ShowMessage(Ui& ui, std::string_view text, MessageStyle style = MessageStyle::kAlert,
                 MessageWait wait = MessageWait::kKey);

enum class QuestionPlace {
  kMiddle,  // rows 9-15
  kLow,     // five rows lower, rows 14-20
};

// Asks " <Y>es ", " <N>o " or " <C>ancel "; true for yes. cancelled is set when the answer
// was Cancel or Escape. Leaves the whole screen as window and the cursor visible.
bool AskYesNo(Ui& ui, std::string_view question, bool& cancelled,
              QuestionPlace place = QuestionPlace::kMiddle);

}  // namespace qv
