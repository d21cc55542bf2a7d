#include "records/named_fields.h"

#include <string>
#include <type_traits>

#include "records/casualty_layouts.h"
#include "records/code_digits.h"
#include "records/comment_page_layout.h"
#include "records/incident_master_layout.h"
#include "records/master_information_layout.h"

namespace firedesk {

namespace {

template <class Record>
struct Layout;

template <>
struct Layout<IncidentMasterRecord> {
  template <class R, class F>
  static void visit(R& record, F&& field) {
    for_each_incident_field(record, field);
  }
};

template <>
struct Layout<CivilianCasualtyRecord> {
  template <class R, class F>
  static void visit(R& record, F&& field) {
    for_each_civilian_field(record, field);
  }
};

template <>
struct Layout<FireServiceCasualtyRecord> {
  template <class R, class F>
  static void visit(R& record, F&& field) {
    for_each_fire_service_field(record, field);
  }
};

template <>
struct Layout<CommentPageRecord> {
  template <class R, class F>
  static void visit(R& record, F&& field) {
    for_each_comment_page_field(record, field);
  }
};

template <>
struct Layout<MasterInformationRecord> {
  template <class R, class F>
  static void visit(R& record, F&& field) {
    for_each_master_information_field(record, field);
  }
};

template <class T>
struct IsCode : std::false_type {};
template <std::size_t N>
struct IsCode<CodeDigits<N>> : std::true_type {};

template <class T>
constexpr FieldKind kind_of() {
  if constexpr (std::is_same_v<T, std::string>) return FieldKind::text;
  else if constexpr (std::is_same_v<T, int>) return FieldKind::digits;
  else if constexpr (std::is_same_v<T, char>) return FieldKind::character;
  else {
    static_assert(IsCode<T>::value, "a field of a kind named_fields does not know");
    return FieldKind::code;
  }
}

std::string text_of(const std::string& text) { return text; }
std::string text_of(int number) { return std::to_string(number); }
std::string text_of(char character) { return std::string(1, character); }
template <std::size_t N>
std::string text_of(const CodeDigits<N>& code) {
  return code.text();
}

bool all_digits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void set_from_text(std::string_view name, std::size_t width, std::string_view text, std::string& field) {
  if (text.size() > width) {
    throw FieldTextError(std::string(name), "\"" + std::string(text) + "\" is longer than the field's " +
                                                std::to_string(width) + " characters");
  }
  field = text;
}

void set_from_text(std::string_view name, std::size_t width, std::string_view text, int& field) {
  if (!all_digits(text)) {
    throw FieldTextError(std::string(name), "\"" + std::string(text) + "\" is not a number of digits alone");
  }
  // Leading zeros are allowed; the value must fit the field's digits, or
  // encoding would keep only its last digits.
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  if (text.size() > width) {
    throw FieldTextError(std::string(name), "\"" + std::string(text) + "\" has more than the field's " +
                                                std::to_string(width) + " digits");
  }
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  field = value;
}

void set_from_text(std::string_view name, std::size_t, std::string_view text, char& field) {
  if (text.size() > 1) {
    throw FieldTextError(std::string(name), "\"" + std::string(text) + "\" is more than one character");
  }
  field = text.empty() ? ' ' : text.front();
}

template <std::size_t N>
void set_from_text(std::string_view name, std::size_t, std::string_view text, CodeDigits<N>& field) {
  if (text.empty()) {
    field = CodeDigits<N>{};
    return;
  }
  if (text.size() != N || !all_digits(text)) {
    throw FieldTextError(std::string(name),
                         "\"" + std::string(text) + "\" is not a code of exactly " + std::to_string(N) + " digits");
  }
  for (std::size_t i = 0; i < N; ++i) field.digits[i] = static_cast<std::uint8_t>(text[i] - '0');
}

template <class Record>
std::vector<NamedField> build_named_fields() {
  std::vector<NamedField> fields;
  const Record record;
  Layout<Record>::visit(record, [&](std::string_view name, std::size_t offset, std::size_t width, const auto& member) {
    fields.push_back({std::string(name), offset, width, kind_of<std::decay_t<decltype(member)>>()});
  });
  return fields;
}

}  // namespace

template <class Record>
const std::vector<NamedField>& named_fields() {
  static const std::vector<NamedField> fields = build_named_fields<Record>();
  return fields;
}

template <class Record>
std::vector<std::string> field_texts(const Record& record) {
  std::vector<std::string> texts;
  texts.reserve(named_fields<Record>().size());
  Layout<Record>::visit(record, [&](std::string_view, std::size_t, std::size_t, const auto& member) {
    texts.push_back(text_of(member));
  });
  return texts;
}

template <class Record>
void set_field_texts(Record& record, std::span<const std::string> texts) {
  if (texts.size() != named_fields<Record>().size()) {
    throw std::invalid_argument(std::to_string(texts.size()) + " field values for a record of " +
                                std::to_string(named_fields<Record>().size()) + " fields");
  }
  std::size_t index = 0;
  Layout<Record>::visit(record, [&](std::string_view name, std::size_t, std::size_t width, auto& member) {
    set_from_text(name, width, texts[index++], member);
  });
}

#define FIREDESK_NAMED_FIELDS_OF(Record)                                 \
  template const std::vector<NamedField>& named_fields<Record>();        \
  template std::vector<std::string> field_texts<Record>(const Record&); \
  template void set_field_texts<Record>(Record&, std::span<const std::string>);

FIREDESK_NAMED_FIELDS_OF(IncidentMasterRecord)
FIREDESK_NAMED_FIELDS_OF(CivilianCasualtyRecord)
FIREDESK_NAMED_FIELDS_OF(FireServiceCasualtyRecord)
FIREDESK_NAMED_FIELDS_OF(CommentPageRecord)
FIREDESK_NAMED_FIELDS_OF(MasterInformationRecord)

#undef FIREDESK_NAMED_FIELDS_OF

}  // namespace firedesk
