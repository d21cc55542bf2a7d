#include "platform/sample_month.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/text.h"
#include "platform/sample_random.h"
#include "platform/sample_words.h"

namespace firedesk {

namespace {

constexpr int MINUTES_PER_DAY = 24 * 60;
// The sample runs into the first days of the next month: those incidents
// are keyed already when the month is closed, and are carried forward.
constexpr int DAYS_INTO_NEXT_MONTH = 2;
constexpr int LARGEST_INCIDENT_NUMBER = 999999;
constexpr int MOST_CASUALTY_REPORTS_OF_A_KIND = 9;

// What a report is about, with the situation found it is coded with.
enum class Kind {
  medical,
  lock_in,
  extrication,
  lock_out,
  smoke_removal,
  assist_police,
  malicious_false_call,
  bomb_scare,
  system_malfunction,
  unintentional_false_call,
  structure_fire,
  outside_fire,
  vehicle_fire,
  brush_fire,
  refuse_fire,
  change_report,
  delete_report,
};

struct KindProfile {
  Kind kind;
  int per_thousand;  // share of the reports
  int situation;
  int arrival_minutes[2];
  int service_minutes[2];
  int personnel[2];
  int engines[2];
  int aerials[2];
  int other_vehicles[2];
  int dwelling_per_thousand;  // at a 1 or 2 family dwelling
  int comment_per_thousand;
};

constexpr std::array<KindProfile, 17> PROFILES = {{
    {Kind::medical, 520, 32, {3, 9}, {15, 60}, {2, 5}, {0, 1}, {0, 0}, {1, 1}, 700, 20},
    {Kind::lock_in, 10, 33, {4, 10}, {10, 30}, {2, 4}, {1, 1}, {0, 0}, {0, 0}, 600, 0},
    {Kind::extrication, 15, 35, {4, 10}, {30, 90}, {5, 10}, {1, 2}, {0, 1}, {1, 2}, 0, 150},
    {Kind::lock_out, 35, 51, {5, 15}, {10, 25}, {2, 4}, {1, 1}, {0, 0}, {0, 0}, 800, 0},
    {Kind::smoke_removal, 25, 53, {4, 12}, {15, 45}, {4, 8}, {1, 2}, {0, 1}, {0, 0}, 600, 30},
    {Kind::assist_police, 30, 55, {5, 15}, {15, 60}, {2, 4}, {1, 1}, {0, 0}, {0, 0}, 300, 30},
    {Kind::malicious_false_call, 25, 71, {3, 10}, {5, 20}, {4, 10}, {1, 2}, {0, 1}, {0, 0}, 100, 0},
    {Kind::bomb_scare, 5, 72, {4, 10}, {30, 90}, {4, 8}, {1, 2}, {0, 0}, {0, 1}, 0, 200},
    {Kind::system_malfunction, 70, 73, {3, 10}, {5, 25}, {4, 12}, {1, 2}, {0, 1}, {0, 0}, 200, 0},
    {Kind::unintentional_false_call, 45, 74, {3, 10}, {5, 20}, {4, 10}, {1, 2}, {0, 1}, {0, 0}, 400, 0},
    {Kind::structure_fire, 55, 11, {3, 9}, {40, 300}, {12, 30}, {2, 4}, {1, 2}, {1, 3}, 1000, 300},
    {Kind::outside_fire, 25, 12, {4, 10}, {20, 90}, {4, 10}, {1, 2}, {0, 0}, {0, 1}, 0, 100},
    {Kind::vehicle_fire, 30, 13, {4, 10}, {20, 75}, {4, 8}, {1, 1}, {0, 0}, {0, 1}, 0, 100},
    {Kind::brush_fire, 35, 14, {5, 15}, {30, 240}, {4, 15}, {1, 3}, {0, 0}, {0, 2}, 0, 80},
    {Kind::refuse_fire, 30, 15, {4, 12}, {10, 40}, {3, 6}, {1, 1}, {0, 0}, {0, 0}, 0, 0},
    {Kind::change_report, 25, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 0, 0},
    {Kind::delete_report, 20, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 0, 0},
}};

const KindProfile& profile_of(Kind kind) {
  return *std::find_if(PROFILES.begin(), PROFILES.end(), [&](const KindProfile& p) { return p.kind == kind; });
}

bool is_fire(Kind kind) {
  return kind == Kind::structure_fire || kind == Kind::outside_fire || kind == Kind::vehicle_fire ||
         kind == Kind::brush_fire || kind == Kind::refuse_fire;
}

// How a fire started, in codes that agree with each other under the edit's
// rules (heat of ignition, ignition factor, equipment and material).
struct Cause {
  int ignition_factor = 0;
  int heat_of_ignition_form = 0;
  int equipment_involved = 0;
  int material_ignited_type = 0;
  int material_ignited_form = 0;
};

enum class CauseKind { unknown, careless_open_fire, asleep, incendiary, lightning, welding, gas };

Cause cause_of(CauseKind kind, SampleRandom& random) {
  switch (kind) {
    case CauseKind::careless_open_fire:
      return {34, random.chance(600) ? 40 : 47, 0, 0, 0};
    case CauseKind::asleep:
      return {33, 0, 0, 0, 0};
    case CauseKind::incendiary: {
      static constexpr std::array<int, 4> INTENTIONAL = {11, 12, 21, 22};
      const int factor = random.pick<int>(INTENTIONAL);
      if (random.chance(500)) return {factor, 66, 0, 97, 97};
      return {factor, random.chance(500) ? 66 : 97, 0, random.between(20, 29), 0};
    }
    case CauseKind::lightning:
      return {84, 73, 0, 0, 0};
    case CauseKind::welding:
      return {35, random.chance(500) ? 41 : 42, 87, 0, 0};
    case CauseKind::gas:
      return {0, 0, 0, random.between(10, 19), 0};
    case CauseKind::unknown:
      break;
  }
  return {};
}

CauseKind cause_kind_for(Kind kind, SampleRandom& random) {
  const int roll = random.below(100);
  switch (kind) {
    case Kind::structure_fire:
      if (roll < 30) return CauseKind::careless_open_fire;
      if (roll < 45) return CauseKind::asleep;
      if (roll < 57) return CauseKind::incendiary;
      if (roll < 62) return CauseKind::lightning;
      if (roll < 67) return CauseKind::welding;
      if (roll < 75) return CauseKind::gas;
      return CauseKind::unknown;
    case Kind::outside_fire:
      if (roll < 40) return CauseKind::careless_open_fire;
      if (roll < 70) return CauseKind::incendiary;
      return CauseKind::unknown;
    case Kind::vehicle_fire:
      return roll < 20 ? CauseKind::incendiary : CauseKind::unknown;
    case Kind::brush_fire:
      if (roll < 40) return CauseKind::careless_open_fire;
      if (roll < 55) return CauseKind::lightning;
      if (roll < 70) return CauseKind::incendiary;
      return CauseKind::unknown;
    case Kind::refuse_fire:
      if (roll < 50) return CauseKind::careless_open_fire;
      if (roll < 70) return CauseKind::incendiary;
      return CauseKind::unknown;
    default:
      return CauseKind::unknown;
  }
}

// --- calendar ---------------------------------------------------------

// Two-digit years are taken as 1950 to 2049, for the day of the week only.
int full_year(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// Days from 1 March of year 0 (proleptic Gregorian), for weekdays and the
// rotation of shifts.
long day_number(int year, int month, int day) {
  const int y = full_year(year) - (month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097L + day_of_era;
}

struct SampleTime {
  int month = 1;
  int day = 1;
  int year = 0;
  int minute_of_day = 0;

  int hhmm() const { return minute_of_day / 60 * 100 + minute_of_day % 60; }
  // 1 Sunday to 7 Saturday.
  int day_of_week() const { return static_cast<int>((day_number(year, month, day) + 3) % 7) + 1; }
  long day_index() const { return day_number(year, month, day); }
};

// The moment `minutes` after midnight at the start of the first day of the
// month.
SampleTime time_in(int month, int year, long minutes) {
  SampleTime time{month, 1, year, static_cast<int>(minutes % MINUTES_PER_DAY)};
  long days = minutes / MINUTES_PER_DAY;
  while (days >= days_in_month(time.month, time.year) - time.day + 1) {
    days -= days_in_month(time.month, time.year) - time.day + 1;
    time.day = 1;
    if (++time.month > 12) {
      time.month = 1;
      time.year = (time.year + 1) % 100;
    }
  }
  time.day += static_cast<int>(days);
  return time;
}

int hhmm_after(int minute_of_day, int minutes) {
  const int later = (minute_of_day + minutes) % MINUTES_PER_DAY;
  return later / 60 * 100 + later % 60;
}

std::string two_digits(int value) { return format_zero_padded(value, 2); }

// --- the month ----------------------------------------------------------

class SampleMaker {
 public:
  SampleMaker(const SampleRequest& request, const SampleNumbering& numbering)
      : request_(request),
        numbering_(numbering),
        random_(request.seed * 0x100000001B3ULL ^ static_cast<std::uint64_t>(request.year * 100 + request.month)),
        next_incident_number_(numbering.first_incident_number) {
    if (request.month < 1 || request.month > 12 || request.year < 0 || request.year > 99) {
      throw std::invalid_argument("the month is MM/YY, a month 01 to 12 and a year 00 to 99");
    }
    if (request.incidents < 0) throw std::invalid_argument("the number of incidents cannot be negative");
    if (numbering.first_incident_number < 1 ||
        request.incidents > LARGEST_INCIDENT_NUMBER - numbering.first_incident_number + 1) {
      throw std::invalid_argument("incident numbers end at 999999: there is no room for " +
                                  std::to_string(request.incidents) + " more incidents after " +
                                  std::to_string(numbering.first_incident_number - 1));
    }
  }

  SampleMonth make() {
    const long span =
        static_cast<long>(days_in_month(request_.month, request_.year) + DAYS_INTO_NEXT_MONTH) * MINUTES_PER_DAY;
    while (static_cast<int>(month_.incidents.size()) < request_.incidents) {
      const long position = static_cast<long>(month_.incidents.size());
      const long alarm = (position * span + random_.below(static_cast<int>(span))) / request_.incidents;
      add_event(time_in(request_.month, request_.year, std::max(alarm, last_alarm_)));
      last_alarm_ = std::max(alarm, last_alarm_);
    }
    give_problems();
    return std::move(month_);
  }

 private:
  int remaining() const { return request_.incidents - static_cast<int>(month_.incidents.size()); }

  Kind pick_kind() {
    int roll = random_.below(1000);
    for (const KindProfile& profile : PROFILES) {
      if (roll < profile.per_thousand) return profile.kind;
      roll -= profile.per_thousand;
    }
    return Kind::medical;
  }

  void add_event(const SampleTime& time) {
    const Kind kind = pick_kind();
    if (kind == Kind::change_report || kind == Kind::delete_report) {
      if (add_transaction(kind == Kind::change_report ? STATUS_CHANGE : STATUS_DELETE)) return;
      add_incident(Kind::medical, time);
      return;
    }
    add_incident(kind, time);
  }

  // An ordinary report of the month with its exposures, casualties and
  // comments.
  void add_incident(Kind kind, const SampleTime& time) {
    const int number = next_incident_number_++;
    IncidentMasterRecord primary = report(kind, time, number, 0);
    const int exposures = kind == Kind::structure_fire && primary.mutual_aid != 'G'
                              ? std::min(remaining() - 1, random_.chance(200) ? (random_.chance(250) ? 2 : 1) : 0)
                              : 0;
    add_casualties(kind, primary, time);
    add_record(std::move(primary), kind);
    for (int exposure = 1; exposure <= exposures; ++exposure) {
      add_record(exposure_report(month_.incidents.back(), exposure), kind);
    }
  }

  void add_record(IncidentMasterRecord incident, Kind kind) {
    if (random_.chance(profile_of(kind).comment_per_thousand)) add_comments(incident, kind);
    month_.incidents.push_back(std::move(incident));
  }

  IncidentMasterRecord report(Kind kind, const SampleTime& time, int number, int exposure) {
    const KindProfile& profile = profile_of(kind);
    IncidentMasterRecord incident;
    incident.report_number = make_report_number(number, exposure);
    incident.exposure_number = exposure;
    incident.incident_month = two_digits(time.month);
    incident.incident_day = two_digits(time.day);
    incident.incident_year = two_digits(time.year);
    incident.day_of_week = time.day_of_week();
    const int arrival = random_.between(profile.arrival_minutes[0], profile.arrival_minutes[1]);
    incident.alarm_time = time.hhmm();
    incident.arrival_time = hhmm_after(time.minute_of_day, arrival);
    incident.in_service_time = hhmm_after(
        time.minute_of_day, arrival + random_.between(profile.service_minutes[0], profile.service_minutes[1]));
    incident.situation_found = CodeDigits<2>::of(profile.situation);

    const SampleStreet& street = random_.pick(sample_streets());
    const int house = random_.between(1, 60) * 20 + random_.below(2);
    incident.incident_address = pad_right(std::to_string(house) + " " + std::string(street.name), 40);
    incident.zip_code = street.zip_code;
    incident.census_tract = street.census_tract;
    incident.inspection_district = pad_right(street.district, 3);
    incident.shift = pad_right(shift_of(time), 5);

    const bool dwelling = random_.chance(profile.dwelling_per_thousand);
    incident.fixed_property_use = CodeDigits<3>::of(dwelling ? 419 : 0);
    if (dwelling) fill_people(incident);

    incident.alarm_count = kind == Kind::structure_fire && random_.chance(100) ? 2 : 1;
    incident.personnel_responding = random_.between(profile.personnel[0], profile.personnel[1]);
    incident.engines_responding = random_.between(profile.engines[0], profile.engines[1]);
    incident.aerial_apparatus_responding = random_.between(profile.aerials[0], profile.aerials[1]);
    incident.other_vehicles_responding = random_.between(profile.other_vehicles[0], profile.other_vehicles[1]);
    incident.officer_in_charge = pad_right(random_.pick(sample_officers()), 30);
    incident.report_by = pad_right(random_.pick(sample_firefighters()), 30);
    incident.officer_month = incident.report_month = incident.incident_month;
    incident.officer_day = incident.report_day = incident.incident_day;
    incident.officer_year = incident.report_year = incident.incident_year;
    incident.estimated_dollar_loss = std::string(9, '0');

    if (is_fire(kind)) fill_fire(incident, kind);
    incident.mutual_aid = mutual_aid_for(kind);
    return incident;
  }

  std::string shift_of(const SampleTime& time) {
    // Three shifts of 24 hours, changing at eight in the morning.
    static constexpr std::array<std::string_view, 3> SHIFTS = {"A", "B", "C"};
    const long day = time.day_index() - (time.minute_of_day < 8 * 60 ? 1 : 0);
    return std::string(SHIFTS[static_cast<std::size_t>(day % 3)]);
  }

  char mutual_aid_for(Kind kind) {
    if (kind == Kind::structure_fire || kind == Kind::brush_fire) {
      if (random_.chance(40)) return 'G';
      if (random_.chance(30)) return 'R';
    } else if (random_.chance(5)) {
      return 'G';
    }
    return ' ';
  }

  std::string person_name() {
    return std::string(random_.pick(sample_last_names())) + ", " + std::string(random_.pick(sample_first_names()));
  }

  void fill_people(IncidentMasterRecord& incident) {
    incident.occupant_name = pad_right(person_name(), 20);
    incident.occupant_phone_area = 217;
    incident.occupant_phone_exchange = random_.between(520, 599);
    incident.occupant_phone_line = random_.between(0, 9999);
    if (random_.chance(700)) {
      incident.owner_name = incident.occupant_name;
      incident.owner_address = pad_right(incident.incident_address, 25);
      incident.owner_phone_area = incident.occupant_phone_area;
      incident.owner_phone_exchange = incident.occupant_phone_exchange;
      incident.owner_phone_line = incident.occupant_phone_line;
    } else {
      incident.room_or_apt = pad_right(random_.chance(500) ? "UP" : "REAR", 5);
      incident.owner_name = pad_right(person_name(), 20);
      const SampleStreet& street = random_.pick(sample_streets());
      incident.owner_address =
          pad_right(std::to_string(random_.between(100, 999)) + " " + std::string(street.name), 25);
      incident.owner_phone_area = 217;
      incident.owner_phone_exchange = random_.between(520, 599);
      incident.owner_phone_line = random_.between(0, 9999);
    }
  }

  void fill_fire(IncidentMasterRecord& incident, Kind kind) {
    const Cause cause = cause_of(cause_kind_for(kind, random_), random_);
    set_cause(incident, cause);
    // Most fires are put out by the department; a few have gone out by the
    // time it arrives.
    if (random_.chance(60)) {
      incident.extinguishment_method = CodeDigits<1>::of(1);
    } else {
      incident.action_taken = CodeDigits<1>::of(1);
    }
    int loss = 0;
    switch (kind) {
      case Kind::structure_fire:
        loss = random_.chance(700) ? random_.between(200, 15000) : random_.between(15000, 250000);
        break;
      case Kind::outside_fire:
        loss = random_.between(0, 5000);
        break;
      case Kind::vehicle_fire:
        loss = random_.between(300, 25000);
        fill_vehicle(incident);
        break;
      case Kind::brush_fire:
        loss = random_.chance(700) ? 0 : random_.between(50, 2000);
        break;
      default:
        loss = random_.chance(800) ? 0 : random_.between(10, 300);
        break;
    }
    incident.estimated_dollar_loss = format_zero_padded(loss, 9);
  }

  static void set_cause(IncidentMasterRecord& incident, const Cause& cause) {
    incident.ignition_factor = CodeDigits<2>::of(cause.ignition_factor);
    incident.heat_of_ignition_form = CodeDigits<2>::of(cause.heat_of_ignition_form);
    incident.equipment_involved = CodeDigits<2>::of(cause.equipment_involved);
    incident.material_ignited_type = CodeDigits<2>::of(cause.material_ignited_type);
    incident.material_ignited_form = CodeDigits<2>::of(cause.material_ignited_form);
  }

  void fill_vehicle(IncidentMasterRecord& incident) {
    const SampleVehicle& vehicle = random_.pick(sample_vehicles());
    incident.area_of_origin = CodeDigits<2>::of(random_.between(81, 86));
    incident.mobile_property_year = random_.between(70, 89);
    incident.mobile_property_make = pad_right(vehicle.make, 15);
    incident.mobile_property_model = pad_right(vehicle.model, 15);
    std::string serial;
    for (int i = 0; i < 17; ++i) serial += "0123456789ABCDEFGHJKLMNPRSTUVWXYZ"[random_.below(33)];
    incident.mobile_property_serial = pad_right(serial, 20);
    incident.mobile_property_license = pad_right(
        std::string(1, static_cast<char>('A' + random_.below(26))) + std::to_string(random_.between(100000, 999999)),
        10);
  }

  // The report for a neighbouring property that caught fire from the first.
  IncidentMasterRecord exposure_report(const IncidentMasterRecord& primary, int exposure) {
    IncidentMasterRecord incident = primary;
    incident.report_number = make_report_number(incident_number_of(primary.report_number), exposure);
    incident.exposure_number = exposure;
    const int house = digits_value(primary.incident_address) + 2 * exposure;
    incident.incident_address =
        pad_right(std::to_string(house) + primary.incident_address.substr(primary.incident_address.find(' ')), 40);
    incident.room_or_apt = std::string(5, ' ');
    fill_people(incident);
    set_cause(incident, {0, random_.between(80, 89), 0, 0, 0});
    incident.estimated_dollar_loss = format_zero_padded(random_.between(200, 20000), 9);
    incident.fire_service_injuries = incident.fire_service_fatalities = 0;
    incident.other_injuries = incident.other_fatalities = 0;
    incident.civilian_report_count = incident.fire_service_report_count = 0;
    incident.comment_page_count = 0;
    return incident;
  }

  // A change or delete report for an incident of the month before; false
  // when no earlier number is free.
  bool add_transaction(char status_mark) {
    const int first = numbering_.first_incident_number;
    const int lowest = std::max(1, first - 2 * request_.incidents - 100);
    if (lowest >= first) return false;
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int number = random_.between(lowest, first - 1);
      const std::string key = make_report_number(number, 0);
      if (numbering_.existing_report_numbers.count(key) > 0 || !transaction_numbers_.insert(number).second) continue;
      const int previous_month = request_.month == 1 ? 12 : request_.month - 1;
      const int previous_year = request_.month == 1 ? (request_.year + 99) % 100 : request_.year;
      const SampleTime earlier =
          time_in(previous_month, previous_year,
                  static_cast<long>(random_.below(days_in_month(previous_month, previous_year))) * MINUTES_PER_DAY +
                      random_.below(MINUTES_PER_DAY));
      static constexpr std::array<Kind, 5> KINDS = {Kind::medical, Kind::structure_fire, Kind::system_malfunction,
                                                    Kind::vehicle_fire, Kind::lock_out};
      IncidentMasterRecord incident = report(random_.pick<Kind>(KINDS), earlier, number, 0);
      incident.status_mark = status_mark;
      month_.incidents.push_back(std::move(incident));
      return true;
    }
    return false;
  }

  void add_casualties(Kind kind, IncidentMasterRecord& incident, const SampleTime& time) {
    if (incident.mutual_aid == 'G') return;  // the other department reports them
    int civilians = 0;
    int firefighters = 0;
    if (kind == Kind::structure_fire) {
      if (random_.chance(120)) civilians = random_.chance(250) ? 2 : 1;
      if (random_.chance(60)) firefighters = 1;
    } else if (kind == Kind::vehicle_fire && random_.chance(40)) {
      civilians = 1;
    }
    civilians = std::min(civilians, MOST_CASUALTY_REPORTS_OF_A_KIND);
    int number = 0;
    for (int i = 0; i < civilians; ++i) add_civilian(incident, time, ++number);
    for (int i = 0; i < firefighters; ++i) add_firefighter(incident, time, ++number);
    incident.civilian_report_count = civilians;
    incident.fire_service_report_count = firefighters;
  }

  void add_civilian(IncidentMasterRecord& incident, const SampleTime& time, int number) {
    CivilianCasualtyRecord casualty;
    casualty.casualty_key = make_casualty_key(incident.report_number, number);
    casualty.report_number = incident.report_number;
    casualty.casualty_number = number;
    casualty.last_name = pad_right(random_.pick(sample_last_names()), 10);
    casualty.first_name = pad_right(random_.pick(sample_first_names()), 9);
    casualty.middle_initial = static_cast<char>('A' + random_.below(26));
    casualty.age = random_.between(2, 88);
    casualty.birth_month = two_digits(random_.between(1, 12));
    casualty.birth_day = two_digits(random_.between(1, 28));
    casualty.birth_year = two_digits(((time.year - casualty.age) % 100 + 100) % 100);
    casualty.injury_time = hhmm_after(time.minute_of_day, random_.between(0, 15));
    casualty.address = pad_right(incident.incident_address, 25);
    casualty.phone_area = incident.occupant_phone_area;
    casualty.phone_exchange = incident.occupant_phone_exchange;
    casualty.phone_line = incident.occupant_phone_line;
    casualty.sex = random_.chance(500) ? 'M' : 'F';
    casualty.casualty_type = 1;
    casualty.affiliation = 3;
    const bool death = random_.chance(100);
    casualty.severity = death ? 2 : 1;
    if (death) casualty.disposition = CodeDigits<1>::of(6);
    if (incident.ignition_factor.value() == 33) {
      // The fire started with someone falling asleep: they were asleep.
      casualty.condition_before_injury = CodeDigits<1>::of(1);
      casualty.activity_at_time = CodeDigits<1>::of(6);
      casualty.nature_of_injury = CodeDigits<1>::of(3);
      casualty.body_part_injured = CodeDigits<1>::of(7);
    } else if (random_.chance(400)) {
      casualty.location_at_ignition = CodeDigits<1>::of(1);
      if (random_.chance(500)) casualty.condition_preventing_escape = CodeDigits<1>::of(5);
      casualty.nature_of_injury = CodeDigits<1>::of(random_.chance(500) ? 1 : 2);
    } else {
      casualty.nature_of_injury = CodeDigits<1>::of(3);
      casualty.body_part_injured = CodeDigits<1>::of(7);
    }
    (death ? incident.other_fatalities : incident.other_injuries) += 1;
    month_.civilian_casualties.push_back(std::move(casualty));
  }

  void add_firefighter(IncidentMasterRecord& incident, const SampleTime& time, int number) {
    FireServiceCasualtyRecord casualty;
    casualty.casualty_key = make_casualty_key(incident.report_number, number);
    casualty.report_number = incident.report_number;
    casualty.casualty_number = number;
    casualty.injury_date = time.month * 10000 + time.day * 100 + time.year;
    casualty.injury_time = hhmm_after(time.minute_of_day, random_.between(10, 60));
    casualty.name = pad_right(person_name(), 20);
    casualty.age = random_.between(21, 58);
    casualty.sex = random_.chance(900) ? 'M' : 'F';
    casualty.case_severity = CodeDigits<1>::of(random_.between(1, 4));
    // Protective equipment coded "not applicable" throughout, which the
    // edit accepts only as a whole for each item.
    casualty.coat_worn = casualty.trousers_worn = CodeDigits<1>::of(9);
    casualty.coat_status = casualty.coat_problem = CodeDigits<1>::of(8);
    casualty.trousers_status = casualty.trousers_problem = CodeDigits<1>::of(8);
    casualty.helmet_worn = casualty.helmet_status = casualty.helmet_problem = CodeDigits<1>::of(8);
    casualty.face_protection_worn = casualty.face_protection_problem = CodeDigits<1>::of(8);
    casualty.breathing_apparatus_worn = casualty.breathing_apparatus_status = CodeDigits<1>::of(8);
    casualty.breathing_apparatus_problem = CodeDigits<2>::of(98);
    casualty.gloves_worn = casualty.gloves_problem = CodeDigits<1>::of(8);
    casualty.special_equipment_worn = casualty.special_equipment_status = CodeDigits<1>::of(8);
    casualty.special_equipment_problem = CodeDigits<1>::of(8);
    incident.fire_service_injuries += 1;
    month_.fire_service_casualties.push_back(std::move(casualty));
  }

  void add_comments(IncidentMasterRecord& incident, Kind kind) {
    const int parts = random_.chance(200) ? 2 : 1;
    for (int part = 1; part <= parts; ++part) {
      CommentPageRecord page;
      page.report_number = incident.report_number;
      page.comment_key = make_comment_key(incident.report_number, 1, part);
      page.comment_page = 10 + part;
      const std::vector<std::string> lines = comment_lines(incident, kind, part);
      for (std::size_t i = 0; i < lines.size() && i < COMMENT_LINES_PER_PAGE; ++i) {
        page.comment_lines[i] = pad_right(lines[i], static_cast<int>(COMMENT_LINE_WIDTH));
      }
      month_.comment_pages.push_back(std::move(page));
    }
    incident.comment_page_count = 1;
  }

  std::vector<std::string> comment_lines(const IncidentMasterRecord& incident, Kind kind, int part) {
    const std::string address =
        incident.incident_address.substr(0, static_cast<std::size_t>(trimmed_length(incident.incident_address)));
    const std::string engine = "ENGINE " + std::to_string(random_.between(1, 6));
    if (part > 1) {
      return {"CONTINUED.",
              "OWNER NOTIFIED. SCENE TURNED OVER TO " + std::string(random_.chance(500) ? "OWNER." : "POLICE."),
              "ALL UNITS BACK IN SERVICE."};
    }
    switch (kind) {
      case Kind::structure_fire:
        return {engine + " ARRIVED AT " + address + " TO FIND SMOKE SHOWING.",
                "ATTACK LINE STRETCHED THROUGH THE FRONT DOOR. PRIMARY SEARCH NEGATIVE.",
                "FIRE CONFINED TO THE ROOM OF ORIGIN. VENTILATION BY TRUCK CREW.",
                "OVERHAUL COMPLETED. NO EXTENSION FOUND."};
      case Kind::vehicle_fire:
        return {engine + " FOUND A VEHICLE FULLY INVOLVED AT " + address + ".",
                "FIRE KNOCKED DOWN WITH ONE 1-3/4 INCH LINE. POLICE ON SCENE."};
      case Kind::extrication:
        return {"TWO-VEHICLE ACCIDENT AT " + address + ". ONE PERSON TRAPPED.",
                "DOOR REMOVED WITH HYDRAULIC TOOL. PATIENT TRANSPORTED BY AMBULANCE."};
      case Kind::bomb_scare:
        return {"BUILDING EVACUATED AT THE REQUEST OF THE POLICE.", "SEARCH BY POLICE FOUND NOTHING. ALL CLEAR."};
      default:
        return {engine + " RESPONDED TO " + address + ".", "SITUATION HANDLED. NO FURTHER ACTION NEEDED."};
    }
  }

  // One problem each for `problems` ordinary reports of the month, in turn
  // of the kinds the sample makes.
  void give_problems() {
    if (request_.problems == 0) return;
    if (request_.problems < 0) throw std::invalid_argument("the number of problems cannot be negative");
    std::vector<std::size_t> eligible;
    for (std::size_t i = 0; i < month_.incidents.size(); ++i) {
      if (can_take_a_problem(i)) eligible.push_back(i);
    }
    if (static_cast<std::size_t>(request_.problems) > eligible.size()) {
      throw std::invalid_argument("only " + std::to_string(eligible.size()) + " of the " +
                                  std::to_string(month_.incidents.size()) + " reports can be given a problem");
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(request_.problems); ++i) {
      std::swap(eligible[i],
                eligible[i + static_cast<std::size_t>(random_.below(static_cast<int>(eligible.size() - i)))]);
    }
    eligible.resize(static_cast<std::size_t>(request_.problems));
    std::sort(eligible.begin(), eligible.end());
    static constexpr std::array<SampleProblem, 5> PROBLEMS = {
        SampleProblem::dwelling_in_wrong_complex, SampleProblem::torch_without_torch_equipment,
        SampleProblem::exposure_heat_without_exposure, SampleProblem::self_extinguished_and_extinguished,
        SampleProblem::casualty_report_missing};
    for (std::size_t i = 0; i < eligible.size(); ++i)
      give(month_.incidents[eligible[i]], PROBLEMS[i % PROBLEMS.size()]);
  }

  // A report of the month that the edit checks in full and that no other
  // report depends on: no exposures follow it, no mutual aid.
  bool can_take_a_problem(std::size_t i) const {
    const IncidentMasterRecord& incident = month_.incidents[i];
    const int situation = incident.situation_found.value();
    const bool exposures_follow = i + 1 < month_.incidents.size() && month_.incidents[i + 1].exposure_number > 0;
    const SampleTime month_end{request_.month, days_in_month(request_.month, request_.year), request_.year, 0};
    const int last_day = month_end.year * 10000 + month_end.month * 100 + month_end.day;
    return incident.status_mark == STATUS_ORDINARY && incident.exposure_number == 0 && !exposures_follow &&
           incident.mutual_aid == ' ' && situation != 14 && situation != 15 &&
           incident.civilian_report_count < MOST_CASUALTY_REPORTS_OF_A_KIND &&
           incident_date_number(incident) <= last_day;
  }

  static void give(IncidentMasterRecord& incident, SampleProblem problem) {
    switch (problem) {
      case SampleProblem::dwelling_in_wrong_complex:
        incident.fixed_property_use = CodeDigits<3>::of(419);
        incident.complex = CodeDigits<2>::of(5);
        break;
      case SampleProblem::torch_without_torch_equipment:
        set_cause(incident, {0, 43, 0, 0, 0});
        break;
      case SampleProblem::exposure_heat_without_exposure:
        set_cause(incident, {0, 85, 0, 0, 0});
        break;
      case SampleProblem::self_extinguished_and_extinguished:
        incident.extinguishment_method = CodeDigits<1>::of(1);
        incident.action_taken = CodeDigits<1>::of(1);
        break;
      case SampleProblem::casualty_report_missing:
        incident.civilian_report_count += 1;
        break;
    }
  }

  const SampleRequest& request_;
  const SampleNumbering& numbering_;
  SampleRandom random_;
  int next_incident_number_;
  long last_alarm_ = 0;
  std::set<int> transaction_numbers_;
  SampleMonth month_;
};

}  // namespace

int days_in_month(int month, int year) {
  static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return DAYS.at(static_cast<std::size_t>(month - 1));
}

SampleMonth generate_sample_month(const SampleRequest& request, const SampleNumbering& numbering) {
  return SampleMaker(request, numbering).make();
}

}  // namespace firedesk
