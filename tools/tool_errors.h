#pragma once

#include <stdexcept>

namespace firedesk {

// The tools that stand in for the package's installation and data entry
// (`firedesk init`, `firedesk sample`) report in words for the operator.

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
