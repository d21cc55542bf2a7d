#include "utilities/backrest_screens.h"

#include <gtest/gtest.h>

#include <string>

namespace firedesk {
namespace {

TEST(BackrestScreens, TheFileTitleIsCentredInColumns21To60) {
  const struct {
    int file;
    bool restoring;
    std::string_view heading;
    int title_column;
  } cases[] = {
      {3, false, "FILE BACK-UP FOR", 37},  // "COMMENTS", 8 characters
      {7, true, "FILE RESTORE FOR", 29},   // "Y-T-D CIVILIAN CASUALTY", 23
      {1, true, "FILE RESTORE FOR", 33},   // "INCIDENT MASTER", 15
  };
  for (const auto& c : cases) {
    Screen screen;
    screen.clear();
    const BackedUpFile& file = backed_up_file(c.file);
    show_file_title(screen, c.restoring, file);
    EXPECT_EQ(screen.row_text(6).substr(32, 16), c.heading) << c.file;
    const std::string row8 = screen.row_text(8);
    EXPECT_EQ(row8.find_first_not_of(' '), static_cast<std::size_t>(c.title_column - 1)) << c.file;
    EXPECT_EQ(row8.substr(c.title_column - 1, file.title.size()), file.title) << c.file;
  }
}

}  // namespace
}  // namespace firedesk
