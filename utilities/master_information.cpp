#include "utilities/master_information.h"

#include <string>

#include "foundation/function_keys.h"
#include "foundation/screen_table.h"
#include "foundation/text_field.h"
#include "records/master_information_record.h"
#include "utilities/toolmenu_screens.h"

namespace firedesk {
namespace {

constexpr int16_t ID_ROW = 3, ID_COLUMN = 30, ID_LENGTH = 5;
constexpr int16_t NAME_ROW = 4, NAME_COLUMN = 30, NAME_LENGTH = 30;
constexpr int16_t AMBULANCE_ROW = 7, AMBULANCE_COLUMN = 20;
constexpr int16_t DATA_CORRECT_ROW = 16, DATA_CORRECT_COLUMN = 50;
constexpr int16_t AMBULANCE_FIELD = 3;

bool is_yes_or_no(const std::string& answer) { return answer == "Y" || answer == "N"; }

void show(Console& console, const TextField& field) {
  console.screen().move_to(field.row, field.column);
  console.screen().write(field.default_value);
}

}  // namespace

void edit_master_information(Console& console, RecordFile& fdmast) {
  paint_screen(console, toolmenu_screens(), toolmenu_screen::MASTER_INFORMATION);
  const int16_t field_count = console.screen_field_count;

  MasterInformationRecord record;
  const bool stored = read_master_information(fdmast, record) == RecordStatus::ok;

  // Each field's default_value is the value it shows: the editors replace it
  // only when text is typed.
  TextField id{.row = ID_ROW,
               .column = ID_COLUMN,
               .length = ID_LENGTH,
               .default_value = record.fire_department_id,
               .result = {}};
  TextField name{.row = NAME_ROW,
                 .column = NAME_COLUMN,
                 .length = NAME_LENGTH,
                 .default_value = record.fire_department_name,
                 .result = {}};
  TextField ambulance{.row = AMBULANCE_ROW,
                      .column = AMBULANCE_COLUMN,
                      .length = 1,
                      .default_value = stored ? std::string(1, record.submit_ambulance_reports) : std::string(),
                      .result = {}};
  show(console, id);
  show(console, name);
  show(console, ambulance);

  const bool complete = run_entry_loop(console, field_count, [&](int16_t field) {
    switch (field) {
      case 1:
        enter_text_field(console, id);
        break;
      case 2:
        enter_text_field(console, name);
        break;
      case AMBULANCE_FIELD:
        // Asked again until Y or N, but F1 leaves even a question that has
        // no answer yet.
        do {
          enter_text_field(console, ambulance);
        } while (console.field_exit_code != EXIT_F1 && !is_yes_or_no(ambulance.result));
        break;
      default:
        // A record saved with neither answer would send ambulance incidents
        // by default; F2 must not leave the question unanswered.
        if (enter_data_correct(console, DATA_CORRECT_ROW, DATA_CORRECT_COLUMN) &&
            !is_yes_or_no(ambulance.default_value)) {
          console.field_index = AMBULANCE_FIELD - 1;
        }
        return;
    }
    if (console.field_exit_code == EXIT_F2) console.field_index = static_cast<int16_t>(field_count - 1);
  });
  if (!complete) return;

  record.fire_department_id = id.default_value;
  record.fire_department_name = name.default_value;
  record.submit_ambulance_reports = ambulance.default_value[0];
  write_master_information(fdmast, record);
  fdmast.sync();
}

}  // namespace firedesk
