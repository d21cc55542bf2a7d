#pragma once

#include <chrono>

namespace firedesk {

// The fixed pauses of the notices: a few seconds on the terminal, none
// headless.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual void pause(std::chrono::milliseconds duration) = 0;
};

}  // namespace firedesk
