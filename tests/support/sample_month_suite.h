#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_directory.h"
#include "tools/installation.h"
#include "tools/sample_tool.h"

namespace firedesk::testing {

// A test suite whose cases each start from a copy of one sample month: a new
// installation (ambulance reports sent) with `incidents` reports of 03/86
// (seed 4) made once for the whole suite, since making it is the slow part.
template <int incidents>
class SampleMonthSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    month_ = std::make_unique<TempDirectory>();
    run_init(month_->path(),
             parse_init_arguments({"--id", "17001", "--name", "SPRINGFIELD FIRE DEPARTMENT", "--ambulance", "Y"}));
    run_sample(month_->path(),
               parse_sample_arguments({"--month", "03/86", "--incidents", std::to_string(incidents), "--seed", "4"}));
  }
  static void TearDownTestSuite() { month_.reset(); }
  static const std::filesystem::path& month() { return month_->path(); }

 private:
  static inline std::unique_ptr<TempDirectory> month_;
};

}  // namespace firedesk::testing
