#include "platform/pdf_pages.h"

#include <algorithm>

#include "foundation/text.h"

namespace firedesk {
namespace {

constexpr int TAB_STOP = 8;

class PageLayout {
 public:
  void put(char c) {
    if (c == '\n') {
      end_line();
    } else if (c == FORM_FEED) {
      if (column_ > 0 || !line_.empty()) end_line();
      if (!page_.empty()) end_page();
    } else if (c == '\r') {
      column_ = 0;
    } else if (c == '\t') {
      column_ = std::min(PAGE_COLUMNS, (column_ / TAB_STOP + 1) * TAB_STOP);
    } else if (static_cast<unsigned char>(c) >= ' ' && c != '\x7f') {
      if (column_ == PAGE_COLUMNS) end_line();
      if (line_.size() <= static_cast<std::size_t>(column_)) line_.resize(column_ + 1, ' ');
      line_[column_++] = c;
    }
  }

  std::vector<PrintedPage> finish() && {
    if (column_ > 0 || !line_.empty()) end_line();
    if (!page_.empty()) end_page();
    while (!pages_.empty() && std::all_of(pages_.back().begin(), pages_.back().end(),
                                          [](const std::string& line) { return line.empty(); })) {
      pages_.pop_back();
    }
    return std::move(pages_);
  }

 private:
  void end_line() {
    const std::size_t last = line_.find_last_not_of(' ');
    line_.resize(last == std::string::npos ? 0 : last + 1);
    page_.push_back(std::move(line_));
    line_.clear();
    column_ = 0;
    if (page_.size() == static_cast<std::size_t>(PAGE_LINES)) end_page();
  }

  void end_page() {
    pages_.push_back(std::move(page_));
    page_.clear();
  }

  std::vector<PrintedPage> pages_;
  PrintedPage page_;
  std::string line_;
  int column_ = 0;
};

}  // namespace

std::vector<PrintedPage> lay_out_pages(std::string_view job) {
  PageLayout layout;
  for (char c : job) layout.put(c);
  return std::move(layout).finish();
}

}  // namespace firedesk
