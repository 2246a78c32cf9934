/*
 * Checks how MouseButtons turns terminal button events into mouse driver reports. A cell counted
 * from 0 becomes a position in units of 8, and the held state of each button lasts from one event
 * to the next. Apply gives one report for an event, while Reports can give two, putting a press
 * before a release that had none.
 */
#include "platform/terminal/mouse_events.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

void ExpectReport(const MouseReport& report, int x, int y, bool left, bool right) {
  EXPECT_EQ(report.x, x);
  EXPECT_EQ(report.y, y);
  EXPECT_EQ(report.left, left);
  EXPECT_EQ(report.right, right);
}

TEST(MouseButtons, PressAndReleaseAtACellInDriverUnits) {
  MouseButtons buttons;
  // Terminal cell (9, 4) from 0 is screen cell (10, 5): x / 8 + 1 = 10.
  ExpectReport(buttons.Apply(ButtonEvent::kLeftPressed, 9, 4), 72, 32, true, false);
  ExpectReport(buttons.Apply(ButtonEvent::kLeftReleased, 9, 4), 72, 32, false, false);
  ExpectReport(buttons.Apply(ButtonEvent::kRightPressed, 0, 0), 0, 0, false, true);
  ExpectReport(buttons.Apply(ButtonEvent::kRightReleased, 0, 0), 0, 0, false, false);
}

TEST(MouseButtons, AReleaseWithoutItsPressIsAWholeClick) {
  MouseButtons buttons;
  const std::vector<MouseReport> tap = buttons.Reports(ButtonEvent::kLeftReleased, 9, 4);
  ASSERT_EQ(tap.size(), 2u);
  ExpectReport(tap[0], 72, 32, true, false);
  ExpectReport(tap[1], 72, 32, false, false);

  // This press was seen, so its release stays a single report.
  buttons.Reports(ButtonEvent::kRightPressed, 0, 0);
  EXPECT_EQ(buttons.Reports(ButtonEvent::kRightReleased, 0, 0).size(), 1u);
}

TEST(MouseButtons, BothButtonsAreHeldApart) {
  MouseButtons buttons;
  buttons.Apply(ButtonEvent::kLeftPressed, 1, 1);
  // The event names only the right button; the left one is still down from the call before.
  ExpectReport(buttons.Apply(ButtonEvent::kRightPressed, 1, 1), 8, 8, true, true);
  ExpectReport(buttons.Apply(ButtonEvent::kLeftReleased, 1, 1), 8, 8, false, true);
}

TEST(MouseButtons, ClicksBeyondTheScreenCountAsItsEdge) {
  MouseButtons buttons;
  // Column 120 is held to 79 and row 40 to 24, giving 632 and 192; negative cells become 0.
  ExpectReport(buttons.Apply(ButtonEvent::kLeftPressed, 120, 40), 79 * 8, 24 * 8, true, false);
  ExpectReport(buttons.Apply(ButtonEvent::kLeftReleased, -3, -1), 0, 0, false, false);
}

}  // namespace
}  // namespace qv
