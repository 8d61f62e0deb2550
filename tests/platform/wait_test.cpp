// The title wait on an injected clock: the midnight rule, the strict "more than the delay",
// events between polls only; and on the real clock, events run without a busy processor.
#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "platform/wait.h"
#include "tests/support/case_name.h"

namespace {

// Gives the readings in order and notes what the wait did: 'T' a reading, 'P' events.
class ScriptedClock : public platform::Clock {
 public:
  explicit ScriptedClock(std::vector<float> readings) : readings_(std::move(readings)) {}
  float Timer() override {
    trace += 'T';
    if (next_ >= readings_.size()) {
      ADD_FAILURE() << "the wait read the clock after the last scripted reading";
      return 1e6f;  // ends any wait
    }
    return readings_[next_++];
  }
  void ProcessEvents() override { trace += 'P'; }
  std::string trace;

 private:
  std::vector<float> readings_;
  size_t next_ = 0;
};

struct WaitCase {
  const char* what;
  float delay;
  std::vector<float> readings;  // the first is the start reading
  const char* trace;            // readings and event runs, in order
};

class WaitRules : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitRules, EndsAtTheFirstReadingPastTheDelay) {
  const WaitCase& c = GetParam();
  ScriptedClock clock(c.readings);
  platform::Wait(c.delay, clock);
  EXPECT_EQ(clock.trace, c.trace) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Clock, WaitRules,
    ::testing::Values(
        WaitCase{"plain: 2 s ends at 2.5 s", 2.0f, {100.0f, 101.0f, 102.5f}, "TTPT"},
        WaitCase{"exactly the delay goes on waiting", 2.0f, {10.0f, 11.0f, 12.0f, 12.0078125f}, "TTPTPT"},
        WaitCase{"a delay of 0 ends at the first later reading", 0.0f, {5.0f, 5.0f, 5.0f, 5.5f}, "TTPTPT"},
        // Started half a second before midnight: 0.5 → 86400.5 (1 s), 1.5 → 86401.5 (exactly
        // 2 s, goes on), 1.6 → 86401.6 (more than 2 s, ends).
        WaitCase{"across midnight the later readings are raised by 86400", 2.0f,
                 {86399.5f, 86399.9f, 0.5f, 1.5f, 1.6f}, "TTPTPTPT"},
        // Only the latest reading is raised; the start reading stays as read.
        WaitCase{"the start reading is not changed", 2.0f, {86399.0f, 0.5f, 1.0f, 1.25f}, "TTPTPT"}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

// A clock that counts its polls and otherwise is the real one.
class CountingClock : public platform::Clock {
 public:
  float Timer() override { return platform::SystemClock::instance().Timer(); }
  void ProcessEvents() override {
    ++polls;
    platform::SystemClock::instance().ProcessEvents();
  }
  int polls = 0;
};

TEST(WaitOnTheRealClock, WindowEventsRunWhileTheProcessorRests) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  CountingClock clock;
  platform::Wait(0.2f, clock);
  EXPECT_TRUE(ran) << "a pending window event did not run during the wait";
  // Each poll lets events run for a moment and then rests a few milliseconds: a fifth of a
  // second is a few dozen polls, not the millions of a loop that keeps a core busy.
  EXPECT_GT(clock.polls, 0);
  EXPECT_LT(clock.polls, 200);
}

}  // namespace
