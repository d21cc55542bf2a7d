/*
 * Makes up a month of incident reports with their casualties and comments, drawing every choice
 * from one random stream. SampleMaker spreads alarms over the month and picks a kind for each;
 * most kinds become a report built from the matching row of PROFILES, followed by exposures in
 * some structure fires. Change and delete reports instead take unused numbers below the month's
 * first. Exposures and these transactions count towards the requested number of records. When all
 * are made, give_sample_problems works on the finished list. The order of the draws matters: an
 * added or removed draw shifts everything generated after it.
 */
#include "tools/sample_month.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/text.h"
#include "tools/sample_calendar.h"
#include "tools/sample_casualties.h"
#include "tools/sample_causes.h"
#include "tools/sample_problems.h"
#include "tools/sample_random.h"
#include "tools/sample_words.h"

namespace firedesk {

namespace {

// The sample runs into the first days of the next month: those incidents
// are keyed already when the month is closed, and are carried forward.
constexpr int DAYS_INTO_NEXT_MONTH = 2;
// The constructor checks the request against this bound, so next_incident_number_ can be counted
// up later without a test. A record takes at most one new number, since exposures share one and
// transactions use earlier ones.
constexpr int LARGEST_INCIDENT_NUMBER = 999999;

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

// What report() and add_record() need to know about a kind. The pairs are the lowest and highest
// value handed to between(), and an equal pair fixes the value.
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

// The shares add up to 1000, so a share raised in one row has to be taken from another. The change
// and delete rows carry only a share, because add_event turns those kinds aside before a report is
// built from their row.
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

// The result of the search is used without a test for the end, so each Kind must have a row in
// PROFILES. A new kind needs its row and a larger array size.
const KindProfile& profile_of(Kind kind) {
  return *std::find_if(PROFILES.begin(), PROFILES.end(), [&](const KindProfile& p) { return p.kind == kind; });
}

bool is_fire(Kind kind) {
  return kind == Kind::structure_fire || kind == Kind::outside_fire || kind == Kind::vehicle_fire ||
         kind == Kind::brush_fire || kind == Kind::refuse_fire;
}

// The limits are running totals of percentages: for a structure fire a roll of 58 is past 57 and
// below 62, which gives lightning, a share of 5 in 100. The roll is drawn before the switch, so
// each call takes exactly one draw whatever the kind.
FireCauseKind cause_kind_for(Kind kind, SampleRandom& random) {
  const int roll = random.below(100);
  switch (kind) {
    case Kind::structure_fire:
      if (roll < 30) return FireCauseKind::careless_open_fire;
      if (roll < 45) return FireCauseKind::asleep;
      if (roll < 57) return FireCauseKind::incendiary;
      if (roll < 62) return FireCauseKind::lightning;
      if (roll < 67) return FireCauseKind::welding;
      if (roll < 75) return FireCauseKind::gas;
      return FireCauseKind::unknown;
    case Kind::outside_fire:
      if (roll < 40) return FireCauseKind::careless_open_fire;
      if (roll < 70) return FireCauseKind::incendiary;
      return FireCauseKind::unknown;
    case Kind::vehicle_fire:
      return roll < 20 ? FireCauseKind::incendiary : FireCauseKind::unknown;
    case Kind::brush_fire:
      if (roll < 40) return FireCauseKind::careless_open_fire;
      if (roll < 55) return FireCauseKind::lightning;
      if (roll < 70) return FireCauseKind::incendiary;
      return FireCauseKind::unknown;
    case Kind::refuse_fire:
      if (roll < 50) return FireCauseKind::careless_open_fire;
      if (roll < 70) return FireCauseKind::incendiary;
      return FireCauseKind::unknown;
    default:
      return FireCauseKind::unknown;
  }
}

std::string two_digits(int value) { return format_zero_padded(value, 2); }

// Good for a single month: make() moves the result out at the end. It holds references to the
// request and the numbering, so both must outlive it.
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
    // Room is counted with both ends included: from 999990 there are 999999 - 999990 + 1 = 10
    // numbers. The test assumes that each record takes a new number, which is the most that can be
    // needed.
    if (numbering.first_incident_number < 1 ||
        request.incidents > LARGEST_INCIDENT_NUMBER - numbering.first_incident_number + 1) {
      throw std::invalid_argument("incident numbers end at 999999: there is no room for " +
                                  std::to_string(request.incidents) + " more incidents after " +
                                  std::to_string(numbering.first_incident_number - 1));
    }
  }

