// The title delay: wait on the clock (seconds since midnight) while window events go on,
// without keeping a processor busy.
#pragma once

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual float Timer() = 0;         // seconds since midnight, single precision
  virtual void ProcessEvents() = 0;  // let pending window events run (and pause briefly)
};

// The time of day and the Qt event loop; ProcessEvents also sleeps a few milliseconds.
class SystemClock : public Clock {
 public:
  float Timer() override;
  void ProcessEvents() override;
  static SystemClock& instance();
};

// Returns at the first reading at which more than `seconds` has elapsed (an elapsed time
// equal to the delay goes on waiting). A reading below the start reading (past midnight)
// is raised by 86400; events run only between polls.
void Wait(float seconds, Clock& clock = SystemClock::instance());

}  // namespace platform
