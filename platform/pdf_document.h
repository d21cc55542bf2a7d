#pragma once

#include <string>
#include <vector>

#include "platform/pdf_pages.h"

namespace firedesk {

enum class PaperSize { us_letter, a4 };

// The sheets as the bytes of a PDF file, one PDF page per sheet, each line in
// the PDF's built-in Courier at 10 characters to the inch, so that 80 columns
// and 66 lines sit in the middle of the paper. Characters outside printable
// ASCII print as '?'. Throws PlatformError when the PDF library fails.
std::string render_pdf(const std::vector<PrintedPage>& pages, PaperSize paper);

}  // namespace firedesk
