#pragma once

#include <chrono>
#include <thread>

#include "foundation/clock.h"

namespace firedesk {

// Pauses for real, on the terminal.
class SystemClock : public Clock {
 public:
  void pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

// Pauses take no time: the headless runs of the key scripts.
class InstantClock : public Clock {
 public:
  void pause(std::chrono::milliseconds /*duration*/) override {}
};

}  // namespace firedesk
