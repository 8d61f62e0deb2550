// The title delay: polls the time of day and lets window events run between polls.
#include "platform/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTime>

namespace platform {

float SystemClock::Timer() {
  QTime now = QTime::currentTime();
  return static_cast<float>(now.msecsSinceStartOfDay() / 1000.0);
}

void SystemClock::ProcessEvents() {
  if (QCoreApplication::instance())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QThread::msleep(10);  // the processor rests between polls
}

SystemClock& SystemClock::instance() {
  static SystemClock clock;
  return clock;
}

void Wait(float seconds, Clock& clock) {
  const float t0 = clock.Timer();
  for (;;) {
    float t = clock.Timer();
    if (t < t0) t = static_cast<float>(t + 86400.0f);  // past midnight: only this reading is raised
    const float elapsed = t - t0;
    if (elapsed > seconds) return;
    clock.ProcessEvents();
  }
}

}  // namespace platform
