#include "platform/pdf_document.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>
#include <type_traits>

#include "foundation/platform_error.h"

namespace firedesk {
namespace {

// Courier's characters are 0.6 of its size wide: 10 points gives the line
// printer's 10 characters to the inch, and 11 points a line puts 66 lines in
// 10 inches of either paper, leaving a margin above and below.
constexpr HPDF_REAL FONT_SIZE = 10;
constexpr HPDF_REAL CHARACTER_WIDTH = FONT_SIZE * 0.6f;
constexpr HPDF_REAL LINE_PITCH = 11;
// Where the baseline sits above the bottom of its line.
constexpr HPDF_REAL BASELINE_RISE = 2.5f;

// libharu reports a failure through its handler and then returns an error
// from the call; the first one is kept for the message.
struct LibraryError {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = 0;
};

void note_library_error(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
  auto* noted = static_cast<LibraryError*>(user_data);
  if (noted->error == HPDF_OK) *noted = {error, detail};
}

struct DocumentDeleter {
  void operator()(HPDF_Doc document) const { HPDF_Free(document); }
};
using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocumentDeleter>;

void check(const LibraryError& noted, const char* step) {
  if (noted.error == HPDF_OK) return;
  char code[64];
  std::snprintf(code, sizeof code, "libharu error 0x%04X (detail %u)", static_cast<unsigned>(noted.error),
                static_cast<unsigned>(noted.detail));
  throw PlatformError(std::string("PDF ") + step, code);
}

std::string printable(const std::string& line) {
  std::string text = line;
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~') c = '?';
  }
  return text;
}

void draw_page(HPDF_Doc document, HPDF_Font font, const PrintedPage& lines, PaperSize paper) {
  HPDF_Page page = HPDF_AddPage(document);
  HPDF_Page_SetSize(page, paper == PaperSize::a4 ? HPDF_PAGE_SIZE_A4 : HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
  const HPDF_REAL left = (HPDF_Page_GetWidth(page) - PAGE_COLUMNS * CHARACTER_WIDTH) / 2;
  const HPDF_REAL top = (HPDF_Page_GetHeight(page) + PAGE_LINES * LINE_PITCH) / 2;
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, FONT_SIZE);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const HPDF_REAL baseline = top - static_cast<HPDF_REAL>(i + 1) * LINE_PITCH + BASELINE_RISE;
    HPDF_Page_TextOut(page, left, baseline, printable(lines[i]).c_str());
  }
  HPDF_Page_EndText(page);
}

}  // namespace

std::string render_pdf(const std::vector<PrintedPage>& pages, PaperSize paper) {
  LibraryError noted;
  Document document(HPDF_New(note_library_error, &noted));
  if (!document) throw PlatformError("PDF document", "libharu cannot start");
  HPDF_SetCompressionMode(document.get(), HPDF_COMP_ALL);
  HPDF_Font font = HPDF_GetFont(document.get(), "Courier", nullptr);
  check(noted, "font");
  for (const PrintedPage& page : pages) {
    draw_page(document.get(), font, page, paper);
    check(noted, "page");
  }
  HPDF_SaveToStream(document.get());
  check(noted, "document");
  std::string bytes(HPDF_GetStreamSize(document.get()), '\0');
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ReadFromStream(document.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  // Reading the whole stream ends with an "end of stream" status that is no failure.
  if (noted.error == HPDF_STREAM_EOF) noted = {};
  check(noted, "document");
  bytes.resize(size);
  return bytes;
}

}  // namespace firedesk
