#include "reports/month_end_date.h"

namespace firedesk {

int last_day_of_month(int month, int year) {
  switch (month) {
    case 2:
      return year % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

int month_end_date(int month, int year) { return year * 10000 + month * 100 + last_day_of_month(month, year); }

}  // namespace firedesk
