#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace firedesk {

// The group of a grouped summary report (a district, a first digit of fixed
// property use) that the lines being printed belong to, with its month and
// year sums for the sub total line.
class ReportGroup {
 public:
  // No group yet: a new report.
  void clear() { group_.reset(); }
  bool started() const { return group_.has_value(); }
  const std::string& name() const { return *group_; }
  // A line of `group` needs a new group: none yet, or another one.
  bool is_new(std::string_view group) const { return !group_ || *group_ != group; }
  // The lines that follow belong to `group`; its sums start at 0.
  void start(std::string_view group) {
    group_ = std::string(group);
    month_sum_ = 0;
    year_sum_ = 0;
  }
  void add(double month, double year) {
    month_sum_ += month;
    year_sum_ += year;
  }
  double month_sum() const { return month_sum_; }
  double year_sum() const { return year_sum_; }

 private:
  std::optional<std::string> group_;
  double month_sum_ = 0;
  double year_sum_ = 0;
};

}  // namespace firedesk
