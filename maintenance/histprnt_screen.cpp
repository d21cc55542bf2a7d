#include "maintenance/histprnt_screen.h"

#include "foundation/function_keys.h"
#include "foundation/text_field.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

constexpr std::string_view MESSAGE_BLANKS = "                              ";

enum class Step { report_type, function, incident, exposure, casualty, comment_page, data_correct };

void paint_kinds(Screen& screen) {
  screen.clear();
  screen.write_at(1, 1, "ZKS04010");
  screen.write_at(1, 35, "PRINT REPORTS");
  screen.write_at(1, 71, "F1 = MENU");
  screen.write_at(3, 31, "1 - INCIDENT REPORT");
  screen.write_at(5, 31, "2 - CIVILIAN CASUALTY");
  screen.write_at(7, 31, "3 - FIRE SERVICE CASUALTY");
  screen.write_at(9, 31, "4 - ADDITIONAL COMMENTS");
  screen.write_at(11, 31, "_ - SELECT TYPE");
}

void paint_functions(Screen& screen) {
  screen.write_at(14, 31, "1 - ALL REPORTS");
  screen.write_at(16, 31, "2 - PRINT SELECTED REPORT");
  screen.write_at(18, 31, "_ - SELECT FUNCTION");
}

void paint_report_fields(Screen& screen) {
  screen.write_at(20, 31, "INCIDENT NO  ______ EXP __");
  screen.write_at(21, 31, "CASUALTY NO     ___");
  screen.write_at(22, 31, "COMMENT PAGE     __");
}

// A number ended with the minus key comes back negative, below the range of
// every field here: no valid entry, so the field asks again from the default
// it had. The editor has redisplayed the value, its sign and perhaps a
// percent sign running past the field, so `painted` (what the screen shows
// from the field's column on before entry) is painted again first, with
// blanks over whatever ran past it.
int entered(Console& console, NumericField& field, std::string_view painted) {
  const float default_value = field.default_value;
  for (;;) {
    enter_numeric_field(console, field);
    if (field.result >= field.minimum) return static_cast<int>(field.result);
    field.default_value = default_value;
    std::string repaint(painted);
    // The widest redisplay: a percent sign, the sign and every digit.
    const std::size_t widest = static_cast<std::size_t>(field.length) + 2;
    if (repaint.size() < widest) repaint.resize(widest, ' ');
    console.screen().write_at(field.row, field.column, repaint);
  }
}

}  // namespace

std::optional<HistorySelection> HistorySelectionScreen::choose(Console& console, const HasRecord& has_record,
                                                               std::string_view message) {
  Screen& screen = console.screen();
  HistorySelection selection;
  std::string report_number;
  paint_kinds(screen);
  if (!message.empty()) show_message_line(console, message);
  Step step = Step::report_type;
  for (;;) {
    switch (step) {
      case Step::report_type:
        if (const int type = entered(console, report_type_, "_ - SELECT TYPE"); console.field_exit_code == EXIT_F1) {
          return std::nullopt;
        } else if (type != 0) {
          selection.kind = static_cast<HistoryReportKind>(type);
          step = Step::function;
        }
        break;
      case Step::function: {
        paint_functions(screen);
        const int function = entered(console, function_, "_ - SELECT FUNCTION");
        if (console.field_exit_code == EXIT_F1) return std::nullopt;
        if (console.field_exit_code == EXIT_BACK) {
          step = Step::report_type;
        } else if (function != 0) {
          selection.all_reports = function == 1;
          step = selection.all_reports ? Step::data_correct : Step::incident;
          if (!selection.all_reports) paint_report_fields(screen);
        }
        break;
      }
      case Step::incident:
        entered(console, incident_, "______ EXP __");
        if (console.field_exit_code == EXIT_F1) return std::nullopt;
        step = console.field_exit_code == EXIT_BACK ? Step::function : Step::exposure;
        break;
      case Step::exposure: {
        const int exposure = entered(console, exposure_, "__");
        if (console.field_exit_code == EXIT_F1) return std::nullopt;
        if (console.field_exit_code == EXIT_BACK) {
          step = Step::incident;
          break;
        }
        const int incident = static_cast<int>(incident_.result);
        show_message_line(console, MESSAGE_BLANKS);
        // Incident 0 forms no report number: no report is filed under it.
        report_number = incident == 0 ? std::string() : make_report_number(incident, exposure);
        if (report_number.empty() || !has_record(HistoryReportKind::incident, report_number)) {
          show_message_line(console, "INVALID REPORT NO");
          step = Step::incident;
        } else if (selection.kind == HistoryReportKind::incident) {
          selection.key = report_number;
          step = Step::data_correct;
        } else {
          step = selection.kind == HistoryReportKind::comments ? Step::comment_page : Step::casualty;
        }
        break;
      }
      case Step::casualty: {
        const int casualty = entered(console, casualty_, "___");
        if (console.field_exit_code == EXIT_F1) return std::nullopt;
        if (console.field_exit_code == EXIT_BACK) {
          step = Step::incident;
          break;
        }
        selection.key = make_casualty_key(report_number, casualty);
        show_message_line(console, MESSAGE_BLANKS);
        if (has_record(selection.kind, selection.key)) {
          step = Step::data_correct;
        } else {
          show_message_line(console, "INVALID CASUALTY NO");
        }
        break;
      }
      case Step::comment_page: {
        const int page = entered(console, comment_page_, "__");
        if (console.field_exit_code == EXIT_F1) return std::nullopt;
        if (console.field_exit_code == EXIT_BACK) {
          step = Step::incident;
          break;
        }
        selection.key = make_comment_key(report_number, page, 1);
        show_message_line(console, MESSAGE_BLANKS);
        if (has_record(HistoryReportKind::comments, selection.key)) {
          step = Step::data_correct;
        } else {
          show_message_line(console, "INVALID COMMENT PAGE");
        }
        break;
      }
      case Step::data_correct: {
        screen.write_at(24, 31, "DATA CORRECT (Y/N) _");
        TextField answer{.row = 24, .column = 50, .length = 1, .default_value = data_correct_, .result = ""};
        do {
          answer.default_value = data_correct_;
          enter_text_field(console, answer);
          data_correct_ = answer.result;
        } while (data_correct_ != "Y" && data_correct_ != "N");
        if (data_correct_ == "Y") return selection;
        paint_kinds(screen);
        step = Step::report_type;
        break;
      }
    }
  }
}

}  // namespace firedesk