  SampleMonth make() {
    // In minutes, two days more than the month: 33 * 1440 = 47520 for a month of 31 days.
    const long span =
        static_cast<long>(days_in_month(request_.month, request_.year) + DAYS_INTO_NEXT_MONTH) * MINUTES_PER_DAY;
    // Each pass adds at least one record, so the loop ends, and exposures are capped so that it
    // ends at exactly the number asked for. With no incidents requested the body does not run,
    // which also keeps the division below from dividing by 0.
    while (static_cast<int>(month_.incidents.size()) < request_.incidents) {
      const long position = static_cast<long>(month_.incidents.size());
      // Gives the record a random minute in its own slice of the span. With 100 incidents in 47520
      // minutes, position 10 falls between minute 4752 and 5227, the 4th between 07:12 and 15:07.
      // Records added in one pass move the position on together, so their slices are skipped.
      const long alarm = (position * span + random_.below(static_cast<int>(span))) / request_.incidents;
      add_event(time_in(request_.month, request_.year, std::max(alarm, last_alarm_)));
      last_alarm_ = std::max(alarm, last_alarm_);
    }
    // Runs last, so that it has the whole month before it. The date is packed as year, month, day,
    // so the last day of February 87 is 870228, unlike the month-first injury date of the casualty
    // reports.
    give_sample_problems(month_.incidents, request_.problems,
                         request_.year * 10000 + request_.month * 100 + days_in_month(request_.month, request_.year),
                         request_.ambulance_calls_edited, random_);
    // A member is not moved by a plain return, so without the move the whole month would be
    // copied.
    return std::move(month_);
  }

 private:
  int remaining() const { return request_.incidents - static_cast<int>(month_.incidents.size()); }

  Kind pick_kind() {
    // Walks the rows and takes each share off the roll: 527 is not below 520, so 7 is left, which
    // is below the 10 of lock_in.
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
      // When no earlier number can be had, as in a first month that starts at number 1, the event
      // becomes a medical report, so the pass still adds a record.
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
    // At this point remaining() still counts the primary report, so one is taken off for it; with
    // one record left no exposure can be made. Otherwise about one structure fire in five has
    // exposures, and a quarter of those have two. Fires marked G have none.
    const int exposures = kind == Kind::structure_fire && primary.mutual_aid != 'G'
                              ? std::min(remaining() - 1, random_.chance(200) ? (random_.chance(250) ? 2 : 1) : 0)
                              : 0;
    // Comes before add_record because it sets the report and injury counts in primary, which is
    // then moved into the month.
    add_casualties(kind, primary, time);
    add_record(std::move(primary), kind);
    for (int exposure = 1; exposure <= exposures; ++exposure) {
      // exposure_report returns a finished copy before add_record appends it, so the reference
      // from back() is no longer in use when the vector grows and may move its elements.
      add_record(exposure_report(month_.incidents.back(), exposure), kind);
    }
  }

  void add_record(IncidentMasterRecord incident, Kind kind) {
    // The comments are made before the record is stored, since add_comments sets the page count in
    // it. An exposure draws for comments of its own and files them under its own report number.
    if (random_.chance(profile_of(kind).comment_per_thousand)) add_comments(incident, kind);
    month_.incidents.push_back(std::move(incident));
  }

