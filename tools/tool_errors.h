#pragma once

#include <stdexcept>

namespace firedesk {

// The command-line tools beside the suite (`firedesk init`, `firedesk sample`
// and the tools that copy the data files out and back in) report in words for
// the operator.

// Arguments that cannot be understood (exit status 2).
class ToolUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a tool would not or could not do; it changed nothing (exit status 1).
class ToolRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace firedesk
