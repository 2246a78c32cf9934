/*
 * Checks when a counted cancel poll takes a waiting key: with an interval of 3, calls one and four
 * each consume one scripted key, while calls two and three leave 'b' waiting.
 */
#include "engine/cancel_poll.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "ui/input.h"

namespace qv {
namespace {

using CancelPollTest = UiTest;

TEST_F(CancelPollTest, ACountedPollAsksAtItsFirstCallAndThenAtEveryNth) {
  platform.Key('a').Key('b');
  bool cancelled = false;
  CountedCancelPoll poll(ui, cancelled, 3);
  EXPECT_TRUE(poll.Cancelled()) << "the first call asks: 'a'";
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(poll.Cancelled()) << "'b' waits unasked";
  EXPECT_FALSE(poll.Cancelled());
  EXPECT_TRUE(KeyWaiting(ui));
  EXPECT_TRUE(poll.Cancelled()) << "three calls on it asks again: 'b'";
  EXPECT_FALSE(KeyWaiting(ui));
}

}  // namespace
}  // namespace qv