  // Fills in everything but casualties and comments. The address comes before fill_people, which
  // may copy it for the owner, and the zero loss comes before fill_fire, which replaces it for
  // fires.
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
    // Both spans are counted from the alarm, so the service time starts after the arrival. For an
    // alarm at 23:55, 7 minutes to arrive and 40 of service, the arrival is stored as 2 and the
    // return as 42, both past midnight.
    incident.in_service_time = hhmm_after(
        time.minute_of_day, arrival + random_.between(profile.service_minutes[0], profile.service_minutes[1]));
    incident.situation_found = CodeDigits<2>::of(profile.situation);

    const SampleStreet& street = random_.pick(sample_streets());
    // Draws of 7 and 1 give house 141. The address must start with the number and a space, because
    // exposure_report takes it apart there.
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
    // Before eight the shift of the day before is still on duty. Day index 725001 leaves 0 and
    // gives A from 08:00 on, but at 07:59 it counts as 725000, which leaves 2 and gives C.
    const long day = time.day_index() - (time.minute_of_day < 8 * 60 ? 1 : 0);
    return std::string(SHIFTS[static_cast<std::size_t>(day % 3)]);
  }

  // The second draw is made only when the first fails, so R comes up in 30 of the remaining 960 in
  // 1000, about 29. Kinds other than structure and brush fires can get G but not R.
  char mutual_aid_for(Kind kind) {
    if (kind == Kind::structure_fire || kind == Kind::brush_fire) {
      if (random_.chance(40)) return 'G';
      if (random_.chance(30)) return 'R';
    } else if (random_.chance(5)) {
      return 'G';
    }
    return ' ';
  }

  // Both branches set all owner fields, so a second call on a copied record leaves nothing of the
  // former owner. The room is set only when the owner is someone else, so a caller with a copied
  // record has to blank it first.
  void fill_people(IncidentMasterRecord& incident) {
    incident.occupant_name = pad_right(sample_person_name(random_), 20);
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
      incident.owner_name = pad_right(sample_person_name(random_), 20);
      const SampleStreet& street = random_.pick(sample_streets());
      incident.owner_address =
          pad_right(std::to_string(random_.between(100, 999)) + " " + std::string(street.name), 25);
      incident.owner_phone_area = 217;
      incident.owner_phone_exchange = random_.between(520, 599);
      incident.owner_phone_line = random_.between(0, 9999);
    }
  }

  void fill_fire(IncidentMasterRecord& incident, Kind kind) {
    // The kind of cause is drawn first, as an argument, and the codes for it after that.
    set_fire_cause(incident, fire_cause(cause_kind_for(kind, random_), random_));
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
    // Stored as nine digits of text, so a loss of 4500 becomes 000004500.
    incident.estimated_dollar_loss = format_zero_padded(loss, 9);
  }

  void fill_vehicle(IncidentMasterRecord& incident) {
    const SampleVehicle& vehicle = random_.pick(sample_vehicles());
    incident.area_of_origin = CodeDigits<2>::of(random_.between(81, 86));
    incident.mobile_property_year = random_.between(70, 89);
    incident.mobile_property_make = pad_right(vehicle.make, 15);
    incident.mobile_property_model = pad_right(vehicle.model, 15);
    std::string serial;
    // The string holds 33 characters, the digits and the letters without I, O and Q, as in vehicle
    // identification numbers. The limit of below() must stay equal to that length, or some
    // characters are never used or the end of the string is passed.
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
    // Keeps the street with its padding by cutting at the first space, so 141 becomes 143 for a
    // first exposure in the same street. An address without a space would make substr throw.
    incident.incident_address =
        pad_right(std::to_string(house) + primary.incident_address.substr(primary.incident_address.find(' ')), 40);
    // The copied record may carry the room of the other property, and fill_people does not always
    // write this field.
    incident.room_or_apt = std::string(5, ' ');
    fill_people(incident);
    set_fire_cause(incident, {0, random_.between(80, 89), 0, 0, 0});
    incident.estimated_dollar_loss = format_zero_padded(random_.between(200, 20000), 9);
    // The casualties stay with the report they were made for. The copy is taken after they were
    // counted, so without these lines they would be counted again and point to reports that do not
    // exist.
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
    // Looks back over twice the month's records and 100 numbers more, but not below 1. With first
    // number 501 and 150 incidents the range is 501 - 300 - 100 = 101 up to 500.
    const int lowest = std::max(1, first - 2 * request_.incidents - 100);
    if (lowest >= first) return false;
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int number = random_.between(lowest, first - 1);
      const std::string key = make_report_number(number, 0);
      // A number is passed over if a report already has it or if this month has used it for
      // another transaction. insert() runs only for numbers not yet on file and records the choice
      // in the same step.
      if (numbering_.existing_report_numbers.count(key) > 0 || !transaction_numbers_.insert(number).second) continue;
      const int previous_month = request_.month == 1 ? 12 : request_.month - 1;
      // Adding 99 and taking the remainder steps back a year without going negative: 0 becomes 99
      // and 87 becomes 86.
      const int previous_year = request_.month == 1 ? (request_.year + 99) % 100 : request_.year;
      const SampleTime earlier =
          time_in(previous_month, previous_year,
                  static_cast<long>(random_.below(days_in_month(previous_month, previous_year))) * MINUTES_PER_DAY +
                      random_.below(MINUTES_PER_DAY));
      static constexpr std::array<Kind, 5> KINDS = {Kind::medical, Kind::structure_fire, Kind::system_malfunction,
                                                    Kind::vehicle_fire, Kind::lock_out};
      IncidentMasterRecord incident = report(random_.pick<Kind>(KINDS), earlier, number, 0);
      incident.status_mark = status_mark;
      // Stored directly and not through add_record, so a transaction gets no comments; it has no
      // casualties or exposures either, and uses up no new incident number.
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
      // Of 1000 structure fires about 120 have civilian casualties, 30 of them with two reports
      // and 90 with one.
      if (random_.chance(120)) civilians = random_.chance(250) ? 2 : 1;
      if (random_.chance(60)) firefighters = 1;
    } else if (kind == Kind::vehicle_fire && random_.chance(40)) {
      civilians = 1;
    }
    // Called for no casualties as well, which sets both report counts to 0.
    add_casualty_reports(incident, time, civilians, firefighters, random_, month_.civilian_casualties,
                         month_.fire_service_casualties);
  }

  // One or two parts, both belonging to page 1: comment_page is 11 or 12, and the page count stays
  // 1 even when there are two parts.
  void add_comments(IncidentMasterRecord& incident, Kind kind) {
    const int parts = random_.chance(200) ? 2 : 1;
    for (int part = 1; part <= parts; ++part) {
      CommentPageRecord page;
      page.report_number = incident.report_number;
      page.comment_key = make_comment_key(incident.report_number, 1, part);
      page.comment_page = 10 + part;
      const std::vector<std::string> lines = comment_lines(incident, kind, part);
      // Lines past the size of the page are dropped, and lines that are not reached keep what a
      // new page holds.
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
    // Drawn before the test for the second part, which does not use it, so each call takes this
    // draw whatever text it returns.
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

  const SampleRequest& request_;
  const SampleNumbering& numbering_;
  SampleRandom random_;
  int next_incident_number_;
  long last_alarm_ = 0;
  // Numbers already given to a change or delete report in this month, so that no two transactions
  // share one.
  std::set<int> transaction_numbers_;
  SampleMonth month_;
};

}  // namespace

SampleMonth generate_sample_month(const SampleRequest& request, const SampleNumbering& numbering) {
  // The maker lives only until the end of this statement, so its references to the two arguments
  // stay valid for as long as it needs them. Bad requests leave here as std::invalid_argument from
  // its constructor, before anything is generated.
  return SampleMaker(request, numbering).make();
}

}  // namespace firedesk
